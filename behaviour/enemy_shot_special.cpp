// The enemy shots that do more than fly: the orbit linked to an evader,
// the drift that turns into an aimed shot, the riser that rains shots from
// above the view, and the lob that bursts.
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "actors/remove_characters.h"
#include "actors/spawn_character.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/enemy_shot_rules.h"
#include "behaviour/random_draw.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// A link outside the pool reads as the empty slot 0.
const Actor& character_at(float link) {
    const std::int64_t slot = rt_cint64(link);
    if (slot < 0 || slot >= static_cast<std::int64_t>(pool_slots)) return characters[0];
    return characters[static_cast<std::size_t>(slot)];
}

// The evader (animation 4) calls the shot back to 120 px above its feet;
// the shot goes once it is there.
void return_to_evader(Actor& shot, const Actor& evader) {
    shot.phase_timer = 0;
    step_toward(shot.x, evader.x, 10.0);
    step_toward(shot.y, evader.y - 120.0, 7.0);
    if (rt_abs_double(shot.x - evader.x) <= 10.0 && rt_abs_double(shot.y - (evader.y - 120.0)) <= 7.0) shot.kind = 0;
}

// The 140-step loop; every range that holds the timer applies, in order.
void orbit_cycle(Actor& shot, ShotSpeeds& speeds) {
    const std::int16_t t = shot.phase_timer;
    if (t <= 60) speeds.forward = 500;
    if (t >= 41 && t <= 80) speeds.vertical = -300;
    if (t >= 61 && t <= 130) speeds.forward = -500;
    if (t >= 101 && t <= 140) speeds.vertical = 300;
    if (t >= 131 && t <= 140) speeds.forward = 500;
    if (t == 140) shot.phase_timer = 0;
}

// Drift target: 90..289 px behind the shot and within 150 px of its
// height; 0 is kept for "not drawn yet", so a target of exactly 0 becomes 1.
float not_zero(float value) { return value == 0.0f ? 1.0f : value; }

}  // namespace

ShotFate shot_orbit(Actor& shot, ShotSpeeds& speeds) {
    if (shot.scratch1 == 0.0f) {
        shot.scratch1 = find_character_of_kind(ActorKind::evader);
        if (shot.scratch1 == 0.0f) {
            shot.kind = 0;
            return ShotFate::gone;
        }
        characters[static_cast<std::size_t>(rt_cint64(shot.scratch1))].scratch1 = shot.slot;
    }
    // Read without checking that the slot still holds the evader: the
    // shot follows whatever animation number the slot holds.
    const Actor& evader = character_at(shot.scratch1);
    if (evader.anim == 4) {
        return_to_evader(shot, evader);
        return ShotFate::flies;
    }
    if (evader.anim >= 8) shot.kind = 0;
    orbit_cycle(shot, speeds);
    return ShotFate::flies;
}

// Moves itself 5 px a step (speeds stay 0) to a drawn point behind it,
// then, after 20..44 steps, becomes an aimed shot from the next step on.
ShotFate shot_drift(Actor& shot, ShotSpeeds&) {
    if (shot.scratch1 == 0.0f) {
        const double behind = shot.facing == Facing::right ? random_below(-200.0f) + shot.x - 90.0
                                                           : random_below(200.0f) + shot.x + 90.0;
        shot.scratch1 = not_zero(static_cast<float>(behind));
    }
    if (shot.scratch2 == 0.0f) {
        shot.scratch2 = not_zero(static_cast<float>(random_below(300.0f) + shot.y - 150.0));
    }
    if (shot.scratch3 == 0.0f) shot.scratch3 = random_below(25.0f) + 20.0f;
    if (rt_abs_double(shot.x - shot.scratch1) >= 5.0) step_toward(shot.x, shot.scratch1, 5.0);
    if (rt_abs_double(shot.y - shot.scratch2) >= 5.0) step_toward(shot.y, shot.scratch2, 5.0);
    if (shot.scratch3 < shot.phase_timer) {
        shot.scratch1 = 0;
        shot.scratch2 = 0;
        shot.scratch3 = 0;
        shot.variant = 14;
        shot.phase_timer = 1;
    }
    return ShotFate::flies;
}

// Rises; more than 20 px above the view it goes and five falling shots
// (variant 15, look 8) rain from above the view across its width.
ShotFate shot_rain_riser(Actor& shot, ShotSpeeds& speeds) {
    speeds.vertical = -300;
    if (shot.y < camera.top - 20.0f) {
        shot.kind = 0;
        for (int k = 0; k < 5; ++k) {
            const float up = random_below(200.0f);
            const float r = rt_rnd();
            const float across = static_cast<float>(rt_floor(930.0f * r + 20.0f));
            spawn_character(ActorKind::shot, camera.left + across, camera.top - up, Facing::right, 8, 15);
        }
    }
    return ShotFate::flies;
}

// An arc that rises until step 20 and falls faster after it (at most 550
// down, no limit up); it bursts (its impact animation) after 40..139
// steps and goes on flying while the burst plays.
ShotFate shot_lob(Actor& shot, ShotSpeeds& speeds) {
    if (shot.scratch1 == 0.0f) shot.scratch1 = random_below(20.0f) + 10.0f;
    if (shot.scratch2 == 0.0f) {
        shot.scratch2 = random_below(500.0f) + 150.0f;
        // Near the player it lobs short.
        if (player_distance_x < 200.0f) shot.scratch2 = shot.scratch2 / 3.0f;
    }
    if (shot.scratch3 == 0.0f) shot.scratch3 = random_below(100.0f) + 40.0f;
    const int t = shot.phase_timer;
    const double arc = rt_power(t - 20, 3) / rt_abs_double(t - 20.01) * shot.scratch1 / 12.0;
    speeds.vertical = static_cast<float>(arc);
    speeds.forward = shot.scratch2;
    if (speeds.vertical > 550.0f) speeds.vertical = 550;
    if (shot.scratch3 < t && shot.anim != shot.anim_defeat) set_actor_anim(shot, shot.anim_defeat);
    return ShotFate::flies;
}
