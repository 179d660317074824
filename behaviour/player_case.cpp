// The player's behaviour: nothing while it has hit points; at exactly 0 a
// life goes, a burst is left where it fell, and it stands again in the view
// with one arm reset; with no life left the stage turns into its game-over
// panels in place.
#include "actors/arms.h"
#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "scenes/scene_id.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t respawn_hp = 3;
constexpr float respawn_from_left = 420.0f;
constexpr float respawn_above_bottom = 200.0f;
constexpr std::int16_t respawn_invulnerable_steps = 120;
constexpr float burst_facing = 2.0f;
constexpr float burst_anim = 4.0f;
constexpr float burst_param = 1.0f;
constexpr std::int16_t start_lives_cap = 50;
constexpr float game_over_anim = 11.0f;

void respawn(Actor& player) {
    player.hp = respawn_hp;
    const float x = camera.left + respawn_from_left;
    const float y = camera.bottom - respawn_above_bottom;
    player.x = x;
    player.prev_x = x;
    player.y = y;
    player.prev_y = y;
}

// The arm that was not equipped last goes back to its starting arm; as
// equip_arm makes it the last equipped, deaths reset the two in turn.
void reset_one_arm() {
    if (game_record.last_equipped_arm == 3) {
        equip_arm(2.0f, 1.0f);
    } else {
        equip_arm(3.0f, 3.0f);
    }
}

// The scene director's game-over block runs from the scene id's whole part
// 10; the tenths keep the stage, for the panel's look. The stage's
// characters stay until the panels clear them.
void game_over(Actor& player) {
    rt_sound_stop(rt_cint32(music_handle));
    if (game_record.start_lives < start_lives_cap) {
        game_record.start_lives = static_cast<std::int16_t>(game_record.start_lives + 1);
    }
    set_actor_anim(player, game_over_anim);
    scene_state.scene_id = scene_state.scene_id / 10.0f + SceneId::game_over_group;
    scene_state.step = 0;
    scene_state.step_timer = 0;
    scene_state.input_mode = GameMode::menu;
    behaviour_pass.end_pass = true;
}

}  // namespace

// Combat lowers the hit points one at a time, so a death always passes 0;
// below 0 nothing happens.
void player_case(Actor& player) {
    if (player.hp != 0) return;
    game_record.lives = static_cast<std::int16_t>(game_record.lives - 1);
    spawn_character(ActorKind::prop, static_cast<float>(player.x), static_cast<float>(player.y), burst_facing,
                    burst_anim, burst_param);
    respawn(player);
    reset_one_arm();
    player.invulnerable_steps = respawn_invulnerable_steps;
    if (game_record.lives >= 1) return;
    game_over(player);
}
