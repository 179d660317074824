#include "behaviour/enemy_shot_rules.h"
#include "behaviour/random_draw.h"

#include "behaviour/behaviour_pass.h"
#include "platform/rt_number.h"

ShotFate shot_straight(Actor&, ShotSpeeds& speeds) {
    speeds.forward = 300;
    return ShotFate::flies;
}

// Falls; spawned more than 100 px off the player, it also drifts toward
// the player's side, decided in its first two steps only.
ShotFate shot_falling_toward(Actor& shot, ShotSpeeds& speeds) {
    speeds.vertical = 300;
    if (shot.phase_timer < 3 && shot.scratch1 == 0.0f && player_distance_x > 100.0f) {
        shot.facing = Facing::right;
        shot.scratch1 = position_code < 0.0f ? 150.0f : -150.0f;
    }
    speeds.forward = shot.scratch1;
    return ShotFate::flies;
}

ShotFate shot_diagonal(Actor&, ShotSpeeds& speeds) {
    speeds.forward = 250;
    speeds.vertical = 200;
    return ShotFate::flies;
}

// Sinks when, in its first two steps, it is more than 80 px left of the
// player or higher than the player's feet.
ShotFate shot_sinking(Actor& shot, ShotSpeeds& speeds) {
    speeds.forward = 250;
    if (shot.phase_timer < 3) shot.scratch1 = position_code < 100.0f ? 150.0f : 0.0f;
    speeds.vertical = shot.scratch1;
    return ShotFate::flies;
}

ShotFate shot_random_diagonal(Actor& shot, ShotSpeeds& speeds) {
    speeds.forward = 250;
    if (shot.scratch1 == 0.0f) shot.scratch1 = random_below(150.0f) + 120.0f;
    speeds.vertical = shot.scratch1;
    return ShotFate::flies;
}

ShotFate shot_rising(Actor&, ShotSpeeds& speeds) {
    speeds.vertical = -200;
    return ShotFate::flies;
}

ShotFate shot_rising_back(Actor&, ShotSpeeds& speeds) {
    speeds.forward = -150;
    speeds.vertical = -200;
    return ShotFate::flies;
}

ShotFate shot_fast(Actor&, ShotSpeeds& speeds) {
    speeds.forward = 500;
    return ShotFate::flies;
}

ShotFate shot_falling(Actor&, ShotSpeeds& speeds) {
    speeds.vertical = 300;
    return ShotFate::flies;
}

// A forward speed drawn once; a draw of exactly 0 is drawn again next step.
ShotFate shot_falling_scatter(Actor& shot, ShotSpeeds& speeds) {
    if (shot.scratch1 == 0.0f) shot.scratch1 = random_below(100.0f) - 50.0f;
    speeds.forward = shot.scratch1;
    speeds.vertical = 300;
    return ShotFate::flies;
}

ShotFate shot_falling_forward(Actor& shot, ShotSpeeds& speeds) {
    if (shot.scratch1 == 0.0f) shot.scratch1 = random_below(200.0f) + 150.0f;
    speeds.forward = shot.scratch1;
    speeds.vertical = 300;
    return ShotFate::flies;
}
