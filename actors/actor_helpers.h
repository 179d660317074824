#pragma once
// Small procedures shared by behaviour, combat, projectiles, the scene
// director and the renderer. The game's predicates answer 1 or 0.
#include <cstdint>
#include <string_view>

#include "actors/actor.h"

// PositionCode of point 1 seen from point 2: a horizontal digit (4, 3, 2,
// 1, -2, -3, -4 for dx = x1 - x2 beyond 400, 241..400, 81..240, -80..80 and
// so on to the left) times a vertical factor (10000, 1000, 100, 10, 1 for
// dy = y1 - y2 above 200, 0 < dy <= 200, 0, -200 < dy < 0, below -200).
// 0 when dx falls in a gap between the bands (80 < |dx| < 81, 240 < |dx| <
// 241) or dy is exactly -200. Computed in single precision.
float relative_position_code(float x1, float y1, float x2, float y2);

// 1 when a / b (single precision) is a whole number or a is 0, else 0;
// with b = 0 only a = 0 counts.
float is_multiple(float a, float b);

// Forward speed vx (negated in the caller's variable when the actor faces
// left) and vertical speed vy; an upward vy clears the ground counter.
void set_actor_velocity(Actor& actor, float& vx, float vy);
// For speeds that are not float variables: the negation goes to a temporary.
inline void set_actor_velocity(Actor& actor, float&& vx, float vy) {
    set_actor_velocity(actor, vx, vy);
}

// 1 when the actor's feet lie strictly inside the camera's view, else 0.
float is_actor_in_view(const Actor& actor);

// Moves value by step down when above target, otherwise up (also when
// equal): no clamp, so repeated calls swing around the target.
void step_toward(double& value, double target, double step);

// One entry of a comma list such as "2,4," (each entry followed by a
// comma, at most the first ten used), each with the same chance; 0 when
// the list has no comma. Reseeds the random generator from the time of
// day first, which every later draw of the game follows.
float pick_from_list(std::string_view list);

// An enemy formation, facing left: mode 1 one `kind` 100 beyond the view's
// right edge and 200 above its bottom, walking; mode 2 a stage object (look
// 4) at (x, y) with `kind` 200 above it; mode 3 a stage object (look 2)
// with `kind` 500 above it. Other modes spawn nothing.
void spawn_enemy_group(float mode, float kind, float x, float y);

// Spawns on the top edge of blocks(block): t = 0 at its left corner, 1 at
// its right.
void spawn_character_on_block(std::int16_t kind, float block, float t, float facing, float anim,
                              float param);
