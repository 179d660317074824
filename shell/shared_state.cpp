#include "shell/shared_state.h"

#include <memory>

#include "actors/data_error.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/projectile_pass.h"
#include "physics/block_index.h"
#include "physics/menu_button_hold.h"
#include "physics/player_input.h"
#include "render/light_shaft.h"
#include "shell/sprite_sheets.h"

GameState game_state{};

void reset_game_state() {
    // Rebuilt in place: value-initialisation zeroes every record, and the
    // names bound to its members stay valid.
    std::destroy_at(&game_state);
    std::construct_at(&game_state);
    // What single modules keep for themselves describes the state just
    // dropped, so it goes back with it.
    input_time = 0.0f;
    menu_button_hold = MenuButtonHold{};
    light_pulse = LightPulse{};
    behaviour_pass = BehaviourPass{};
    projectile_pass = ProjectilePass{};
    reset_block_index();
    forget_sheet_images();
    forget_frame_data_errors();
}

namespace {

// What a lookup reads outside the table (rather than another animation's
// frame) or past the last frame set of its animation.
const AnimFrame empty_frame{};

bool in_anim_table(std::int64_t set, std::int64_t anim, std::int64_t frame, rt_where where) {
    if (set >= 0 && set < anim_sets && anim >= 0 && anim < anim_per_set && frame >= 0 &&
        frame < frames_per_anim) {
        return true;
    }
    rt_error(rt_err_subscript_out_of_range, where);
    return false;
}

std::vector<AnimFrame>& frames_of(std::int64_t set, std::int64_t anim) {
    return anim_scripts.by_anim[static_cast<std::size_t>(set * anim_per_set + anim)];
}

}  // namespace

const AnimFrame& anim_script(std::int64_t set, std::int64_t anim, std::int64_t frame, rt_where where) {
    if (!in_anim_table(set, anim, frame, where)) return empty_frame;
    const std::vector<AnimFrame>& frames = frames_of(set, anim);
    const auto k = static_cast<std::size_t>(frame);
    return k < frames.size() ? frames[k] : empty_frame;
}

void set_anim_script(std::int64_t set, std::int64_t anim, std::int64_t frame, std::string_view text,
                     rt_where where) {
    if (!in_anim_table(set, anim, frame, where)) return;
    std::vector<AnimFrame>& frames = frames_of(set, anim);
    const auto k = static_cast<std::size_t>(frame);
    if (k >= frames.size()) frames.resize(k + 1);
    AnimFrame& f = frames[k];
    f.text = text;
    f.parsed = parse_frame_script(text);
}

std::string_view anim_script_at(std::size_t k) {
    const std::size_t anim = k / frames_per_anim, frame = k % frames_per_anim;
    if (anim >= anim_scripts.by_anim.size() || frame >= anim_scripts.by_anim[anim].size()) return {};
    return anim_scripts.by_anim[anim][frame].text;
}
