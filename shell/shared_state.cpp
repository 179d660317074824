#include "shell/shared_state.h"

#include <memory>

#include "actors/data_error.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/projectile_pass.h"
#include "physics/block_index.h"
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
    light_pulse = LightPulse{};
    behaviour_pass = BehaviourPass{};
    projectile_pass = ProjectilePass{};
    reset_block_index();
    forget_sheet_images();
    forget_frame_data_errors();
}

std::string& anim_script(std::int64_t set, std::int64_t anim, std::int64_t frame, rt_where where) {
    if (set < 0 || set >= anim_sets || anim < 0 || anim >= anim_per_set || frame < 0 ||
        frame >= frames_per_anim) {
        rt_error(rt_err_subscript_out_of_range, where);
        // Reads as the empty script rather than another animation's frame.
        static std::string outside;
        outside.clear();
        return outside;
    }
    std::unique_ptr<AnimFrames>& frames = anim_scripts.by_anim[static_cast<std::size_t>(set * anim_per_set + anim)];
    if (!frames) frames = std::make_unique<AnimFrames>();
    return (*frames)[static_cast<std::size_t>(frame)];
}

std::string_view anim_script_at(std::size_t k) {
    const std::size_t anim = k / frames_per_anim, frame = k % frames_per_anim;
    if (anim >= anim_scripts.by_anim.size() || !anim_scripts.by_anim[anim]) return {};
    return (*anim_scripts.by_anim[anim])[frame];
}
