// Small procedures that several behaviour cases share.
#include "behaviour/behaviour_helpers.h"

#include <cmath>

#include "shell/shared_state.h"

bool is_facing_toward(const Actor& a, const Actor& b) {
    return (a.x < b.x && a.facing == Facing::right) || (a.x > b.x && a.facing == Facing::left);
}

void clamp_actor_to_view_x(Actor& actor) {
    // Example with camera.right 640 and width 16: x 700 becomes 624. The left test runs afterwards
    // and may move x again.
    if (static_cast<float>(actor.x) > camera.right - actor.width) actor.x = camera.right - actor.width;
    if (static_cast<float>(actor.x) < camera.left + actor.width) actor.x = camera.left + actor.width;
}

void set_forward_speed(Actor& actor, float& v) {
    if (actor.facing == Facing::left) v = -v;
    actor.vx = v;
}

float approach_distance(const Actor& actor, const Actor& other) {
    float result = 100000.0f;
    // The vertical window is the actor's height plus 20: with height 40, |dy| must be under 60.
    if (std::fabs(actor.y - other.y) < actor.height + 20) {
        const double moved = other.x - other.prev_x;
        // Direction comes from the other's movement since prev_x. A shot left of the actor moving
        // right counts; a shot that did not move never does.
        if ((actor.x > other.x && moved > 0.0) || (actor.x < other.x && moved < 0.0)) {
            result = static_cast<float>(std::fabs(actor.x - other.x));
        }
    }
    return result;
}
