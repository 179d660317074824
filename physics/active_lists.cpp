/*
 * Rebuilds the four active lists from the block and actor pools. Each list is zeroed, then
 * list_used_slots writes the used slot numbers as floats from entry 1 upward, so the zeros left
 * after them end the list.
 */
#include "physics/active_lists.h"

#include "shell/shared_state.h"

namespace {

// Lists the slots 1..100 whose `used` test holds; returns how many + 1.
template <class Pool, class Used>
std::int16_t list_used_slots(const Pool& pool, ActiveList& list, Used used) {
    std::int16_t n = 1;
    for (std::size_t i = 1; i < pool_slots; ++i) {
        if (used(pool[i])) {
            list[static_cast<std::size_t>(n)] = static_cast<float>(i);
            n = static_cast<std::int16_t>(n + 1);
        }
    }
    return n;
}

bool block_used(const Block& b) { return b.type != 0; }
bool actor_used(const Actor& a) { return a.kind != 0; }

}  // namespace

void build_active_lists() {
    // The lists are cleared first because list_used_slots writes only the used entries. Without
    // this, entries from the previous step would survive past the new end.
    active_blocks.fill(0.0f);
    active_characters.fill(0.0f);
    active_projectiles.fill(0.0f);
    active_simple_objects.fill(0.0f);
    active_block_count = list_used_slots(blocks, active_blocks, block_used);
    active_character_count =
        static_cast<std::int16_t>(list_used_slots(characters, active_characters, actor_used) - 1);
    active_projectile_count = list_used_slots(projectiles, active_projectiles, actor_used);
    active_simple_object_count = list_used_slots(simple_objects, active_simple_objects, actor_used);
}
