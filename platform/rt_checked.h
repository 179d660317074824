#pragma once
// Checked access to the game's fixed tables: an index outside the table
// raises error 9 ("Subscript out of range") and the first element is used.
#include <array>
#include <cstddef>
#include <cstdint>

#include "rt_error.h"

template <class T, std::size_t N>
T& rt_at(std::array<T, N>& table, std::int64_t i, rt_where where = rt_where::current()) {
    if (i < 0 || i >= static_cast<std::int64_t>(N)) {
        rt_error(rt_err_subscript_out_of_range, where);
        return table[0];
    }
    return table[static_cast<std::size_t>(i)];
}

template <class T, std::size_t N>
const T& rt_at(const std::array<T, N>& table, std::int64_t i, rt_where where = rt_where::current()) {
    return rt_at(const_cast<std::array<T, N>&>(table), i, where);
}
