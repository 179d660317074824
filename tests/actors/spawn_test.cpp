// The actor factory: crowd caps, slot search, the fields every actor gets,
// the per-kind table with its looks, the first animation and last_spawned.
#include "actors/spawn_character.h"

#include <gtest/gtest.h>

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

// Base look of every kind: anim 1, param 0, in the arms menu (scene 0).
TEST_F(Spawn, PerKindTable) {
    struct Row {
        std::int16_t kind, w, h, layer, hp, arm;
        std::array<std::int16_t, 17> ids;  // idle walk settle bump fall hurtF hurtB jump air
                                           // defeat death att1..3 sp1..3
    } rows[] = {
        {1, 50, 100, 2, 3, 0, {1, 2, 16, 16, 4, 7, 8, 4, 4, 10, 10, 5, 6, 0, 16, 17, 0}},
        {2, 0, 0, 0, 0, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
        {3, 20, 20, 3, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}},
        {4, 24, 50, 1, 1, 5, {1, 2, 0, 0, 0, 0, 0, 1000, 1000, 4, 5, 3, 1001, 1001, 1000, 1000, 0}},
        {5, 0, 0, 1, 0, 0, {}},
        {6, 24, 50, -1, 65, 15, {3, 1, 0, 0, 0, 0, 0, 15, 15, 7, 8, 10, 11, 12, 16, 17, 0}},
        {7, 0, 0, 1, 0, 0, {}},
        {8, 80, 50, 1, 15, 11, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 6, 9, 16, 17, 0}},
        {9, 80, 50, 1, 5, 13, {2, 1000, 0, 0, 0, 0, 0, 15, 15, 7, 8, 3, 4, 5, 6, 17, 0}},
        {10, 80, 50, 0, 5, 0, {}},
        {11, 80, 80, 1, 1, 7, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 0, 0, 0, 0, 0}},
        {12, 140, 100, 2, 40, 11, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 0, 0, 0, 0, 0}},
        {13, 40, 40, 1, 1, 19, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 5, 0, 0, 0, 0}},
        {14, 60, 100, 1, 60, 25, {2, 1000, 0, 0, 0, 0, 0, 15, 15, 6, 7, 3, 4, 5, 0, 0, 0}},
        {15, 60, 140, 4, 3, 27, {2, 5, 0, 0, 0, 0, 0, 101, 101, 7, 8, 11, 12, 13, 3, 6, 17}},
        {16, 10, 140, 1, 3, 27, {1, 2, 0, 0, 0, 0, 0, 101, 101, 4, 4, 11, 12, 13, 3, 6, 17}},
        {17, 80, 140, 0, 30, 0, {3, 4, 0, 0, 0, 0, 0, 101, 101, 7, 7, 5, 6, 11, 0, 0, 0}},
        {18, 60, 140, 0, 25, 33, {1, 101, 0, 0, 0, 0, 0, 101, 101, 4, 5, 3, 2, 7, 101, 102, 103}},
        {19, 60, 140, 4, 6, 39, {1, 101, 0, 0, 0, 0, 0, 101, 101, 7, 8, 4, 5, 6, 101, 102, 103}},
        {20, 60, 140, 0, 60, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {21, 80, 80, -1, 70, 35, {1, 2, 0, 0, 0, 0, 0, 15, 15, 8, 9, 3, 4, 0, 5, 6, 7}},
        {22, 90, 150, 1, 70, 41, {1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 2, 6, 10, 16, 17, 0}},
        {23, 120, 140, 2, 200, 54, {1, 2, 0, 0, 7, 13, 13, 11, 12, 14, 15, 3, 5, 9, 4, 8, 10}},
        {24, 20, 140, 1, 1, 45, {1, 2, 0, 0, 0, 0, 0, 0, 0, 6, 7, 3, 4, 5, 0, 0, 0}},
        {25, 200, 200, 0, 50, 48, {1, 2, 0, 0, 0, 0, 0, 0, 0, 4, 5, 3, 0, 0, 0, 0, 0}},
        {26, 200, 200, 0, 80, 50, {1, 2, 0, 0, 0, 0, 0, 0, 0, 4, 5, 3, 0, 0, 0, 0, 0}},
        {27, 60, 100, 0, 3, 52, {1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 2, 3, 0, 0, 0, 0}},
        {28, 0, 0, 1, 0, 0, {}},  // no entry: the creation fields only
        {29, 0, 0, 1, 0, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind);
        characters.fill(Actor{});
        const Actor* a = spawn(r.kind, 1, 0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->width, r.w);
        EXPECT_EQ(a->height, r.h);
        EXPECT_EQ(a->layer, r.layer);
        EXPECT_EQ(a->hp, r.hp);
        EXPECT_EQ(a->max_hp, r.hp);
        EXPECT_EQ(a->arm_id, r.arm);
        std::array<std::int16_t, 17> ids{
            a->anim_idle,     a->anim_walk,      a->anim_settle,   a->anim_head_bump,
            a->anim_fall,     a->anim_hurt_front, a->anim_hurt_back, a->anim_jump,
            a->anim_airborne, a->anim_defeat,    a->anim_death,    a->anim_attack1,
            a->anim_attack2,  a->anim_attack3,   a->anim_special1, a->anim_special2,
            a->anim_special3};
        EXPECT_EQ(ids, r.ids);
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
    anim_script(ActorKind::grunt, 3, 1) = "fd s4 t0.2 a0 fn";
    spawn_character(ActorKind::grunt, 0, 0, 2, 3, 0);
    EXPECT_EQ(characters[last_spawned].state, 4);
    EXPECT_EQ(characters[last_spawned].frame_duration, 0.2);
}

TEST_F(Spawn, ANestedSpawnTakesAHigherSlotAndLastSpawnedNamesTheOuter) {
    anim_script(ActorKind::grunt, 3, 1) = "fd t0.2 fn fc c80 xa0 ya0 xb0 yb0 z1 7 z2 1 z3 0 z4 0 fn";
    spawn_character(ActorKind::grunt, 0, 0, 2, 3, 0);
    EXPECT_EQ(last_spawned, 2);
    EXPECT_EQ(characters[2].kind, ActorKind::grunt);
    EXPECT_EQ(characters[3].kind, ActorKind::prop);
}

TEST_F(Spawn, AFirstFrameThatDespawnsLeavesTheSlotFreeAndLastSpawnedZero) {
    anim_script(ActorKind::grunt, 3, 1) = "fd s10 t0.2 fn";
    last_spawned = 9;
    spawn_character(ActorKind::grunt, 0, 0, 2, 3, 0);
    EXPECT_EQ(characters[2].kind, 0);
    EXPECT_EQ(last_spawned, 0);
}

}  // namespace
