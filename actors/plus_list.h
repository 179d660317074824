#pragma once
// Lists of "+item+" marks in a fixed text field: the owned-arms list and
// the scene director's progress marks (GameRecord.arm_list, flag_list).
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/fixed_text.h"

// The field of `length` bytes at `field`; see add_to_plus_list.
float add_to_plus_field(char* field, std::size_t length, std::string& item);

// Wraps item in plus signs (the caller's variable is rewritten) and, when
// that text occurs nowhere in the list (trailing spaces included), appends
// it after the list's last non-space character: 1 when added, 0 when it was
// there already. An item that would not fit whole in the field is not
// added either (0), so a full list never keeps half an item.
template <std::size_t N>
float add_to_plus_list(FixedText<N>& list, std::string& item) {
    return add_to_plus_field(list.data(), N, item);
}

// For literal items, which stay as they are.
template <std::size_t N>
float add_to_plus_list(FixedText<N>& list, std::string_view item) {
    std::string copy(item);
    return add_to_plus_field(list.data(), N, copy);
}
