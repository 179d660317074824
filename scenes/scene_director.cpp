#include "scenes/scene_director.h"

#include <cmath>

#include "scenes/scene_blocks.h"
#include "shell/shared_state.h"

namespace {

bool passes(const SceneBlockEntry& entry, float id) {
    if (entry.test == SceneIdTest::equals) return id == entry.value;
    return std::floor(id) == entry.value;
}

}  // namespace

void run_scene_script() {
    scene_state.step_timer = scene_state.step_timer + 1;
    // Separate tests, not a chain: each reads the id as the blocks before
    // it left it.
    for (const SceneBlockEntry& entry : scene_block_entries()) {
        if (entry.block != nullptr && passes(entry, scene_state.scene_id)) entry.block();
    }
}
