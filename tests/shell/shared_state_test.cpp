// reset_game_state also puts back the values single modules keep beside
// the shared state, so nothing from before a reset leaks into what follows.
#include <gtest/gtest.h>

#include "actors/block.h"
#include "actors/data_error.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/projectile_pass.h"
#include "headless.h"
#include "physics/active_lists.h"
#include "physics/block_index.h"
#include "physics/player_input.h"
#include "render/light_shaft.h"
#include "shell/shared_state.h"

namespace {

TEST(ResetGameState, ModuleValuesGoBackWithTheState) {
    headless_reset(0);
    reset_game_state();
    input_time = 5.0f;
    light_pulse = {2.0f, -1.0f, 12.0f, 5.0f};
    queued_command = 3.0f;
    projectile_pass.lifetime = 30.0f;
    report_frame_data_error(1, 2, 3, "a fault");
    reset_game_state();
    EXPECT_EQ(input_time, 0.0f);
    EXPECT_EQ(light_pulse.intensity, 0.0f);
    EXPECT_EQ(light_pulse.ticks, 0.0f);
    EXPECT_EQ(queued_command, 0.0f);
    EXPECT_EQ(projectile_pass.lifetime, 0.0f);
    EXPECT_EQ(frame_data_error_count(), 0u);
}

// The index carries the block version it was built at. Without its own
// reset, an index built before a reset would pass as current for blocks
// made after it until the next block change.
TEST(ResetGameState, BlockIndexIsOutOfDateAfterAReset) {
    headless_reset(0);
    reset_game_state();
    add_block(BlockType::solid, 0, 100, 0, 50, 0, 50);
    build_active_lists();
    build_block_index();
    ASSERT_TRUE(block_index_current());
    reset_game_state();
    EXPECT_FALSE(block_index_current());
}

}  // namespace
