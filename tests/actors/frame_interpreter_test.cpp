// Passes 1 to 3 of the frame-script interpreter: header, first move
// command, despawn, and the two box lists with their mirror rule.
#include "actors/frame_interpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "actor_fixture.h"

// Field-by-field equality, so EXPECT_EQ can compare single boxes and the vectors that listed()
// returns.
bool operator==(const Box& a, const Box& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// GoogleTest calls this to print a Box in failure messages, as (x1, y1)-(x2, y2).
void PrintTo(const Box& b, std::ostream* os) {
    *os << '(' << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ')';
}

namespace {

// One whole frame: header s1 t0.08 a0, a move (c1), a hurt box (c2), an attack box (c3), a code-4
// command and a graphics block; WorkedExampleFacingLeft traces what the passes make of it.
const std::string worked_example =
    "fd s1 t0.08 a0 fn fc c1 xa300 ya-150 xb0 yb0 c2 xa-20 ya-100 xb20 yb0 "
    "c3 xa10 ya-70 xb80 yb-40 c4 xa12 ya1 xb0 yb0 fn fg g5 i2 x0 y-50 r0 s0 a0 t0 fn";

// The box lists and their counts are globals that outlive a single call, so every test starts from
// reset_world().
class FrameInterpreter : public testing::Test {
protected:
    void SetUp() override {
        reset_world();
    }

    // Starts on the ground (counter 1) so a test can see the counter drop to 0, which the move
    // cases show happens only when ya is nonzero.
    static Actor actor_at(double x, double y, std::int16_t facing) {
        Actor a = make_actor(ActorKind::grunt, 7, x, y, facing);
        a.ground_counter = 1;
        return a;
    }

    // The interpreter on a script given as text, parsed as the table does.
    static void run_text(Actor& a, std::string_view script, float pass) {
        run_frame_script(a, parse_frame_script(script), pass);
    }

    // Entries start at index 1 and index 0 stays a zero Box, so a count of 3 yields elements 1, 2
    // and 3; the list must hold count + 1 entries.
    static std::vector<Box> listed(const std::vector<Box>& list, std::int16_t count) {
        return {list.begin() + 1, list.begin() + 1 + count};
    }
};

TEST_F(FrameInterpreter, WorkedExampleFacingLeft) {
    Actor a = actor_at(1000, 400, Facing::left);
    run_text(a, worked_example, FramePass::header);
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.frame_duration, 0.08);
    EXPECT_EQ(a.next_anim, 0);
    // xa 300 is negated for left facing; ya -150 is tripled to -450 without mirroring, and that
    // nonzero ya clears ground_counter.
    EXPECT_EQ(a.vx, -300.0);
    EXPECT_EQ(a.vy, -450.0);
    EXPECT_EQ(a.ground_counter, 0);
    EXPECT_EQ(a.frame_has_move, 1);

    run_text(a, worked_example, FramePass::hurt_boxes);
    run_text(a, worked_example, FramePass::attack_boxes);
    // The hurt box (-20, -100)-(20, 0) is symmetric, so mirroring leaves it as written; the attack
    // box (10, -70)-(80, -40) becomes (-80, -70)-(-10, -40).
    EXPECT_EQ(listed(hurt_boxes, hurt_box_count), (std::vector<Box>{{-20, -100, 20, 0}}));
    EXPECT_EQ(listed(attack_boxes, attack_box_count), (std::vector<Box>{{-80, -70, -10, -40}}));
    EXPECT_EQ(hurt_boxes[0], Box{});
    EXPECT_EQ(attack_boxes[0], Box{});
    // Boxes are offsets: the position is not added in.
    EXPECT_EQ(a.x, 1000.0);
}

// One header-pass case: script and facing in, then the vx, vy, ground_counter and frame_has_move
// expected afterwards.
struct MoveCase {
    const char* name;
    const char* script;
    std::int16_t facing;
    double vx, vy;
    std::int16_t ground_counter, frame_has_move;
};

// Start values: vx 11, vy 22, ground counter 1, frame_has_move 1.
const MoveCase move_cases[] = {
    {"zero_move_marks_the_frame_only", "fc c1 xa0 ya0 fn", Facing::right, 11, 22, 1, 1},
    {"no_move_clears_the_mark", "fd t0.1 fn fc c2 xa1 ya2 xb3 yb4 fn", Facing::right, 11, 22, 1, 0},
    {"below_one_after_rounding_keeps_vx", "fc c1 xa0.4 ya0 fn", Facing::right, 11, 22, 1, 1},
    {"left_facing_negates_xa", "fc c1 xa-200 ya0 fn", Facing::left, 200, 22, 1, 1},
    {"ya_tripled_and_never_mirrored", "fc c1 xa0 ya-200 fn", Facing::left, 11, -600, 0, 1},
    {"only_the_first_move_counts", "fc c1 xa10 ya0 c1 xa20 ya-5 fn", Facing::right, 10, 22, 1, 1},
    {"move_after_other_commands", "fc c2 xa1 ya2 xb3 yb4 c1 xa50 ya0 fn", Facing::right, 50, 22, 1, 1},
    // "ya" missing in the move falls through to the later box command.
    {"move_key_falls_through", "fc c1 xa5 c2 xa1 ya7 xb3 yb4 fn", Facing::right, 5, 21, 0, 1},
    {"empty_text", "", Facing::right, 11, 22, 1, 0},
};

class FrameMove : public FrameInterpreter, public testing::WithParamInterface<MoveCase> {};

TEST_P(FrameMove, AppliesTheFirstMoveCommand) {
    const MoveCase& c = GetParam();
    Actor a = actor_at(0, 0, c.facing);
    // Nonzero start values make it visible when a case leaves vx, vy or the mark untouched; in
    // no_move_clears_the_mark only frame_has_move changes, from 1 to 0.
    a.vx = 11;
    a.vy = 22;
    a.frame_has_move = 1;
    run_text(a, c.script, FramePass::header);
    EXPECT_EQ(a.vx, c.vx);
    EXPECT_EQ(a.vy, c.vy);
    EXPECT_EQ(a.ground_counter, c.ground_counter);
    EXPECT_EQ(a.frame_has_move, c.frame_has_move);
}

// Each instance is named after its case, so case names must stay identifiers made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(FrameInterpreter, FrameMove, testing::ValuesIn(move_cases),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.name);
                         });

// State is written only when the s value read is above zero, and is then rounded to nearest even:
// s0.3 gives 0 and s2.5 gives 2, while s0, s-3, no s and an empty script keep the 3.
TEST_F(FrameInterpreter, HeaderStateOnlyAboveZero) {
    struct Row {
        const char* script;
        std::int16_t state;
    } rows[] = {
        {"fd s0 t1 fn", 3},  {"fd s-3 t1 fn", 3}, {"fd t1 fn", 3}, {"", 3},
        {"fd s0.3 t1 fn", 0}, {"fd s2.5 fn", 2},   {"fd s7 fn", 7}, {"fd s12 fn", 12},
    };
    for (const Row& r : rows) {
        Actor a = actor_at(0, 0, Facing::right);
        a.state = 3;
        run_text(a, r.script, FramePass::header);
        EXPECT_EQ(a.state, r.state) << r.script;
    }
}

TEST_F(FrameInterpreter, HeaderDurationAndLinkDefaultToZero) {
    Actor a = actor_at(0, 0, Facing::right);
    run_text(a, "fd t0.25 a7 fn", FramePass::header);
    EXPECT_EQ(a.frame_duration, 0.25);
    EXPECT_EQ(a.next_anim, 7);
    // Unlike state, an empty script still overwrites both values, with 0.
    run_text(a, "", FramePass::header);
    EXPECT_EQ(a.frame_duration, 0.0);
    EXPECT_EQ(a.next_anim, 0);
}

// State 10 clears the whole record before any command is looked at, also
// when the state was 10 already; a carried block stays in the world.
TEST_F(FrameInterpreter, DespawnClearsTheWholeRecord) {
    // A solid block handed to the actor shows that despawn drops carried_block without freeing the
    // block itself.
    blocks[5].type = BlockType::solid;
    // The second script has no s, so the state stays the despawn value it was given; in both,
    // xa100 leaves no trace and vx ends at 0.
    for (const char* script : {"fd s10 t0.5 a3 fn fc c1 xa100 ya-10 fn", "fd t0.5 fn fc c1 xa100 fn"}) {
        Actor a = actor_at(300, 200, Facing::left);
        a.state = ActorState::despawn;
        a.anim = 4;
        a.frame = 2;
        a.hp = 9;
        a.vx = 5;
        a.carried_block = 5;
        a.scratch3 = 1.5f;
        run_text(a, script, FramePass::header);
        EXPECT_EQ(a.kind, 0) << script;
        EXPECT_EQ(a.slot, 0);
        EXPECT_EQ(a.state, 0);
        EXPECT_EQ(a.anim, 0);
        EXPECT_EQ(a.frame, 0);
        EXPECT_EQ(a.hp, 0);
        EXPECT_EQ(a.x, 0.0);
        EXPECT_EQ(a.vx, 0.0);
        EXPECT_EQ(a.frame_duration, 0.0);
        EXPECT_EQ(a.next_anim, 0);
        EXPECT_EQ(a.frame_has_move, 0);
        EXPECT_EQ(a.carried_block, 0);
        EXPECT_EQ(a.scratch3, 0.0f);
    }
    EXPECT_EQ(blocks[5].type, BlockType::solid);
}

TEST_F(FrameInterpreter, BoxesMirrorForLeftFacing) {
    // c2 is a hurt box and c3 an attack box; left facing maps x1, x2 to -x2, -x1 and leaves y
    // alone, so (-20, 40) becomes (-40, 20).
    const char* script = "fc c2 xa-20 ya-100 xb40 yb0 c3 xa30 ya-5 xb10 yb-1 fn";
    Actor left = actor_at(0, 0, Facing::left);
    Actor right = actor_at(0, 0, Facing::right);
    run_text(left, script, FramePass::hurt_boxes);
    EXPECT_EQ(listed(hurt_boxes, hurt_box_count), (std::vector<Box>{{-40, -100, 20, 0}}));
    run_text(right, script, FramePass::hurt_boxes);
    EXPECT_EQ(listed(hurt_boxes, hurt_box_count), (std::vector<Box>{{-20, -100, 40, 0}}));
    // Written right to left: stored as written, x1 > x2.
    run_text(right, script, FramePass::attack_boxes);
    EXPECT_EQ(listed(attack_boxes, attack_box_count), (std::vector<Box>{{30, -5, 10, -1}}));
    run_text(left, script, FramePass::attack_boxes);
    // Mirroring (30, 10) gives (-10, -30): negation and swap only, so the box stays right to left.
    EXPECT_EQ(listed(attack_boxes, attack_box_count), (std::vector<Box>{{-10, -5, -30, -1}}));
}

// Each pass rebuilds its own list for one actor, in command order, to
// entries 0..count; the other list is left alone.
TEST_F(FrameInterpreter, BoxListsAreRebuiltPerActor) {
    Actor first = actor_at(0, 0, Facing::right);
    Actor second = actor_at(0, 0, Facing::right);
    // The c3 command in the middle is an attack box, skipped in this pass, so three of the four
    // commands land in the hurt list.
    run_text(first, "fc c2 xa1 ya2 xb3 yb4 c3 xa0 c2 xa5 ya6 xb7 yb8 c2 xa9 ya10 xb11 yb12 fn",
             FramePass::hurt_boxes);
    ASSERT_EQ(hurt_box_count, 3);
    EXPECT_EQ(hurt_boxes.size(), 4u);
    EXPECT_EQ(listed(hurt_boxes, 3), (std::vector<Box>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}));

    run_text(second, "fc c3 xa1 ya1 xb2 yb2 fn", FramePass::attack_boxes);
    EXPECT_EQ(attack_box_count, 1);
    EXPECT_EQ(hurt_box_count, 3);
    EXPECT_EQ(hurt_boxes[3], (Box{9, 10, 11, 12}));

    // The second actor has no c2 command, so the hurt list it rebuilds lists nothing and holds
    // only zero boxes.
    run_text(second, "fc c3 xa1 ya1 xb2 yb2 fn", FramePass::hurt_boxes);
    EXPECT_EQ(hurt_box_count, 0);
    EXPECT_EQ(hurt_boxes.size(), 2u);
    EXPECT_EQ(hurt_boxes[0], Box{});
    EXPECT_EQ(hurt_boxes[1], Box{});
}

TEST_F(FrameInterpreter, OtherPassesChangeNothing) {
    // Fills the hurt list first so the loop can show that no pass value below touches either list.
    run_text(characters[1], "fc c2 xa1 ya2 xb3 yb4 fn", FramePass::hurt_boxes);
    // None of 0, 1.5, 5, 80 and -1 is a pass the interpreter acts on; the actor keeps state 0, vx
    // 3, duration 0 and its ground counter.
    for (float pass : {0.0f, 1.5f, 5.0f, 80.0f, -1.0f}) {
        Actor a = actor_at(10, 20, Facing::left);
        a.vx = 3;
        run_text(a, worked_example, pass);
        EXPECT_EQ(a.state, 0) << pass;
        EXPECT_EQ(a.vx, 3.0);
        EXPECT_EQ(a.frame_duration, 0.0);
        EXPECT_EQ(a.ground_counter, 1);
        EXPECT_EQ(hurt_box_count, 1);
        EXPECT_EQ(hurt_boxes[1], (Box{1, 2, 3, 4}));
        EXPECT_EQ(attack_box_count, 0);
    }
}

}  // namespace
