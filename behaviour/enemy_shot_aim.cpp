// Shots aimed at a point 80 px above the player's feet: the vertical speed
// brings them there in the time the forward speed needs to cover the
// horizontal distance, capped. The aim is taken once and kept; an aim of
// exactly 0 is taken again in the next step.
#include <limits>

#include "behaviour/enemy_shot_rules.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr double aim_above_feet = 80;

// Vertical distance over horizontal time, unsigned. Straight above or
// below the aim point the ratio is infinite (the caller's cap applies);
// at the aim point itself it is 0, never 0 / 0.
float aim_ratio(double vertical_distance, float time) {
    if (vertical_distance == 0.0) return 0.0f;
    if (time == 0.0f) return std::numeric_limits<float>::infinity();
    return static_cast<float>(vertical_distance / time);
}

double aim_y() { return characters[1].y - aim_above_feet; }

float horizontal_time(const Actor& shot, double speed) {
    return static_cast<float>(rt_abs_double(characters[1].x - shot.x) / speed);
}

}  // namespace

ShotFate shot_aimed_slow(Actor& shot, ShotSpeeds& speeds) {
    speeds.forward = 200;
    if (shot.scratch1 == 0.0f) {
        const float t = horizontal_time(shot, 200.0);
        shot.scratch1 = aim_ratio(rt_abs_double(aim_y() - shot.y), t);
        if (shot.scratch1 > 100.0f) shot.scratch1 = 100.0f;
        if (shot.y > aim_y()) shot.scratch1 = -shot.scratch1;
    }
    speeds.vertical = shot.scratch1;
    return ShotFate::flies;
}

// Faster, and a capped vertical speed scales the forward speed down so the
// direction holds; it flies away from the player when it faces away.
ShotFate shot_aimed(Actor& shot, ShotSpeeds& speeds) {
    speeds.forward = 400;
    if (shot.scratch1 == 0.0f) {
        shot.scratch3 = 400;
        float t = horizontal_time(shot, 400.0);
        shot.scratch1 = aim_ratio(rt_abs_double(aim_y() - shot.y), t);
        if (shot.scratch1 > 300.0f) {
            t = 300.0f / shot.scratch1;
            shot.scratch3 = t * 400.0f;
            shot.scratch1 = 300;
        }
        if (shot.y > aim_y()) shot.scratch1 = -shot.scratch1;
        const double player_x = characters[1].x;
        const bool faces_away = (shot.facing == Facing::right && shot.x > player_x) ||
                                (shot.facing == Facing::left && shot.x < player_x);
        shot.scratch2 = faces_away ? -1.0f : 1.0f;
    }
    speeds.forward = shot.scratch2 * shot.scratch3;
    speeds.vertical = shot.scratch1;
    return ShotFate::flies;
}
