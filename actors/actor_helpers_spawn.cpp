// The enemy formations of the stage script and the spawn on a block's top.
#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Enters from beyond the right edge, walking. A refused character leaves
// every other character alone.
void spawn_walker(std::int16_t kind) {
    float x = camera.right + 100.0f;
    float y = camera.bottom - 200.0f;
    if (!try_spawn_character(kind, x, y, Facing::left, 1, 1)) return;
    Actor& walker = rt_at(characters, last_spawned);
    set_actor_anim(walker, walker.anim_walk);
}

// A stage object of the given look carrying `kind` `above` pixels over it;
// a refusal of the first does not stop the second.
void spawn_on_stage_object(std::int16_t kind, float look, float x, float y, float above) {
    spawn_character(ActorKind::stage_object, x, y, Facing::left, look, 1);
    spawn_character(kind, x, y - above, Facing::left, 6, 2);
}

}  // namespace

void spawn_enemy_group(float mode, float kind, float x, float y) {
    std::int16_t k = rt_cint16(kind);
    if (mode == 1.0f) spawn_walker(k);
    if (mode == 2.0f) spawn_on_stage_object(k, 4, x, y, 200);
    if (mode == 3.0f) spawn_on_stage_object(k, 2, x, y, 500);
}

void spawn_character_on_block(std::int16_t kind, float block, float t, float facing, float anim,
                              float param) {
    const Block& b = rt_at(blocks, rt_cint16(block));
    float x = b.top_left_x + (b.bottom_right_x - b.top_left_x) * t;
    spawn_character(kind, x, b.top_left_y, facing, anim, param);
}
