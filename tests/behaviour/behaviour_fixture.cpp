/*
 * Prepares the headless world for behaviour tests and supplies helpers that put actors into the
 * `characters` pool, set the camera, and run one behaviour pass or whole logic steps. SetUp resets
 * the world and sound first and only then writes the view, physics and scene constants, so the
 * reset cannot undo them. TearDown checks that the random queue was drawn exactly: nothing left
 * over and no draw from an empty queue. Placing a character overwrites its whole slot, so each
 * placement starts from a blank actor.
 */
#include "behaviour_fixture.h"

#include "actors/actor_fixture.h"
#include "behaviour/actor_behaviour.h"
#include "physics/active_lists.h"
#include "platform/rt_sound.h"
#include "shell/main_loop.h"

void BehaviourTest::SetUp() {
    // The reset comes first: the constants below are written over whatever it leaves.
    reset_world(ten_o_clock_ms);
    rt_sound_reset(true);
    view_size.width = 960;
    view_size.height = 540;
    view_size.bits_per_pixel = 32;
    view_size.bytes_per_pixel = 4;
    gravity = 2000.0f;
    ground_friction = 0.6f;
    frame_period = 0.016;
    step_dt = 0.016f;
    scene_state.world_width = 12000;
    scene_state.world_height = 800;
    set_view(0, 0);
}

void BehaviourTest::TearDown() {
    // Catches a test that queued more random values than the code drew.
    EXPECT_EQ(headless_rnd_left(), 0u) << "random values were queued and never drawn";
    EXPECT_EQ(headless_rnd_unexpected(), 0) << "random draws found the queue empty";
    rt_sound_reset(true);
}

Actor& place_player(double x, double y) {
    return place_character(1, ActorKind::player, x, y, Facing::right);
}

Actor& place_character(std::int16_t slot, std::int16_t kind, double x, double y, std::int16_t facing) {
    // The slot is used as an index into the pool with no range check.
    Actor& actor = characters[static_cast<std::size_t>(slot)];
    // Clearing the whole slot means no field from an earlier test or case survives, such as
    // stuck_steps, standing_block or phase_timer.
    actor = Actor{};
    actor.kind = kind;
    actor.slot = slot;
    actor.state = ActorState::ready;
    actor.layer = ActorLayer::created;
    actor.facing = facing;
    actor.x = x;
    // The previous position equals the current one, so the actor starts with no implied motion.
    actor.prev_x = x;
    actor.y = y;
    actor.prev_y = y;
    return actor;
}

void set_view(float left, float top) {
    camera.width = 960;
    camera.height = 540;
    camera.left = left;
    // Edges are inclusive: left 0 gives right 0 + 960 - 1 = 959.
    camera.right = left + camera.width - 1;
    camera.top = top;
    camera.bottom = top + camera.height - 1;
}

void run_behaviour_pass() {
    // The lists are rebuilt first because the pass visits the list built at the step's start, not
    // the pool directly.
    build_active_lists();
    update_actor_behaviour();
}

void run_behaviour_pass(KindCase (*case_of)(std::int16_t kind)) {
    build_active_lists();
    update_actor_behaviour(case_of);
}

void run_logic_steps(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Both clocks move 16 ms together, and the frame values are restored each time before the
        // zero-argument run_logic_steps runs one scheduler step.
        headless_advance_ms(16);
        game_clock = game_clock + 0.016;
        frame_period = 0.016;
        step_dt = 0.016f;
        run_logic_steps();
    }
}
