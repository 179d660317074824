// Homing: one search for the nearest hittable character ahead, one aim at
// the centre of its first hurt box, kept for the whole flight; and the
// scatter shot that turns into a homing shot at a random step.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame_scripts.h"
#include "headless.h"
#include "projectile_fixture.h"

namespace {

// Targets show animation 1 of their kind: a 40 x 100 hurt box standing on
// the feet, so the aim point is 50 px above the feet.
constexpr std::int16_t target_anim = 1;

class HomingTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        set_view(0, 0);  // view rows 0..539
        for (std::int16_t kind : {ActorKind::grunt, ActorKind::stage_object, ActorKind::stage_boss, ActorKind::prop,
                                  ActorKind::hover_attacker, ActorKind::band_attacker}) {
            define_frame(kind, target_anim, 1, {.commands = "c2 xa-20 ya-100 xb20 yb0"});
        }
    }

    static Actor& target(std::int16_t slot, double x, double y, std::int16_t kind = ActorKind::grunt) {
        Actor& c = place_character(slot, kind, x, y);
        c.anim = target_anim;
        c.frame = 1;
        c.hp = 3;
        return c;
    }
};

// Aim point 300 px ahead and 100 px above (feet at 350, centre at 300),
// shot below the feet: steps 300/400 x 15 = 11.25 and 100/400 x 15 = 3.75,
// turned up. The target moving away later changes nothing.
TEST_F(HomingTest, AimsOnceAndKeepsTheAim) {
    Actor& c = target(4, 1300, 350);
    Actor& p = fire(ProjectileMotion::homing, Facing::right, 1000, 400);
    run_projectile_steps(1);
    EXPECT_EQ(p.x, 1011.25);
    EXPECT_EQ(p.y, 396.25);
    EXPECT_EQ(p.scratch1, 300.0f) << "the best horizontal distance";
    c.x = 600;
    c.y = 100;
    run_projectile_steps(29);
    EXPECT_EQ(p.x, 1000 + 30 * 11.25);
    EXPECT_EQ(p.y, 400 - 30 * 3.75);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free) << "lifetime 30";
}

// Between the aim point (300) and the feet (400), 30 px below the centre:
// the sign comes from the feet, so the shot goes down. 300/330 x 15 and
// 30/330 x 15.
TEST_F(HomingTest, TheVerticalSignComesFromTheFeet) {
    target(4, 1300, 400);
    Actor& p = fire(ProjectileMotion::homing, Facing::right, 1000, 380);
    run_projectile_steps(1);
    EXPECT_FLOAT_EQ(static_cast<float>(p.x - 1000), 300.0f / 330.0f * 15.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(p.y - 380), 30.0f / 330.0f * 15.0f);
}

// One near character that a single rule rules out, and a fair target
// 500 px ahead: the search must pass over the near one.
TEST_F(HomingTest, OnlyHittableCharactersAheadAreChosen) {
    struct Decoy {
        const char* rule;
        std::int16_t slot;
        std::int16_t kind;
        double x, y;
        void (*spoil)(Actor&);
    };
    const auto none = [](Actor&) {};
    const Decoy decoys[] = {
        {"no hit points", 4, ActorKind::grunt, 1100, 400, [](Actor& c) { c.hp = 0; }},
        {"below the drawn layers", 4, ActorKind::grunt, 1100, 400, [](Actor& c) { c.layer = -1; }},
        {"knocked down", 4, ActorKind::grunt, 1100, 400, [](Actor& c) { c.state = ActorState::knocked_down; }},
        {"no hurt box", 4, ActorKind::grunt, 1100, 400, [](Actor& c) { c.anim = 2; }},
        {"a prop", 4, ActorKind::prop, 1100, 400, none},
        {"a stage object", 4, ActorKind::stage_object, 1100, 400, none},
        {"behind", 4, ActorKind::grunt, 900, 400, none},
        {"level with the shot", 4, ActorKind::grunt, 1000, 400, none},
        {"aim point on the view's top edge", 4, ActorKind::grunt, 1100, 50, none},
        {"aim point on the view's bottom edge", 4, ActorKind::grunt, 1100, 589, none},
        {"slot 3", 3, ActorKind::grunt, 1100, 400, none},
        {"slot 100", 100, ActorKind::grunt, 1100, 400, none},
    };
    for (const Decoy& d : decoys) {
        characters.fill(Actor{});
        projectiles.fill(Actor{});
        d.spoil(target(d.slot, d.x, d.y, d.kind));
        target(50, 1500, 400);
        Actor& p = fire(ProjectileMotion::homing, Facing::right, 1000, 350);
        run_projectile_steps(1);
        EXPECT_EQ(p.scratch1, 500.0f) << d.rule;
        EXPECT_EQ(p.y, 350) << d.rule << ": aimed level at the fair target";
    }
}

// Kinds 6, 8 and up count as well as 4; the nearest wins and a tie keeps
// the lower slot (slot 6 aims down, slot 5 up).
TEST_F(HomingTest, NearestWinsAndTiesKeepTheLowerSlot) {
    target(4, 1600, 400, ActorKind::stage_boss);
    target(6, 1400, 550, ActorKind::band_attacker);
    target(5, 1400, 250, ActorKind::hover_attacker);
    Actor& p = fire(ProjectileMotion::homing, Facing::right, 1000, 300);
    run_projectile_steps(1);
    EXPECT_EQ(p.scratch1, 400.0f);
    EXPECT_LT(p.y, 300) << "aimed at slot 5, 100 px higher";
}

// A shot facing left looks left; 799 px is in range, 800 is not.
TEST_F(HomingTest, SearchRangeIsBelow800Px) {
    target(4, 200, 350);
    Actor& p = fire(ProjectileMotion::homing, Facing::left, 1000, 300);
    run_projectile_steps(1);
    EXPECT_EQ(p.scratch1, 326000.0f) << "800 px away";
    EXPECT_EQ(p.x, 985) << "straight ahead at 15 px";

    projectiles.fill(Actor{});
    target(4, 201, 350);
    Actor& q = fire(ProjectileMotion::homing, Facing::left, 1000, 300);
    run_projectile_steps(1);
    EXPECT_EQ(q.scratch1, 799.0f);
}

// Nothing found: straight at 15 px, and no second search later, however
// near a target comes.
TEST_F(HomingTest, ABlindShotNeverSearchesAgain) {
    Actor& p = fire(ProjectileMotion::homing, Facing::right, 1000, 300);
    run_projectile_steps(1);
    EXPECT_EQ(p.scratch1, 326000.0f);
    target(4, 1200, 500);
    run_projectile_steps(5);
    EXPECT_EQ(p.x, 1000 + 6 * 15);
    EXPECT_EQ(p.y, 300);
}

// A character whose kind has no sprite set is looked up like any other:
// the lookup reports error 9 once and reads the empty script.
TEST_F(HomingTest, AKindWithoutSpriteSetIsNoTarget) {
    Actor& pinned = place_character(4, ActorKind::left_pinned, 1100, 350);
    pinned.hp = 3;
    target(5, 1300, 350);
    Actor& a = fire(ProjectileMotion::homing, Facing::right, 1000, 300);
    Actor& b = fire(ProjectileMotion::homing, Facing::right, 1000, 300);
    run_projectile_steps(1);
    EXPECT_EQ(a.scratch1, 300.0f);
    EXPECT_EQ(b.scratch1, 300.0f);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
}

// Scatter: draws 0.5 and 0.5 give back 20 + 20 = 40 and up 10 - 50 = -40,
// so steps of -2 and -2 until age 27, then 12 forward; from age 31 one
// draw a step turns it into a homing shot on a 5.
TEST_F(HomingTest, ScatterDriftsThenTurnsIntoAHomingShot) {
    Actor& p = fire(-ProjectileMotion::scatter_homing, Facing::left, 1000, 400);
    headless_script_rnd({0.5f, 0.5f});
    run_projectile_steps(30);
    EXPECT_EQ(p.x, 1000 - 27 * 2 + 3 * 12) << "motion and facing turn it twice";
    EXPECT_EQ(p.y, 400 - 30 * 2);
    headless_script_rnd({0.0f, 0.99f, 0.55f});
    run_projectile_steps(3);
    EXPECT_EQ(p.motion, ProjectileMotion::homing) << "positive, whatever the sign was";
    EXPECT_EQ(p.age, -15);
    // The step of the change still moves by its own 12, but the turn after
    // the case reads the new, positive motion: only the facing turns it.
    constexpr double changed_at = 1000 - 27 * 2 + 5 * 12 - 12;
    EXPECT_EQ(p.x, changed_at);
    EXPECT_EQ(p.prev_x, changed_at + 12 + 60) << "young again: the muzzle offset is back";
    EXPECT_EQ(p.scratch1, 0);
    EXPECT_EQ(p.scratch2, 0);
    run_projectile_steps(45);
    EXPECT_EQ(p.scratch1, 326000.0f) << "aimed at once, at nothing";
    EXPECT_EQ(p.x, changed_at - 45 * 15);
    EXPECT_EQ(p.kind, ActorKind::shot);
    run_projectile_steps(1);
    EXPECT_EQ(p.kind, ActorKind::free) << "46 steps after the change";
}

// From age 40 it hangs still; the draws go on until the change.
TEST_F(HomingTest, ScatterHangsStillFromAge40) {
    Actor& p = fire(ProjectileMotion::scatter_homing, Facing::right, 1000, 400);
    headless_script_rnd({0.0f, 0.0f});  // back 20, up -50: steps -1 and -2.5
    run_projectile_steps(30);
    headless_script_rnd(std::vector<float>(10, 0.0f));
    run_projectile_steps(10);
    const double x = p.x, y = p.y;
    EXPECT_EQ(x, 1000 - 27 * 1 + 12 * 12) << "ages 28..39 forward, 40 still";
    EXPECT_EQ(y, 400 - 39 * 2.5);
    headless_script_rnd({0.1f, 0.2f});
    run_projectile_steps(2);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

}  // namespace
