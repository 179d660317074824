// The actor factory: crowd caps, slot search, the fields every actor gets,
// the per-kind table with its looks, the first animation and last_spawned.
#include "actors/spawn_character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "actor_fixture.h"

namespace {

class Spawn : public testing::Test {
protected:
    void SetUp() override {
        reset_world();
        game_clock = 10.0;
        view_size.width = 960;
        view_size.height = 540;
    }

    static void occupy(std::int16_t first, std::int16_t last) {
        for (std::int16_t k = first; k <= last; ++k) {
            characters[k].kind = ActorKind::prop;
            characters[k].slot = k;
        }
    }

    // The record a request made, or nullptr when nothing was created.
    static const Actor* spawn(std::int16_t kind, float anim, float param = 0) {
        last_spawned = -1;
        spawn_character(kind, 100, 200, Facing::right, anim, param);
        return last_spawned == -1 ? nullptr : &characters[last_spawned];
    }
};

TEST_F(Spawn, CrowdCapsFollowTheCountOfTheStepStart) {
    struct Case {
        std::int16_t count, kind;
        float anim;
        bool created;
    } cases[] = {
        {71, ActorKind::grunt, 1, false},
        {71, ActorKind::dodger, 1, false},
        {71, ActorKind::closing_attacker, 1, false},
        {71, ActorKind::timed_attacker, 1, false},
        {71, ActorKind::hover_attacker, 5, false},
        {71, ActorKind::hover_attacker, 4, true},
        {71, ActorKind::stage_boss, 1, true},
        {71, ActorKind::shot, 1, true},
        {70, ActorKind::grunt, 1, true},
        {91, ActorKind::shot, 1, false},
        {91, ActorKind::prop, 6, false},
        {91, ActorKind::prop, 6.99f, false},
        {91, ActorKind::prop, 7, true},
        {90, ActorKind::prop, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " kind " << c.kind << " anim "
                                        << c.anim);
        characters.fill(Actor{});
        active_character_count = c.count;
        EXPECT_EQ(spawn(c.kind, c.anim) != nullptr, c.created);
    }
}

TEST_F(Spawn, CreationsWithinAStepDoNotRaiseTheCount) {
    active_character_count = 70;
    for (int i = 0; i < 30; ++i) ASSERT_NE(spawn(ActorKind::grunt, 1), nullptr);
    EXPECT_EQ(last_spawned, 31);
}

TEST_F(Spawn, ARefusalOrAFullPoolChangesNothing) {
    occupy(2, 100);
    last_spawned = 42;
    spawn_character(ActorKind::static_target, 1, 2, 2, 1, 0);
    EXPECT_EQ(last_spawned, 42);
    characters[50].kind = 0;
    active_character_count = 80;
    spawn_character(ActorKind::grunt, 1, 2, 2, 1, 0);
    EXPECT_EQ(last_spawned, 42);
    EXPECT_EQ(characters[50].kind, 0);
}

TEST_F(Spawn, ThePlayerReplacesSlotOneAndOthersTakeTheFirstFreeSlotFromTwo) {
    occupy(2, 3);
    occupy(5, 5);
    characters[1].kind = ActorKind::player;
    characters[1].hp = 1;
    characters[1].scratch1 = 9;
    characters[1].x = 777;
    EXPECT_EQ(spawn(ActorKind::player, 1)->slot, 1);
    EXPECT_EQ(characters[1].hp, 3);
    EXPECT_EQ(characters[1].scratch1, 0);  // a freshly cleared record
    EXPECT_EQ(characters[1].x, 100);
    EXPECT_EQ(characters[2].kind, ActorKind::prop);

    EXPECT_EQ(spawn(ActorKind::grunt, 1)->slot, 4);
    EXPECT_EQ(spawn(ActorKind::grunt, 1)->slot, 6);
    characters[1].kind = 0;
    EXPECT_EQ(spawn(ActorKind::grunt, 1)->slot, 7);  // slot 1 is never searched

    occupy(2, 100);
    EXPECT_EQ(spawn(ActorKind::grunt, 1), nullptr);
    EXPECT_NE(spawn(ActorKind::player, 1), nullptr);
}

TEST_F(Spawn, EveryActorGetsTheCreationFieldsOnAClearedRecord) {
    characters[2].scratch2 = 5;
    characters[2].vx = 40;
    characters[2].carried_block = 7;
    spawn_character(ActorKind::grunt, 100.5f, 200.25f, 2.5f, 2, 1.5f);
    const Actor& a = characters[2];
    EXPECT_EQ(last_spawned, 2);
    EXPECT_EQ(a.slot, 2);
    EXPECT_EQ(a.kind, ActorKind::grunt);
    EXPECT_EQ(a.x, 100.5);
    EXPECT_EQ(a.prev_x, 100.5);
    EXPECT_EQ(a.y, 200.25);
    EXPECT_EQ(a.prev_y, 200.25);
    EXPECT_EQ(a.facing, 2);   // 2.5 rounds to even
    EXPECT_EQ(a.variant, 2);  // 1.5 rounds to even
    EXPECT_EQ(a.anim, 2);
    EXPECT_EQ(a.frame, 1);
    EXPECT_EQ(a.frame_start, 10.0);
    EXPECT_EQ(a.anim_start, 0.0);  // the number was already in place
    EXPECT_EQ(a.power, 1);
    EXPECT_EQ(a.hp, 1);
    EXPECT_EQ(a.max_hp, 1);
    EXPECT_EQ(a.scratch2, 0);
    EXPECT_EQ(a.vx, 0);
    EXPECT_EQ(a.carried_block, 0);
}

// The player's values that other rules name: player control starts idle 1,
// walk 2, jump 4 and the body attacks 5 and 6; the camera and collision
// work with its 50 x 100 box; a run starts with 3 hit points.
TEST_F(Spawn, ThePlayerHasTheValuesThatControlAndCameraUse) {
    const Actor* p = spawn(ActorKind::player, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 50);
    EXPECT_EQ(p->height, 100);
    EXPECT_EQ(p->hp, 3);
    EXPECT_EQ(p->anim_idle, 1);
    EXPECT_EQ(p->anim_walk, 2);
    EXPECT_EQ(p->anim_jump, 4);
    EXPECT_EQ(p->anim_attack1, 5);
    EXPECT_EQ(p->anim_attack2, 6);
}

// Kinds without an entry (28, 29 and every unlisted value) keep the
// creation fields alone: layer 1, a zero box, no hit points, no animation
// ids, no arm.
TEST_F(Spawn, KindsWithoutAnEntryKeepTheCreationFieldsOnly) {
    for (std::int16_t kind : {28, 29, 30, 32, 34}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        characters.fill(Actor{});
        const Actor* a = spawn(kind, 1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->layer, 1);
        EXPECT_EQ(a->width, 0);
        EXPECT_EQ(a->height, 0);
        EXPECT_EQ(a->hp, 0);
        EXPECT_EQ(a->arm_id, 0);
        EXPECT_EQ(a->anim_idle, 0);
        EXPECT_EQ(a->anim_defeat, 0);
        EXPECT_EQ(a->anim_attack1, 0);
    }
}

// What the player takes from a defeated enemy must be an arm: every kind's
// arm id, in its base look, is 0 or one of the 25 ids of the arm table
// (types 1..10 at 1, 3 .. 19; 11..17 at 23 .. 35; 18..21 at 39 .. 45;
// 22..25 at 48 .. 54). Every kind starts with full hit points.
TEST_F(Spawn, EveryKindHandsOverARealArmAndStartsAtFullHitPoints) {
    constexpr std::array<std::int16_t, 25> arm_ids{1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 23, 25, 27,
                                                   29, 31, 33, 35, 39, 41, 43, 45, 48, 50, 52, 54};
    for (std::int16_t kind = 1; kind <= 33; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        characters.fill(Actor{});
        const Actor* a = spawn(kind, 1);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->arm_id == 0 || std::find(arm_ids.begin(), arm_ids.end(), a->arm_id) != arm_ids.end())
            << a->arm_id;
        EXPECT_EQ(a->max_hp, a->hp);
    }
}

// Looks chosen by anim and param; `any` marks a field the case does not check.
constexpr std::int16_t any = -999;

TEST_F(Spawn, LooksByAnimAndParam) {
    struct Case {
        std::int16_t kind;
        float anim, param;
        std::int16_t layer, hp, w, idle, defeat, death, arm;
    } cases[] = {
        {3, 9, 0, 3, any, any, any, 12, any, any},
        {3, 18, 0, 3, any, any, any, 18, any, any},
        {4, 9.5f, 0, 1, 1, 24, 6, 9, 5, 7},      // 6 <= anim < 10
        {4, 10, 0, 4, 1, 24, 11, 13, 14, 9},     // 10 <= anim < 15
        {4, 15, 0, 1, 1, 24, 1, 4, 5, 5},        // base look
        {5, 2, 0, 1, 5, 160, any, 3, any, any},
        {5, 9, 0, 2, 20, 190, any, 10, any, any},
        {5, 12, 0, 1, 0, 0, any, 0, any, any},      // no look: nothing
        {5, 20, 0, 1, 0, 0, any, 0, 0, any},
        {5, 25, 0, 0, 0, 0, any, 0, any, any},      // only layer 0
        {5, 13, 0, -1, 0, 0, any, any, any, any},
        {5, 14, 0, 0, 30, 190, any, 15, any, any},
        {5, 18, 0, 0, 0, 0, any, 0, 20, any},
        {6, 1, 3, 1, 100, 24, 9, 12, 8, 15},
        {7, 1, 2, 3, 0, 0, 0, any, any, any},
        {7, 1, -1, 0, any, any, any, any, any, any},
        {7, 1, 4.5f, 6, any, any, any, any, any, any},  // 5.5 rounds to 6: not drawn
        {8, 5, 0, 4, 2, 80, 1, 7, 8, 13},
        {11, 11, 0, 1, 1, 80, 5, 10, 11, 17},
        {11, 4, 0, 1, 1, 80, 1, 3, 4, 7},
        {14, 1, 1, any, 60, any, 2, any, any, 23},
        {15, 1, 2, 4, 3, 60, 4, 9, 10, 29},
        {15, 1, 3, 4, 3, 60, 4, 9, 10, 29},
        {15, 1, 1.9f, 4, 3, 60, 2, 7, 8, 27},
        {17, 8, 0, 0, 30, 80, 10, 12, 12, any},
        {18, 1, 2, 0, 40, 60, 6, 8, 9, 31},
        {22, 1, 2, 1, 70, 90, 5, 7, 8, 43},
        {22, 1, 3, 1, 25, 90, 9, 11, 4, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " anim " << c.anim << " param "
                                        << c.param);
        characters.fill(Actor{});
        const Actor* a = spawn(c.kind, c.anim, c.param);
        ASSERT_NE(a, nullptr);
        auto check = [](std::int16_t got, std::int16_t want) {
            if (want != any) {
                EXPECT_EQ(got, want);
            }
        };
        check(a->layer, c.layer);
        check(a->hp, c.hp);
        check(a->width, c.w);
        check(a->anim_idle, c.idle);
        check(a->anim_defeat, c.defeat);
        check(a->anim_death, c.death);
        check(a->arm_id, c.arm);
    }
}

TEST_F(Spawn, ArmAndTargetIdsComeFromTheRequestedAnimation) {
    const Actor* arm = spawn(ActorKind::arm, 2.5f);  // 2.5 -> 2, 3.5 -> 4
    EXPECT_EQ(arm->anim_idle, 2);
    EXPECT_EQ(arm->anim_attack1, 4);
    const Actor* target = spawn(ActorKind::static_target, 7);
    EXPECT_EQ(target->anim_idle, 7);
    EXPECT_EQ(target->anim_defeat, 8);
}

TEST_F(Spawn, LooksByScene) {
    occupy(2, 3);
    characters[2].anim = 23;  // the arm actor's current animation
    struct Case {
        float scene;
        std::int16_t saved_boss_hp;
        std::int16_t idle, att1, sp2, arm;
    } cases[] = {
        {5.1f, 0, 1, 2, 8, 5},
        {5.2f, 0, 16, 17, 26, 17},
        {5.3f, 0, 39, 40, 48, 39},
        {5.4f, 1, 65, 66, 72, 23},
        {5.4f, 2, 60, 61, 64, 0},
        {100, 0, 0, 0, 0, 0},   // gallery: no look
        {10.1f, 0, 0, 0, 0, 0},  // game-over panel
        {5, 0, 0, 0, 0, 0},     // only the exact stage-clear ids
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene);
        scene_state.scene_id = c.scene;
        scene_state.saved_boss_hp = c.saved_boss_hp;
        characters[4].kind = 0;
        const Actor* a = spawn(ActorKind::scene_panel, 1);
        ASSERT_EQ(a->slot, 4);
        EXPECT_EQ(a->anim_idle, c.idle);
        EXPECT_EQ(a->anim_attack1, c.att1);
        EXPECT_EQ(a->anim_special2, c.sp2);
        EXPECT_EQ(a->arm_id, c.arm);
        EXPECT_EQ(a->anim_defeat, c.idle == 0 ? 0 : 7);
    }

    scene_state.scene_id = 1;
    EXPECT_EQ(spawn(ActorKind::position_reactor, 1)->layer, 0);
    scene_state.scene_id = 2;
    const Actor* swooper = spawn(ActorKind::swooper, 1, 2);  // both looks apply
    EXPECT_EQ(swooper->layer, 0);
    EXPECT_EQ(swooper->hp, 20);
    EXPECT_EQ(swooper->anim_idle, 4);
}

// left_pinned has no sprite set, so starting its first animation reports
// error 9 (the lookup's own rule); the factory's values still stand.
TEST_F(Spawn, LeftPinnedStandsAtTheViewsLeftAndBottom) {
    camera.left = 1000;
    camera.bottom = 799;
    spawn_character(ActorKind::left_pinned, 5, 6, 2, 5, 0);
    const Actor& a = characters[last_spawned];
    EXPECT_EQ(a.kind, ActorKind::left_pinned);
    EXPECT_EQ(a.x, 1240);
    EXPECT_EQ(a.y, 799);
    EXPECT_EQ(a.prev_x, 5);
    EXPECT_EQ(a.prev_y, 6);
    EXPECT_EQ(a.layer, 3);
    EXPECT_EQ(a.anim_idle, 5);
}

TEST_F(Spawn, TheFirstFrameTakesEffectAtOnce) {
    set_anim_script(ActorKind::grunt, 3, 1, "fd s4 t0.2 a0 fn");
    spawn_character(ActorKind::grunt, 0, 0, 2, 3, 0);
    EXPECT_EQ(characters[last_spawned].state, 4);
    EXPECT_EQ(characters[last_spawned].frame_duration, 0.2);
}

TEST_F(Spawn, ANestedSpawnTakesAHigherSlotAndLastSpawnedNamesTheOuter) {
    set_anim_script(ActorKind::grunt, 3, 1, "fd t0.2 fn fc c80 xa0 ya0 xb0 yb0 z1 7 z2 1 z3 0 z4 0 fn");
    spawn_character(ActorKind::grunt, 0, 0, 2, 3, 0);
    EXPECT_EQ(last_spawned, 2);
    EXPECT_EQ(characters[2].kind, ActorKind::grunt);
    EXPECT_EQ(characters[3].kind, ActorKind::prop);
}

TEST_F(Spawn, AFirstFrameThatDespawnsLeavesTheSlotFreeAndLastSpawnedZero) {
    set_anim_script(ActorKind::grunt, 3, 1, "fd s10 t0.2 fn");
    last_spawned = 9;
    spawn_character(ActorKind::grunt, 0, 0, 2, 3, 0);
    EXPECT_EQ(characters[2].kind, 0);
    EXPECT_EQ(last_spawned, 0);
}

}  // namespace
