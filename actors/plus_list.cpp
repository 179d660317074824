/*
 * Appends "+item+" after the last non-space byte of a space-padded field, refusing text already
 * present and items that would not fit whole.
 */
#include "actors/plus_list.h"

#include <algorithm>

float add_to_plus_field(char* field, std::size_t length, std::string& item) {
    item = "+" + item + "+";
    const std::string_view list(field, length);
    if (list.find(item) != std::string_view::npos) return 0.0f;
    const std::size_t last = list.find_last_not_of(' ');
    // An all-space field gives used 0, so the first item starts at byte 0.
    const std::size_t used = last == std::string_view::npos ? 0 : last + 1;
    if (used + item.size() > length) return 0.0f;
    std::copy(item.begin(), item.end(), field + used);
    std::fill(field + used + item.size(), field + length, ' ');
    return 1.0f;
}
