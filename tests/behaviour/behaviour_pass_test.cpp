// The behaviour pass: the per-actor values each case reads, the phase
// timer, the visit order over the list of the step's start, and the
// command a case queues.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "behaviour/actor_behaviour.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour_fixture.h"

namespace {

// What a case saw when it ran.
struct Seen {
    std::int16_t slot;
    std::int16_t kind;
    float code;
    float band;
    float distance;
    std::int16_t variant;
    std::int16_t timer;
    float queued;
};

std::vector<Seen> seen;

void record(Actor& a) {
    seen.push_back({a.slot, a.kind, position_code, horizontal_band, player_distance_x, step_variant, a.phase_timer,
                    queued_command});
}

KindCase record_every_kind(std::int16_t kind) { return kind == 0 ? nullptr : record; }

const Seen* seen_for(std::int16_t slot) {
    for (const Seen& s : seen) {
        if (s.slot == slot) return &s;
    }
    return nullptr;
}

class BehaviourPassTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        seen.clear();
    }
};

TEST_F(BehaviourPassTest, PerActorValuesAtTheBandEdges) {
    struct Case {
        const char* what;
        double dx, dy;  // actor - player, y down
        float code, band, distance;
    } cases[] = {
        {"level, 50 to the left", -50, 0, 100, 1, 50},
        {"80.5 to the right: a gap", 80.5, 0, 0, 0, 80.5f},
        {"80 to the right", 80, 0, 100, 1, 80},
        {"81 to the right", 81, 0, 200, 2, 81},
        {"240.5 to the left: a gap", -240.5, 100, 0, 0, 240.5f},
        {"241 to the left, lower", -241, 100, -3000, 3, 241},
        {"300 to the left, 250 above", -300, -250, -3, 3, 300},
        {"exactly 200 above", 0, -200, 0, 0, 0},
        {"199.5 above", 0, -199.5, 10, 1, 0},
        {"200 below", 0, 200, 1000, 1, 0},
        {"401 to the right, 201 below", 401, 201, 40000, 4, 401},
        {"401 to the left, 201 below", -401, 201, -40000, 4, 401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        place_player(1000, 500);
        place_character(4, ActorKind::grunt, 1000 + c.dx, 500 + c.dy);
        run_behaviour_pass(record_every_kind);
        const Seen* s = seen_for(4);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->code, c.code);
        EXPECT_EQ(s->band, c.band);
        EXPECT_EQ(s->distance, c.distance);
    }
}

TEST_F(BehaviourPassTest, PositionCodeReadsSinglePrecisionPositionsAndDistanceTheDoubleOnes) {
    // At x = 1000000 a float steps by 0.0625: 1000080.03 reads as 1000080,
    // so dx = 80 (band 1, not the gap), while the distance comes from the
    // double difference 80.03.
    place_player(1000000, 500);
    place_character(4, ActorKind::grunt, 1000080.03, 500);
    run_behaviour_pass(record_every_kind);
    const Seen* s = seen_for(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->code, 100.0f);
    EXPECT_EQ(s->band, 1.0f);
    EXPECT_EQ(s->distance, 80.03f);
}

TEST_F(BehaviourPassTest, AMissingPlayerReadsAsStandingAtTheOrigin) {
    place_character(4, ActorKind::grunt, -50, 0);
    run_behaviour_pass(record_every_kind);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, 100.0f);
    EXPECT_EQ(seen[0].distance, 50.0f);
}

void write_variant(Actor& a) {
    record(a);
    a.variant = 9;
}

TEST_F(BehaviourPassTest, StepVariantIsTheVariantAsTheStepBegan) {
    place_character(4, ActorKind::grunt, 0, 0).variant = -3;
    auto cases = [](std::int16_t) -> KindCase { return write_variant; };
    run_behaviour_pass(cases);
    run_behaviour_pass(cases);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].variant, -3);
    EXPECT_EQ(seen[1].variant, 9);
}

TEST_F(BehaviourPassTest, TheTimerCountsBeforeTheCaseAndWrapsAt16Bits) {
    place_character(4, ActorKind::grunt, 0, 0);
    place_character(5, ActorKind::grunt, 0, 0).phase_timer = 32766;
    run_behaviour_pass(record_every_kind);
    run_behaviour_pass(record_every_kind);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].timer, 1);  // a new actor's first step
    EXPECT_EQ(seen[1].timer, 32767);
    EXPECT_EQ(seen[3].timer, -32768);
}

void restart_at_five(Actor& a) {
    record(a);
    if (a.phase_timer == 5) a.phase_timer = -30;
}

TEST_F(BehaviourPassTest, ATimerSetToMinus30ReadsZeroThirtyStepsLater) {
    place_character(4, ActorKind::grunt, 0, 0).phase_timer = 4;
    auto cases = [](std::int16_t) -> KindCase { return restart_at_five; };
    for (int step = 0; step < 31; ++step) run_behaviour_pass(cases);
    ASSERT_EQ(seen.size(), 31u);
    EXPECT_EQ(seen[0].timer, 5);  // set to -30 here
    EXPECT_EQ(seen[1].timer, -29);
    EXPECT_EQ(seen[30].timer, 0);
}

TEST_F(BehaviourPassTest, KindsWithoutACaseOnlyCount) {
    // The game's own table: static targets and left-pinned pictures have no
    // case.
    for (std::int16_t kind : {ActorKind::static_target, ActorKind::left_pinned}) {
        SCOPED_TRACE(kind);
        Actor& a = place_character(4, kind, 300, 200);
        a.anim = 2;
        a.frame = 3;
        a.vx = 50;
        a.phase = 2;
        a.phase_timer = 7;
        a.variant = 1;
        run_behaviour_pass();
        EXPECT_EQ(a.phase_timer, 8);
        EXPECT_EQ(a.kind, kind);
        EXPECT_EQ(a.anim, 2);
        EXPECT_EQ(a.frame, 3);
        EXPECT_EQ(a.state, ActorState::ready);
        EXPECT_EQ(a.facing, Facing::left);
        EXPECT_EQ(a.x, 300);
        EXPECT_EQ(a.vx, 50);
        EXPECT_EQ(a.phase, 2);
        EXPECT_EQ(a.variant, 1);
    }
}

// Slot 4's case: removes slot 5, puts a prop into listed slot 6 and a new
// character into slot 10, which the step's list does not hold.
void rearrange(Actor& a) {
    record(a);
    characters[5].kind = 0;
    place_character(6, ActorKind::prop, 0, 0);
    place_character(10, ActorKind::grunt, 0, 0);
}

KindCase rearranging_cases(std::int16_t kind) {
    if (kind == ActorKind::hover_attacker) return rearrange;
    return record_every_kind(kind);
}

TEST_F(BehaviourPassTest, TheListOfTheStepStartIsVisitedWhateverCasesChange) {
    place_character(4, ActorKind::hover_attacker, 0, 0);
    place_character(5, ActorKind::grunt, 0, 0).phase_timer = 3;
    place_character(6, ActorKind::grunt, 0, 0);
    run_behaviour_pass(rearranging_cases);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].slot, 4);
    // The removed actor gets its timer step but no case.
    EXPECT_EQ(characters[5].phase_timer, 4);
    // The new occupant of a listed slot is stepped (its timer from 0).
    EXPECT_EQ(seen[1].slot, 6);
    EXPECT_EQ(seen[1].kind, ActorKind::prop);
    EXPECT_EQ(seen[1].timer, 1);
    // The new character waits for the next step's list.
    EXPECT_EQ(characters[10].phase_timer, 0);
}

// Cases that queue commands: kind 4 queues a walk and then a turn, kind 8
// queues attack 1, kind 9 removes itself and queues a turn.
void walk_then_turn(Actor& a) {
    record(a);
    queued_command = ActorCommand::walk;
    queued_command = ActorCommand::turn_around;
}

void attack(Actor& a) {
    record(a);
    queued_command = ActorCommand::attack_1;
}

void remove_and_turn(Actor& a) {
    record(a);
    a.kind = 0;
    queued_command = ActorCommand::turn_around;
}

KindCase commanding_cases(std::int16_t kind) {
    switch (kind) {
    case ActorKind::grunt: return walk_then_turn;
    case ActorKind::hover_attacker: return attack;
    case ActorKind::position_reactor: return remove_and_turn;
    default: return record_every_kind(kind);
    }
}

// An actor with walk 2 and attack 1 = 3, showing animation 1 at frame 3.
Actor& place_commandable(std::int16_t slot, std::int16_t kind, std::int16_t state) {
    Actor& a = place_character(slot, kind, 0, 0, Facing::left);
    a.state = state;
    a.anim_walk = 2;
    a.anim_attack1 = 3;
    a.anim = 1;
    a.frame = 3;
    return a;
}

TEST_F(BehaviourPassTest, TheLastQueuedCommandIsIssuedAfterTheCase) {
    Actor& a = place_commandable(4, ActorKind::grunt, ActorState::ready);
    run_behaviour_pass(commanding_cases);
    EXPECT_EQ(a.facing, Facing::right);  // turned
    EXPECT_EQ(a.anim, 1);                // not walking
    EXPECT_EQ(a.frame, 3);
    EXPECT_EQ(queued_command, 0.0f);
}

TEST_F(BehaviourPassTest, ADroppedCommandIsNotCarriedToTheNextActor) {
    Actor& immune = place_commandable(4, ActorKind::hover_attacker, ActorState::immune);
    place_character(5, ActorKind::prop, 0, 0);
    run_behaviour_pass(commanding_cases);
    EXPECT_EQ(immune.anim, 1);
    EXPECT_EQ(immune.frame, 3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].queued, 0.0f);
}

TEST_F(BehaviourPassTest, AnActorItsCaseRemovedTakesNoCommand) {
    Actor& gone = place_commandable(4, ActorKind::position_reactor, ActorState::ready);
    run_behaviour_pass(commanding_cases);
    EXPECT_EQ(gone.kind, 0);
    EXPECT_EQ(gone.facing, Facing::left);
}

void game_over(Actor& a) {
    record(a);
    queued_command = ActorCommand::turn_around;
    behaviour_pass.end_pass = true;
}

TEST_F(BehaviourPassTest, TheGameOverStepEndsThePassAtOnce) {
    Actor& player = place_player(0, 0);
    Actor& later = place_character(4, ActorKind::grunt, 0, 0);
    later.phase_timer = 7;
    auto cases = [](std::int16_t kind) -> KindCase { return kind == ActorKind::player ? game_over : record; };
    run_behaviour_pass(cases);
    EXPECT_EQ(player.facing, Facing::right);  // its queued turn is dropped
    EXPECT_EQ(later.phase_timer, 7);
    EXPECT_EQ(seen.size(), 1u);
    // The next pass starts afresh.
    run_behaviour_pass(record_every_kind);
    EXPECT_EQ(later.phase_timer, 8);
}

TEST_F(BehaviourPassTest, LogicStepsRunTheGamesPassOncePerStep) {
    place_character(4, ActorKind::static_target, 300, 200);
    run_logic_steps(3);
    EXPECT_EQ(characters[4].phase_timer, 3);
}

}  // namespace
