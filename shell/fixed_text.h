#pragma once
// Fixed-length text fields of the records: always their full length. A field
// nothing has written yet holds zero bytes; assigning pads with spaces.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
using FixedText = std::array<char, N>;

// Cut to the field's length or padded with spaces.
template <std::size_t N>
void set_fixed_text(FixedText<N>& field, std::string_view text) {
    std::size_t n = std::min(text.size(), N);
    std::copy_n(text.data(), n, field.data());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

// The whole field as it stands, padding included.
template <std::size_t N>
std::string_view fixed_text_view(const FixedText<N>& field) {
    return std::string_view(field.data(), N);
}
