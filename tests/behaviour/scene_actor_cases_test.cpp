// Arm actors, props, the scene panel, its overlay and the banner.
#include <gtest/gtest.h>

#include "behaviour/stage_cast_fixture.h"

namespace {

class ArmActorCase : public StageCastTest {
protected:
    Actor& arm(std::int16_t anim, std::int16_t frame = 1) {
        Actor& a = put(2, ActorKind::arm, 480.0, 400.0, Facing::right, anim);
        a.frame = frame;
        return a;
    }
};

// Arm 11's attack pushes the player backward at 200 px/s through frames
// 11..19 only: backward is -200 facing right, +200 facing left.
TEST_F(ArmActorCase, RecoilPushesThePlayerBackInFramesElevenToNineteen) {
    const struct {
        std::int16_t frame;
        std::int16_t facing;
        double vx;
    } cases[] = {
        {10, Facing::right, 0.0}, {11, Facing::right, -200.0}, {15, Facing::left, 200.0},
        {19, Facing::right, -200.0}, {20, Facing::left, 0.0},
    };
    for (const auto& c : cases) {
        Actor& p = player_at(480.0, 400.0, c.facing);
        p.vx = 0.0;
        arm(12, c.frame);
        pass();
        EXPECT_EQ(p.vx, c.vx) << "frame " << c.frame;
    }
}

TEST_F(ArmActorCase, RecoilFlinchesThePlayerOnceWhileFrameElevenShows) {
    Actor& p = characters[1];
    arm(12, 11);
    pass();
    ASSERT_EQ(p.anim, 7);
    p.frame = 2;  // the flinch has moved on: not started again
    passes(3);
    EXPECT_EQ(p.anim, 7);
    EXPECT_EQ(p.frame, 2);
    p.anim = 1;
    arm(12, 12);  // past frame 11: no flinch
    pass();
    EXPECT_EQ(p.anim, 1);
}

// Arm 29's attack launches the player in its first frame: 1200 px/s
// forward, 200 px/s up, off the ground; once per attack.
TEST_F(ArmActorCase, LaunchStartsAnimationNineAndThrowsThePlayer) {
    Actor& p = player_at(480.0, 400.0, Facing::left);
    p.ground_counter = 3;
    arm(30, 1);
    pass();
    EXPECT_EQ(p.anim, 9);
    EXPECT_EQ(p.vx, -1200.0);
    EXPECT_EQ(p.vy, -200.0);
    EXPECT_EQ(p.ground_counter, 0);

    p.vx = 0.0;  // already launched: nothing more
    pass();
    EXPECT_EQ(p.vx, 0.0);
    p.anim = 1;
    arm(30, 2);
    pass();
    EXPECT_EQ(p.anim, 1);
    EXPECT_EQ(p.vx, 0.0);
}

// Rest and attack slots and power the arm takes from the animation it
// shows.
TEST_F(ArmActorCase, RestAndAttackSlotsFollowTheAnimationShown) {
    const struct {
        std::int16_t anim, frame;
        std::int16_t idle, attack, power;
    } cases[] = {
        {21, 1, 21, 22, 1}, {22, 3, 21, 22, 1},
        // Arm 45 alternates: after 46 comes 47, after 47 comes 46.
        {46, 1, 45, 47, 3}, {47, 2, 45, 46, 3},
        // Arm 54 holds its charge at frame 5 of 55 only.
        {54, 1, 54, 55, 3}, {55, 4, 54, 55, 3}, {55, 5, 55, 56, 3}, {56, 5, 54, 55, 3},
        // No rule: nothing changes.
        {2, 1, 45, 46, 3}, {31, 1, 45, 46, 3},
    };
    for (const auto& c : cases) {
        Actor& a = arm(c.anim, c.frame);
        a.anim_idle = 45;
        a.anim_attack1 = 46;
        a.power = 3;
        pass();
        EXPECT_EQ(a.anim_idle, c.idle) << c.anim << "/" << c.frame;
        EXPECT_EQ(a.anim_attack1, c.attack) << c.anim << "/" << c.frame;
        EXPECT_EQ(a.power, c.power) << c.anim << "/" << c.frame;
    }
}

TEST_F(ArmActorCase, BoomerangArmHoldsThrowsAndTakesItBack) {
    Actor& a = arm(35);
    a.scratch1 = 7.0f;
    pass();
    EXPECT_EQ(a.scratch1, 0.0f);

    a.anim = 36;
    pass();
    EXPECT_EQ(a.anim_idle, 37);
    EXPECT_EQ(a.anim_attack1, 38);

    // Still flying in 21 and linked back to this arm: nothing changes.
    Actor& shot = projectiles[4];
    shot.kind = ActorKind::shot;
    shot.anim = 21;
    shot.scratch1 = 2.0f;
    a.anim = 38;
    a.scratch1 = 4.0f;
    pass();
    EXPECT_EQ(a.anim, 38);
    EXPECT_EQ(a.anim_attack1, 38);

    shot.kind = 0;  // gone: back in hand at the next step
    pass();
    EXPECT_EQ(a.anim, 35);
    EXPECT_EQ(a.anim_idle, 35);
    EXPECT_EQ(a.anim_attack1, 36);
}

TEST_F(ArmActorCase, BoomerangIsBackWhenItsProjectileChangedOrLinksElsewhere) {
    Actor& shot = projectiles[4];
    const struct {
        std::int16_t shot_anim;
        float shot_link;
        float arm_link;
        bool back;
    } cases[] = {
        {21, 2.0f, 4.0f, false},
        {5, 2.0f, 4.0f, true},   // turned into its impact
        {21, 3.0f, 4.0f, true},  // linked to the other arm
        {21, 2.0f, 0.0f, true},  // no link: slot 0 is empty
    };
    for (const auto& c : cases) {
        shot.kind = ActorKind::shot;
        shot.anim = c.shot_anim;
        shot.scratch1 = c.shot_link;
        Actor& a = arm(37);
        a.scratch1 = c.arm_link;
        pass();
        EXPECT_EQ(a.anim == 35, c.back) << c.shot_anim << " " << c.shot_link << " " << c.arm_link;
    }
}

class PropCase : public StageCastTest {};

// A walker at the view edge it walks to turns (through the queued
// command) and becomes a walker in 5; this step's velocity still points
// at the edge.
TEST_F(PropCase, WalkerTurnsAtTheViewEdge) {
    Actor& w = put(4, ActorKind::prop, 959.0, 339.0, Facing::right, 6);
    w.scratch1 = 700.0f;
    pass();
    EXPECT_EQ(w.facing, Facing::left);
    EXPECT_EQ(w.anim, 5);
    EXPECT_EQ(w.vx, 700.0);
    EXPECT_EQ(w.layer, 5);
    pass();
    EXPECT_EQ(w.vx, -700.0);
    EXPECT_EQ(w.facing, Facing::left);
}

TEST_F(PropCase, WalkerSpeedKeepsItsSignAndTurnsOnlyAtTheEdgeItFaces) {
    Actor& w = put(4, ActorKind::prop, 0.0, 339.0, Facing::right, 5);
    w.scratch1 = 700.0f;
    pass();  // at the left edge but walking right: no turn
    EXPECT_EQ(w.facing, Facing::right);
    EXPECT_EQ(w.vx, 700.0);
    w.facing = Facing::left;
    w.x = 300.0;
    pass();
    EXPECT_EQ(w.vx, -700.0);
    EXPECT_EQ(w.scratch1, 700.0f);
    EXPECT_EQ(w.facing, Facing::left);
    w.x = 0.0;
    pass();
    EXPECT_EQ(w.facing, Facing::right);
}

// Pinned pictures sit at the bottom centre of the view, 2 px up; from
// animation 13 on in layer 5. Only x, y and the layer change.
TEST_F(PropCase, PinnedPicturesFollowTheView) {
    view_at(3000.0f, 260.0f);
    const struct {
        std::int16_t anim;
        std::int16_t layer;
    } cases[] = {{10, 2}, {12, 2}, {13, 5}, {14, 5}, {15, 5}, {31, 5}, {35, 5}};
    for (const auto& c : cases) {
        Actor& p = put(4, ActorKind::prop, 10.0, 20.0, Facing::right, c.anim);
        p.layer = 2;
        p.vx = 33.0;
        pass();
        EXPECT_EQ(p.x, 3480.0) << c.anim;
        EXPECT_EQ(p.y, 797.0) << c.anim;
        EXPECT_EQ(p.layer, c.layer) << c.anim;
        EXPECT_EQ(p.prev_x, 10.0) << c.anim;
        EXPECT_EQ(p.vx, 33.0) << c.anim;
    }
}

TEST_F(PropCase, MenuCursorsGoBehindFromSceneStepTwo) {
    Actor& cursor = put(4, ActorKind::prop, 100.0, 200.0, Facing::right, 20);
    for (std::uint8_t step : {0, 1, 2, 3}) {
        scene_state.step = step;
        pass();
        EXPECT_EQ(cursor.layer, step >= 2 ? 1 : 5) << int{step};
        EXPECT_EQ(cursor.x, 100.0);
    }
}

TEST_F(PropCase, OtherPropsAreLeftAlone) {
    for (std::int16_t anim : {3, 4, 7, 8, 9, 30, 36}) {
        Actor& p = put(4, ActorKind::prop, 100.0, 200.0, Facing::right, anim);
        p.layer = 2;
        p.scratch1 = 500.0f;
        pass();
        EXPECT_EQ(p.x, 100.0) << anim;
        EXPECT_EQ(p.layer, 2) << anim;
        EXPECT_EQ(p.vx, 0.0) << anim;
    }
}

class PinnedSceneActor : public StageCastTest {};

TEST_F(PinnedSceneActor, ScenePanelMovesOnFromFourAfterOneHundredTwentySteps) {
    view_at(1000.0f, 100.0f);
    Actor& panel = put(5, ActorKind::scene_panel, 0.0, 0.0, Facing::right, 4);
    panel.anim_steps = 120;
    pass();
    EXPECT_EQ(panel.anim, 4);
    EXPECT_EQ(panel.x, 1480.0);
    EXPECT_EQ(panel.y, 639.0);
    EXPECT_EQ(panel.layer, 4);
    panel.anim_steps = 121;
    pass();
    EXPECT_EQ(panel.anim, 5);
}

// Banner: view left 3000, bottom 800 -> (3480, 620), layer 4.
TEST_F(PinnedSceneActor, BannerSitsAboveTheBottomCentre) {
    view_at(3000.0f, 261.0f);
    Actor& banner = put(5, ActorKind::banner, 0.0, 0.0, Facing::right, 1);
    pass();
    EXPECT_EQ(banner.x, 3480.0);
    EXPECT_EQ(banner.y, 620.0);
    EXPECT_EQ(banner.layer, 4);
}

TEST_F(PinnedSceneActor, OverlayFollowsThePanelGroups) {
    const struct {
        std::int16_t panel_anim;
        std::int16_t overlay_anim;  // the overlay starts in 9
    } cases[] = {
        {1, 1}, {43, 1}, {48, 1}, {69, 1}, {2, 2}, {4, 2}, {24, 2}, {70, 2},
        {7, 3}, {25, 3}, {71, 3}, {72, 3}, {49, 9}, {9, 9}, {73, 9},
    };
    for (const auto& c : cases) {
        Actor& overlay = put(4, ActorKind::panel_overlay, 0.0, 0.0, Facing::right, 9);
        put(6, ActorKind::scene_panel, 0.0, 0.0, Facing::right, c.panel_anim);
        pass();
        EXPECT_EQ(overlay.scratch1, 6.0f);
        EXPECT_EQ(overlay.anim, c.overlay_anim) << "panel " << c.panel_anim;
        EXPECT_EQ(overlay.y, 537.0);
        EXPECT_EQ(overlay.layer, 3);
    }
}

// Without a panel the overlay keeps its animation and looks again in the
// next step; once linked it follows that slot, whatever holds it.
TEST_F(PinnedSceneActor, OverlayLinksOnceAPanelExists) {
    Actor& overlay = put(4, ActorKind::panel_overlay, 0.0, 0.0, Facing::right, 9);
    pass();
    EXPECT_EQ(overlay.scratch1, 0.0f);
    EXPECT_EQ(overlay.anim, 9);
    put(8, ActorKind::scene_panel, 0.0, 0.0, Facing::right, 3);
    pass();
    EXPECT_EQ(overlay.scratch1, 8.0f);
    EXPECT_EQ(overlay.anim, 2);
    put(5, ActorKind::scene_panel, 0.0, 0.0, Facing::right, 7);
    put(8, ActorKind::grunt, 0.0, 0.0, Facing::right, 1);
    pass();
    EXPECT_EQ(overlay.scratch1, 8.0f);
    EXPECT_EQ(overlay.anim, 1);
}

}  // namespace
