// The actor commands: the state guards, facing the player at dx = 0, the
// restarts, and the patrol on the standing block.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/block.h"
#include "behaviour/actor_command.h"
#include "behaviour_fixture.h"
#include "frame_scripts.h"
#include "platform/rt_sound.h"

namespace {

// Every animation id is distinct, so each case's expected anim_after names exactly which animation
// a command started.
constexpr std::int16_t idle = 1, walk = 2, attack1 = 3, attack2 = 4, attack3 = 5, special1 = 6, special2 = 7,
                       special3 = 8;

class ActorCommandTest : public BehaviourTest {
protected:
    // A grunt in slot 4 with the animation ids above, showing `anim` at
    // frame 3, dx to the right of the player (who stands at 1000, 500).
    static Actor& place(std::int16_t state, std::int16_t anim, std::int16_t facing, double dx) {
        place_player(1000, 500);
        Actor& a = place_character(4, ActorKind::grunt, 1000 + dx, 500, facing);
        a.state = state;
        a.anim_idle = idle;
        a.anim_walk = walk;
        a.anim_attack1 = attack1;
        a.anim_attack2 = attack2;
        a.anim_attack3 = attack3;
        a.anim_special1 = special1;
        a.anim_special2 = special2;
        a.anim_special3 = special3;
        a.anim = anim;
        // Frame 3 lets a case tell a restart (frame back to 1) from an animation left alone (still
        // 3).
        a.frame = 3;
        return a;
    }
};

// One command case: the state, animation and facing before the command, the actor's offset from
// the player, the command code, and the animation, frame and facing expected afterwards.
struct CommandCase {
    const char* what;
    std::int16_t state, anim, facing;
    double dx;
    // The code is a float, so the table can also pass a non-whole code such as 1.5.
    float code;
    std::int16_t anim_after, frame_after, facing_after;
};

constexpr std::int16_t L = Facing::left, R = Facing::right;

TEST_F(ActorCommandTest, EachCodeWithItsGuardAndFacing) {
    const CommandCase cases[] = {
        {"1 in state 2: nothing, not even the facing", 2, idle, L, -100, 1, idle, 3, L},
        {"1 while attack 1 plays: it goes on", 1, attack1, L, -100, 1, attack1, 3, L},
        {"1 floating, player to the right", 4, idle, L, -100, 1, attack1, 1, R},
        {"1 at dx 0 faces left", 1, idle, R, 0, 1, attack1, 1, L},
        {"2, player to the left", 1, idle, R, 100, 2, attack2, 1, L},
        {"3, player half a pixel to the right", 1, walk, L, -0.5, 3, attack3, 1, R},
        {"15 restarts attack 1 in any state, facing kept", 2, attack1, L, -100, 15, attack1, 1, L},
        {"16", 5, idle, L, -100, 16, attack2, 1, L},
        {"17", 5, idle, L, -100, 17, attack3, 1, L},
        {"12", 2, idle, L, -100, 12, special1, 1, L},
        {"13", 2, idle, L, -100, 13, special2, 1, L},
        {"14 restarts special 3", 2, special3, L, -100, 14, special3, 1, L},
        {"9 restarts the walk in any state", 2, walk, L, 0, 9, walk, 1, L},
        {"11 left to right", 1, idle, L, 0, 11, idle, 3, R},
        {"11 right to left", 1, idle, R, 0, 11, idle, 3, L},
        {"11 unset to left", 1, idle, 0, 0, 11, idle, 3, L},
        {"18 at dx 0 faces left", 1, idle, R, 0, 18, idle, 3, L},
        {"18 player to the right", 2, idle, L, -1, 18, idle, 3, R},
        {"7 ready: walks, at dx 0 faces right", 1, idle, L, 0, 7, walk, 1, R},
        {"7 ready and walking: no restart", 1, walk, R, 10, 7, walk, 3, L},
        {"7 floating, not walking: nothing", 4, idle, L, -100, 7, idle, 3, L},
        {"7 floating while walking: only turns", 4, walk, L, -100, 7, walk, 3, R},
        {"15 in state 9: nothing", 9, idle, L, -100, 15, idle, 3, L},
        {"11 in state 10: nothing", 10, idle, L, -100, 11, idle, 3, L},
        {"9 in state 11: nothing", 11, idle, L, -100, 9, idle, 3, L},
        {"18 in state 12: nothing", 12, idle, L, -100, 18, idle, 3, L},
        {"0: nothing", 1, idle, L, -100, 0, idle, 3, L},
        {"19: nothing", 1, idle, L, -100, 19, idle, 3, L},
        {"5, issued by no behaviour: nothing", 1, idle, L, -100, 5, idle, 3, L},
        {"1.5: nothing", 1, idle, L, -100, 1.5f, idle, 3, L},
    };
    // Each case calls place again, which blanks slot 4, so nothing one case changes carries into
    // the next.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        Actor& a = place(c.state, c.anim, c.facing, c.dx);
        actor_command(a, c.code);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.frame, c.frame_after);
        EXPECT_EQ(a.facing, c.facing_after);
        // Every case expects vx to stay 0.
        EXPECT_EQ(a.vx, 0.0);  // no command sets a velocity itself
    }
}

// The log should hold one play per accepted start: face_attack_1 once, then attack_1 twice; the
// refused face_attack_1 in state 2 adds nothing.
TEST_F(ActorCommandTest, EveryStartRunsTheFirstFramesScriptAgain) {
    // Attack 1 opens with a sound cue that always plays, and state 2.
    define_frame(ActorKind::grunt, attack1, 1, {.state = 2, .seconds = 0.2, .commands = "c4 xa3 ya0"});
    headless_sound_fake_files(true);
    sounds[3] = static_cast<float>(rt_sound_open("dezuzirar/oto3.ogg", "SYNC"));
    // The log is cleared after the open, so it holds only the plays the commands cause.
    headless_sound_clear_calls();
    Actor& a = place(ActorState::ready, idle, Facing::left, -100);
    actor_command(a, ActorCommand::face_attack_1);
    EXPECT_EQ(a.state, 2);
    // Moving the frame off 1 makes a refused command show up as the frame staying at 2.
    a.frame = 2;
    actor_command(a, ActorCommand::face_attack_1);  // state 2: refused
    EXPECT_EQ(a.frame, 2);
    // attack_1 is accepted in state 2, where face_attack_1 was refused, and each acceptance sets
    // frame 1 again.
    actor_command(a, ActorCommand::attack_1);
    actor_command(a, ActorCommand::attack_1);
    EXPECT_EQ(a.frame, 1);
    EXPECT_EQ(headless_sound_log(), (std::vector<std::string>{"play 1001", "play 1001", "play 1001"}));
}

// One patrol case: x is an absolute world x, stuck goes into stuck_steps, block into
// standing_block (0 meaning none), then the expected facing, animation and frame.
struct PatrolCase {
    const char* what;
    std::int16_t state, anim, facing;
    double x, stuck;
    std::int16_t block;
    std::int16_t facing_after, anim_after, frame_after;
};

TEST_F(ActorCommandTest, PatrolTurnsWithin20PxOfTheBlockEnd) {
    // Block 1 runs from x = 100 to x = 500: room ahead while x < 480 facing
    // right, x > 120 facing left.
    const PatrolCase cases[] = {
        {"no standing block: nothing, stuck or not", 1, walk, R, 485, 6, 0, R, walk, 3},
        {"walking 15 px before the right end turns", 1, walk, R, 485, 0, 1, L, walk, 3},
        {"attacking there keeps facing right", 1, attack1, R, 485, 0, 1, R, attack1, 3},
        {"stuck 6 in the middle turns, the walk goes on", 1, walk, R, 300, 6, 1, L, walk, 3},
        {"stuck 5 does not turn", 1, walk, R, 300, 5, 1, R, walk, 3},
        {"idle with room ahead starts walking", 1, idle, R, 479.5, 0, 1, R, walk, 1},
        {"idle exactly 20 px from the end stays", 1, idle, R, 480, 0, 1, R, idle, 3},
        {"x read in single precision: 479.99999999 is 480", 1, idle, R, 479.99999999, 0, 1, R, idle, 3},
        {"floating with room ahead does not start", 4, idle, R, 300, 0, 1, R, idle, 3},
        {"walking 20 px from the left end turns", 1, walk, L, 120, 0, 1, R, walk, 3},
        {"idle facing left with room starts walking", 1, idle, L, 120.5, 0, 1, L, walk, 1},
        {"walking past the end turns", 1, walk, R, 600, 0, 1, L, walk, 3},
        {"walking without a facing turns right", 1, walk, 0, 300, 0, 1, R, walk, 3},
        {"stuck without a facing: right, then walks on", 1, idle, 0, 300, 6, 1, R, walk, 1},
    };
    // The solid block the cases stand on; by the test's comment its x range is 100 to 500.
    add_block(BlockType::solid, 100, 500, 400, 450, 400, 450);
    // This stops the test unless the new block is number 1, since every case with a standing block
    // uses block 1.
    ASSERT_EQ(last_block, 1.0f);
    for (const PatrolCase& c : cases) {
        SCOPED_TRACE(c.what);
        // place adds 1000 to its offset, so passing x - 1000 puts the actor at x; 485 gives an
        // offset of -515 and x 485.
        Actor& a = place(c.state, c.anim, c.facing, c.x - 1000);
        // These are set after place because place_character blanks both fields.
        a.stuck_steps = c.stuck;
        a.standing_block = c.block;
        actor_command(a, ActorCommand::patrol_block);
        EXPECT_EQ(a.facing, c.facing_after);
        EXPECT_EQ(a.anim, c.anim_after);
        EXPECT_EQ(a.frame, c.frame_after);
    }
}

}  // namespace
