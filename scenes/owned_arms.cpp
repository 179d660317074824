/*
 * Reads ownership of arm types from game_record.arm_list, where a type counts as owned when "+n+"
 * occurs in it, e.g. type 2 matches "+2+" but not "+12+".
 */
#include "scenes/owned_arms.h"

#include <cstdio>
#include <string_view>

#include "actors/arms.h"
#include "shell/shared_state.h"

bool is_arm_type_owned(std::int16_t type) {
    char mark[16];
    const int length = std::snprintf(mark, sizeof mark, "+%d+", type);
    return fixed_text_view(game_record.arm_list).find(std::string_view(mark, static_cast<std::size_t>(length))) !=
           std::string_view::npos;
}

std::int16_t count_owned_arm_types() {
    std::int16_t owned = 0;
    for (std::int16_t t = 1; t <= arm_type_count; ++t) {
        if (is_arm_type_owned(t)) owned = static_cast<std::int16_t>(owned + 1);
    }
    return owned;
}
