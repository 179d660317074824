// Rows of the menu scenes: the arms menu's hand cursor hops up or down
// (8, 9) as the chosen arm changes and spins on (7).
#include "tools/data_anim_rows.h"
#include "tools/data_looks.h"

namespace {

using P = LookPose;

constexpr std::int16_t set_prop = 7;
constexpr std::int16_t state_floating = 4;
constexpr std::int16_t cursor_spin = 7;

AnimRow cursor_hop(std::int16_t anim, std::int16_t dy) {
    return {set_prop,
            anim,
            state_floating,
            Rig::body,
            set_prop,
            {{P::stand, 0.05, 0, dy}, {P::stride_a, 0.05, 0, static_cast<std::int16_t>(dy / 2)}},
            End::link,
            cursor_spin};
}

}  // namespace

void add_menus_rows(std::vector<AnimRow>& rows) {
    rows.push_back(cursor_hop(8, -10));
    rows.push_back(cursor_hop(9, 10));
}
