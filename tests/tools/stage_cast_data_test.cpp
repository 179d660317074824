// The stage-1 cast's stand-in animations as the game reads them: every
// animation the cast's behaviour, factory and combat start exists, hands
// over where the play is meant to go, and the frames the behaviour reads
// are there; a formation stands on its stage object, the final boss lies
// down after its defeat, and the mid-stage boss's leap makes it a ground
// fighter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "actors/arms.h"
#include "actors/block.h"
#include "actors/frame_script.h"
#include "actors/spawn_character.h"
#include "behaviour/actor_behaviour.h"
#include "behaviour/projectile_motion.h"
#include "physics/active_lists.h"
#include "physics/block_collision.h"
#include "physics/motion.h"
#include "physics/physics_prestep.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using StageCastData = StartedGame;

const FrameHeader& header(std::int64_t set, std::int64_t anim, std::int64_t frame) {
    return anim_script(set, anim, frame).parsed.header;
}

// The drawn frames of an animation: those before its link, hold or end.
int drawn_frames(std::int64_t set, std::int64_t anim) {
    int f = 1;
    while (f < 100 && !anim_script(set, anim, f).text.empty() && !(f > 1 && header(set, anim, f).a >= 1) &&
           header(set, anim, f).s != 10.0) {
        ++f;
    }
    return f - 1;
}

TEST_F(StageCastData, EveryAnimationTheCastStartsExists) {
    const struct {
        std::int64_t set;
        std::vector<std::int64_t> anims;
    } wanted[] = {
        {2, {12, 20, 21, 22, 30, 35, 36, 37, 38, 46, 47, 54, 55, 56}},
        {3, {2, 6, 8, 12, 16, 18}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {5, {2, 3, 4, 5, 6, 7, 9, 10, 12, 13}},
        {6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {7, {3, 4, 5, 6}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& w : wanted) {
        for (std::int64_t anim : w.anims) {
            EXPECT_FALSE(anim_script(w.set, anim, 1).text.empty()) << w.set << "/" << anim;
        }
    }
}

// The frames the arm behaviour reads: 11..19 of arm 11's attack and
// frame 5 of arm 54's.
TEST_F(StageCastData, ArmAttacksHaveTheFramesTheirRulesRead) {
    EXPECT_GE(drawn_frames(2, 12), 19);
    EXPECT_EQ(drawn_frames(2, 55), 5);
    EXPECT_GE(header(2, 55, 5).t, 0.5);  // the charge holds a while
    EXPECT_EQ(header(2, 20, 4).a, 21);   // arm 19 goes on with 21 / 22
    EXPECT_EQ(header(2, 22, 4).a, 21);
}

TEST_F(StageCastData, AnimationsHandOverWhereThePlayIsMeantToGo) {
    const struct {
        std::int64_t set, anim;
        double first_state;
        std::int16_t link;  // its own number: loops; 0: holds or ends the actor
    } cases[] = {
        // Grunts: the short walks hand back to idle so sentries act again;
        // the runner's run-in floats (no gravity).
        {4, 2, 1, 1}, {4, 8, 1, 6}, {4, 10, 4, 10}, {4, 3, 2, 1}, {4, 7, 2, 6}, {4, 15, 2, 6}, {4, 12, 2, 11},
        // Defeat (knocked down) into death (immune), which ends the actor.
        {4, 4, 8, 5}, {4, 9, 8, 5}, {4, 13, 8, 14}, {6, 7, 8, 8}, {8, 3, 8, 4}, {8, 7, 8, 8}, {9, 7, 8, 8},
        // The reactor's entry hands over to idle.
        {9, 1, 1, 2},
        // The final boss floats; beaten it is immune at once, falls in 13.
        {6, 9, 4, 9}, {6, 10, 4, 9}, {6, 11, 4, 9}, {6, 12, 9, 13}, {6, 13, 9, 13}, {6, 14, 9, 0},
        // Hover attackers float; the flyer's attack returns to flying.
        {8, 1, 4, 1}, {8, 5, 4, 5}, {8, 9, 4, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(header(c.set, c.anim, 1).s, c.first_state) << c.set << "/" << c.anim;
        const int drawn = drawn_frames(c.set, c.anim);
        EXPECT_EQ(header(c.set, c.anim, drawn + 1).a, c.link) << c.set << "/" << c.anim;
    }
    // The leap lasts until the boss has risen and turned.
    double leap = 0.0;
    for (int f = 1; f <= drawn_frames(6, 4); ++f) leap += header(6, 4, f).t;
    EXPECT_GE(leap, 3.0);
    EXPECT_EQ(header(6, 14, 1).t, 5000.0);  // lies down until the stage ends
}

class StageCastPlay : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        camera.left = 500.0f;
        camera.right = 1459.0f;
        camera.top = 100.0f;
        camera.bottom = 639.0f;
        camera.width = 960.0f;
        camera.height = 540.0f;
        // Only a floor from 0 to 3000 with its top at y 700, instead of the
        // title scene's blocks.
        for (Block& block : blocks) block.type = BlockType::free;
        add_block(BlockType::solid, 0.0f, 3000.0f, 700.0f, 760.0f, 700.0f, 760.0f);
    }
    // The moving parts of logic steps, with or without the behaviour.
    static void steps(int n, bool behaviour = true) {
        for (int k = 0; k < n; ++k) {
            game_clock = game_clock + 0.016;
            build_active_lists();
            prestep_actor_physics();
            if (behaviour) update_actor_behaviour();
            update_projectiles();
            move_actors();
            animate_actors();
            collide_actors_with_blocks();
        }
    }
};

// Mode 2: a floating ledge (look 4) with a sentry grunt 200 above it;
// mode 3: a tower (look 2) on the floor with one 500 above. Each grunt
// lands on its object's block (before any sentry walks off it).
TEST_F(StageCastPlay, FormationsStandOnTheirStageObjects) {
    spawn_enemy_group(2.0f, 4.0f, 800.0f, 500.0f);
    const std::int16_t ledge_grunt = last_spawned;
    spawn_enemy_group(3.0f, 4.0f, 1200.0f, 700.0f);
    const std::int16_t tower_grunt = last_spawned;
    steps(120, false);
    for (std::int16_t slot : {ledge_grunt, tower_grunt}) {
        const Actor& grunt = characters[static_cast<std::size_t>(slot)];
        ASSERT_EQ(grunt.kind, ActorKind::grunt) << slot;
        const Actor& object = characters[static_cast<std::size_t>(slot - 1)];
        ASSERT_EQ(object.kind, ActorKind::stage_object) << slot;
        ASSERT_NE(object.carried_block, 0) << slot;
        EXPECT_EQ(grunt.standing_block, object.carried_block) << slot;
    }
    EXPECT_NEAR(characters[static_cast<std::size_t>(ledge_grunt)].y, 380.0, 1.0);  // 120 above 500
    EXPECT_NEAR(characters[static_cast<std::size_t>(tower_grunt)].y, 500.0, 1.0);  // 200 above the floor
}

// Beaten in the air, the final boss falls in 13, immune, and lies down
// (14) once it lands; the stage script then finds it in state 9 on a
// block.
TEST_F(StageCastPlay, FinalBossLiesDownAfterItsDefeat) {
    spawn_character(ActorKind::stage_boss, 900.0f, 400.0f, Facing::left, 9.0f, 3.0f);
    Actor& boss = characters[static_cast<std::size_t>(last_spawned)];
    ASSERT_EQ(boss.anim_defeat, 12);
    boss.phase = 1;
    steps(10);
    boss.hp = 0;
    set_actor_anim(boss, boss.anim_defeat);
    EXPECT_EQ(boss.state, ActorState::immune);
    steps(200);
    EXPECT_EQ(boss.anim, 14);
    EXPECT_EQ(boss.state, ActorState::immune);
    EXPECT_NE(boss.standing_block, 0);
    EXPECT_EQ(boss.kind, ActorKind::stage_boss);
}

// Shown its leap (4) in layer -1, the mid-stage boss rises about 500 px
// above the view, turns to fall, becomes a ground fighter on layer 1 and
// lands on the floor.
TEST_F(StageCastPlay, MidStageBossLeapsIntoAGroundFighter) {
    spawn_character(ActorKind::stage_boss, 900.0f, 690.0f, Facing::left, 3.0f, 1.0f);
    Actor& boss = characters[static_cast<std::size_t>(last_spawned)];
    ASSERT_EQ(boss.layer, -1);
    set_actor_anim(boss, 4.0f);
    double highest = boss.y;
    int steps_taken = 0;
    while (boss.standing_block == 0 || boss.variant == 1) {
        steps(1);
        if (boss.y < highest) highest = boss.y;
        if (++steps_taken > 1000) break;
    }
    EXPECT_EQ(boss.variant, 2);
    EXPECT_EQ(boss.layer, 1);
    EXPECT_LT(highest, 100.0 - 500.0);
    EXPECT_NEAR(boss.y, 700.0, 1.0);
}

// The boomerang arm (id 35) throws (36), goes on empty-handed (37) while
// its boomerang flies linked to it, calls it back (38) and holds it again
// (35) once it is caught.
TEST_F(StageCastPlay, BoomerangArmThrowsAndCatchesItsBoomerang) {
    Actor& arm = characters[2];
    ASSERT_EQ(arm.kind, ActorKind::arm);
    equip_arm(2.0f, 35.0f);
    steps(2);
    EXPECT_EQ(arm.anim, 35);
    set_actor_anim(arm, static_cast<float>(arm.anim_attack1));
    ASSERT_EQ(arm.anim, 36);
    steps(30);
    EXPECT_EQ(arm.anim, 37);
    EXPECT_EQ(arm.anim_attack1, 38);
    const auto shot = static_cast<std::size_t>(arm.scratch1);
    ASSERT_NE(shot, 0u);
    EXPECT_EQ(projectiles[shot].anim, 21);
    EXPECT_EQ(projectiles[shot].scratch1, 2.0f);
    set_actor_anim(arm, static_cast<float>(arm.anim_attack1));
    int steps_taken = 0;
    while (arm.anim != 35 && ++steps_taken < 500) steps(1);
    EXPECT_EQ(arm.anim, 35);
    EXPECT_EQ(projectiles[shot].kind, ActorKind::free);
    EXPECT_EQ(arm.anim_attack1, 36);
}

}  // namespace
