#include "tools/data_defeat_rows.h"

#include <deque>
#include <string>

#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

using P = LookPose;

constexpr std::int16_t state_knocked_down = 8;
constexpr std::int16_t state_immune = 9;

// Low and as wide as the figure, from the feet up a third of its height:
// where the player's arm-taking attacks reach.
const char* lying_hurt_box(std::int16_t set) {
    static std::deque<std::string> texts;  // stay put while the rows point at them
    const Look* look = look_of_sheet(sheet_of_set(set));
    const int half = look != nullptr ? look->frame_width / 2 : 20;
    const int high = look != nullptr ? look->frame_height / 3 : 20;
    texts.push_back("c2 xa-" + std::to_string(half) + " ya-" + std::to_string(high) + " xb" + std::to_string(half) +
                    " yb0");
    return texts.back().c_str();
}

}  // namespace

void add_defeat_rows(std::vector<AnimRow>& rows, std::int16_t set, std::int16_t defeat, std::int16_t death) {
    const std::int16_t sheet = sheet_of_set(set);
    if (defeat != death) {
        rows.push_back({set, defeat, state_knocked_down, Rig::body, sheet,
                        {{P::hurt, 0.2}, {P::hurt, defeat_lying_seconds, 0, 6}}, End::link, death,
                        lying_hurt_box(set)});
    }
    rows.push_back({set, death, state_immune, Rig::body, sheet,
                    {{P::hurt, 0.12, 0, 6, "", 0, 0.0, 200}, {P::hurt, 0.12, 0, 6, "", 0, 0.0, 120},
                     {P::hurt, 0.12, 0, 6, "", 0, 0.0, 50}},
                    End::despawn});
}
