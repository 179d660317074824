// The stage-1 block on a loaded stage with a prepared view: the camera
// orders of each step, the spawns and their timers, the reactor waves and
// the arena, the two bosses' slots and the switch to the stage clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/spawn_character.h"
#include "headless.h"
#include "scenes/load_scene.h"
#include "scenes/scene_director.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

struct Seen {
    std::int16_t kind;
    double x, y;
    std::int16_t facing;
    std::int16_t anim;
    std::int16_t variant;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "kind " << s.kind << " at (" << s.x << ", " << s.y << ") facing " << s.facing << " anim " << s.anim
               << " variant " << s.variant;
}

class StageOne : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        load_scene(1);
    }

    // The view with its right edge at `right` (960 wide, top 260).
    static void view_at(float right) {
        camera.right = right;
        camera.left = right - 959;
    }

    // One director call that sees step timer `timer`; the characters it
    // created, in slot order.
    static std::vector<Seen> call_at(std::int32_t timer) {
        std::vector<bool> was_used(characters.size());
        for (std::size_t n = 0; n < characters.size(); ++n) was_used[n] = characters[n].kind != 0;
        scene_state.step_timer = timer - 1;
        run_scene_script();
        std::vector<Seen> made;
        for (std::size_t n = 0; n < characters.size(); ++n) {
            const Actor& a = characters[n];
            if (a.kind != 0 && !was_used[n]) made.push_back({a.kind, a.x, a.y, a.facing, a.anim, a.variant});
        }
        return made;
    }

    // A stage boss standing in for either boss, in a slot of its own.
    static std::int16_t place_boss(double x, std::int16_t anim) {
        spawn_character(ActorKind::stage_boss, static_cast<float>(x), 500, Facing::right, anim, 1);
        return last_spawned;
    }
};

constexpr std::int16_t l = Facing::left;
constexpr std::int16_t r = Facing::right;

// Step 0 -------------------------------------------------------------------

// The first call after the load (timer 0, view right 959) sends a grunt in
// from the right at once; the fixed cast follows at timer 1.
TEST_F(StageOne, OpeningSpawnsAGruntAtOnceThenItsCast) {
    const std::vector<Seen> first = call_at(0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, ActorKind::grunt);
    EXPECT_EQ(first[0].x, 959.0 + 100);
    EXPECT_EQ(first[0].y, 799.0 - 200);
    EXPECT_EQ(first[0].facing, l);

    const std::vector<Seen> cast = call_at(1);
    const std::vector<Seen> wanted = {
        {ActorKind::hover_attacker, 2610, 0, l, 1, 1},
        {ActorKind::grunt, 1000, 450, r, 6, 2},
        {ActorKind::grunt, 1600, 450, r, 6, 2},
        {ActorKind::grunt, 2200, 450, r, 6, 2},
    };
    EXPECT_EQ(cast, wanted);
    EXPECT_TRUE(headless_error_boxes().empty());
}

// A grunt from the right every 150 steps while the view's right edge is
// short of 2400 (no mid-stage boss is due while it is at 2200 or less).
TEST_F(StageOne, OpeningGruntsComeEvery150StepsBefore2400) {
    scene_state.script_var1 = 50;  // stands for a boss already made
    const struct {
        std::int32_t timer;
        float right;
        bool grunt;
    } cases[] = {{150, 2000, true}, {300, 2399.5f, true}, {450, 2400, false}, {151, 2000, false}, {600, 959, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.timer) + " at " + std::to_string(c.right));
        view_at(c.right);
        const std::vector<Seen> made = call_at(c.timer);
        ASSERT_EQ(made.size(), c.grunt ? 1u : 0u);
        if (c.grunt) {
            EXPECT_EQ(made[0].x, static_cast<double>(c.right + 100.0f));
        }
    }
}

// Led from the player until the right edge passes 2400, then held on the
// opening area with the player confined.
TEST_F(StageOne, OpeningCameraHoldsPast2400) {
    characters[1].x = 1800;
    view_at(2400);  // left 1441
    call_at(5);
    // From the player: the confinement raised to the view's left edge, the
    // target the player's x - 300 (1500, more than 1441).
    EXPECT_EQ(camera.pan_mode, 1);
    EXPECT_EQ(camera.pan_x, 1500);
    EXPECT_EQ(camera.pan_y, 259);
    EXPECT_EQ(camera.pan_speed, 8.0f);
    EXPECT_EQ(camera.player_min_x, 1441);

    view_at(2400.5f);
    call_at(6);
    EXPECT_EQ(camera.pan_mode, 1);
    EXPECT_EQ(camera.pan_x, 1800);
    EXPECT_EQ(camera.pan_y, 259);
    EXPECT_EQ(camera.pan_speed, 4.0f);
    EXPECT_EQ(camera.player_min_x, 1800);
    EXPECT_EQ(camera.player_max_x, 2800);
    EXPECT_EQ(camera.player_min_y, 259);
    EXPECT_EQ(camera.player_max_y, 800);
}

TEST_F(StageOne, MidStageBossIsMadeOncePast2200) {
    view_at(2200);
    EXPECT_TRUE(call_at(5).empty());
    EXPECT_EQ(scene_state.script_var1, 0);

    view_at(2200.5f);
    const std::vector<Seen> made = call_at(7);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (Seen{ActorKind::stage_boss, 1000, 500, r, 1, 1}));
    ASSERT_NE(scene_state.script_var1, 0);
    EXPECT_EQ(characters[static_cast<std::size_t>(scene_state.script_var1)].kind, ActorKind::stage_boss);
    EXPECT_TRUE(call_at(8).empty());
}

// Past x 2320 in animation 1 the boss is sent on with animation 2.
TEST_F(StageOne, MidStageBossIsSentOnPast2320) {
    const std::int16_t boss = place_boss(2320, 1);
    scene_state.script_var1 = boss;
    Actor& b = characters[static_cast<std::size_t>(boss)];
    call_at(5);
    EXPECT_EQ(b.anim, 1);
    b.x = 2320.5;
    call_at(6);
    EXPECT_EQ(b.anim, 2);
    b.x = 3000;
    b.anim = 3;
    call_at(7);
    EXPECT_EQ(b.anim, 3);
}

// Step 1 -------------------------------------------------------------------

class StageOneWaves : public StageOne {
protected:
    void SetUp() override {
        StageOne::SetUp();
        scene_state.step = 1;
    }
};

TEST_F(StageOneWaves, ThreeGruntsAtTimerOne) {
    view_at(2500);
    const std::vector<Seen> wanted = {
        {ActorKind::grunt, 3300, 500, l, 6, 2},
        {ActorKind::grunt, 3900, 500, l, 6, 2},
        {ActorKind::grunt, 4200, 500, l, 6, 2},
    };
    EXPECT_EQ(call_at(1), wanted);
}

// Before the arena (sub-phases 0..3) a grunt comes from the right every
// 150 steps: 100 px past the view's right edge, 200 px above its bottom
// (799 - 200 = 599), facing left. From the arena on no more come.
TEST_F(StageOneWaves, GruntsFromTheRightEvery150BeforeTheArena) {
    const struct {
        std::int16_t sub_phase;
        float right;  // short of the sub-phase's wave
        std::int32_t timer;
        bool grunt;
    } cases[] = {
        {0, 3000, 150, true}, {2, 3700, 450, true}, {3, 4000, 300, true},
        {3, 4000, 301, false}, {4, 4849, 1050, false}, {4, 4849, 1500, false},
    };
    scene_state.script_var1 = place_boss(4000, 3);  // keeps the arena going
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub_phase) + " at timer " + std::to_string(c.timer));
        scene_state.script_var2 = c.sub_phase;
        view_at(c.right);
        camera.bottom = 799;
        const std::vector<Seen> made = call_at(c.timer);
        ASSERT_EQ(made.size(), c.grunt ? 1u : 0u);
        if (!c.grunt) continue;
        EXPECT_EQ(made[0].kind, ActorKind::grunt);
        EXPECT_EQ(made[0].x, static_cast<double>(c.right) + 100);
        EXPECT_EQ(made[0].y, 599.0);
        EXPECT_EQ(made[0].facing, l);
        EXPECT_EQ(scene_state.script_var2, c.sub_phase);
    }
}

// One row of the wave table per call, by the view's edges at the spawn.
TEST_F(StageOneWaves, ReactorWavesFollowTheViewsRightEdge) {
    const struct {
        std::int16_t sub_phase;
        float right;
        std::vector<Seen> reactors;
        std::int16_t next;
    } cases[] = {
        {0, 3099.5f, {}, 0},
        {0, 3100, {{ActorKind::position_reactor, 3050, 500, l, 1, 1}}, 1},
        {0, 5000, {{ActorKind::position_reactor, 4950, 500, l, 1, 1}}, 1},
        {1, 3400, {{ActorKind::position_reactor, 3350, 500, r, 1, 1}}, 2},
        {2, 3799, {}, 2},
        // left + 300: the view's left edge is 3800 - 959 = 2841.
        {2, 3800, {{ActorKind::position_reactor, 3750, 500, l, 1, 1}, {ActorKind::position_reactor, 3141, 500, l, 1, 1}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub_phase) + " at " + std::to_string(c.right));
        scene_state.script_var2 = c.sub_phase;
        view_at(c.right);
        EXPECT_EQ(call_at(5), c.reactors);
        EXPECT_EQ(scene_state.script_var2, c.next);
        EXPECT_EQ(scene_state.step, 1);
    }
}

// The last wave opens the arena: the boss back to animation 1, the step
// timer to 1000.
TEST_F(StageOneWaves, LastWaveStartsTheArena) {
    const std::int16_t boss = place_boss(1000, 2);
    scene_state.script_var1 = boss;
    scene_state.script_var2 = 3;
    view_at(4800);
    const std::vector<Seen> wanted = {
        {ActorKind::position_reactor, 4300, 500, l, 1, 1},
        {ActorKind::position_reactor, 4500, 500, r, 1, 1},
    };
    EXPECT_EQ(call_at(5), wanted);
    EXPECT_EQ(scene_state.script_var2, 4);
    EXPECT_EQ(scene_state.step_timer, 1000);
    EXPECT_EQ(characters[static_cast<std::size_t>(boss)].anim, 1);
    // The arena's camera in the same call.
    EXPECT_EQ(camera.pan_x, 3890);
    EXPECT_EQ(camera.pan_y, 259);  // the lowest view: the floor (y 720) in sight
    EXPECT_EQ(camera.player_min_x, 3890);
    EXPECT_EQ(camera.player_max_x, 4850);
}

// Without a mid-stage boss the arena still opens, and slot 0 is left alone.
TEST_F(StageOneWaves, LastWaveWithoutABossWritesNoSlotZero) {
    scene_state.script_var2 = 3;
    view_at(4800);
    call_at(5);
    EXPECT_EQ(scene_state.script_var2, 4);
    EXPECT_EQ(characters[0].kind, 0);
    EXPECT_EQ(characters[0].anim, 0);
    EXPECT_EQ(characters[0].frame, 0);
}

// Reactor pairs closing in at arena timers 1200, 1600 and 2000: x 3960 + d
// and 4800 - d with d = (timer - 1200) * 0.45, so 0, 180 and 360.
TEST_F(StageOneWaves, ArenaPairsComeAtThreeTimersOnly) {
    scene_state.script_var1 = place_boss(4000, 3);
    scene_state.script_var2 = 4;
    view_at(4849);
    const struct {
        std::int32_t timer;
        std::vector<Seen> pair;
    } cases[] = {
        {800, {}},
        {1100, {}},
        {1200, {{ActorKind::position_reactor, 3960, 500, r, 1, 1}, {ActorKind::position_reactor, 4800, 500, l, 1, 1}}},
        {1300, {}},
        {1600, {{ActorKind::position_reactor, 4140, 500, r, 1, 1}, {ActorKind::position_reactor, 4620, 500, l, 1, 1}}},
        {2000, {{ActorKind::position_reactor, 4320, 500, r, 1, 1}, {ActorKind::position_reactor, 4440, 500, l, 1, 1}}},
        {2398, {}},
        {2400, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        EXPECT_EQ(call_at(c.timer), c.pair);
    }
}

TEST_F(StageOneWaves, ArenaBossIsStoppedAt4320AndSentOnAt2600) {
    const std::int16_t boss = place_boss(4321, 1);
    Actor& b = characters[static_cast<std::size_t>(boss)];
    scene_state.script_var1 = boss;
    scene_state.script_var2 = 4;
    b.layer = 1;
    call_at(1010);
    EXPECT_EQ(b.anim, 1);  // not on layer -1
    b.layer = -1;
    call_at(1011);
    EXPECT_EQ(b.anim, 3);
    EXPECT_EQ(b.x, 4320.0);
    call_at(2599);
    EXPECT_EQ(b.anim, 3);
    call_at(2600);
    EXPECT_EQ(b.anim, 4);
}

// The step ends once the boss's slot holds no stage boss: never made (slot
// 0), or beaten and the slot taken by another character.
TEST_F(StageOneWaves, ArenaEndsWhenTheBossSlotHoldsNoBoss) {
    for (bool slot_reused : {false, true}) {
        SCOPED_TRACE(slot_reused);
        load_scene(1);
        scene_state.step = 1;
        scene_state.script_var2 = 4;
        camera.player_min_x = 3890;
        if (slot_reused) {
            const std::int16_t boss = place_boss(4000, 3);
            scene_state.script_var1 = boss;
            call_at(1010);
            ASSERT_EQ(scene_state.step, 1);
            characters[static_cast<std::size_t>(boss)].kind = 0;
            spawn_character(ActorKind::grunt, 4000, 500, Facing::left, 6, 2);
            ASSERT_EQ(last_spawned, boss);
        }
        call_at(1011);
        EXPECT_EQ(scene_state.step, 2);
        EXPECT_EQ(scene_state.step_timer, 0);
        EXPECT_EQ(scene_state.script_var1, 0);
        EXPECT_EQ(scene_state.script_var2, 5);
        // Led from the player again, the confinement off.
        EXPECT_EQ(camera.pan_y, 259);
        EXPECT_EQ(camera.player_min_x, 0);
        EXPECT_EQ(camera.player_max_x, 0);
    }
}

TEST_F(StageOneWaves, WaveCameraConfinesLeftOf2585) {
    scene_state.script_var2 = 1;
    characters[1].x = 3000;
    view_at(2959);  // left 2000
    call_at(5);
    EXPECT_EQ(camera.pan_mode, 1);
    EXPECT_EQ(camera.pan_x, 2500);  // the player's x - 500, above the left edge
    EXPECT_EQ(camera.pan_y, 259);
    EXPECT_EQ(camera.player_min_x, 2585);
    EXPECT_EQ(camera.player_max_x, 12000);
    EXPECT_EQ(camera.player_min_y, 0);
    EXPECT_EQ(camera.player_max_y, 800);

    load_scene(1);
    scene_state.step = 1;
    scene_state.script_var2 = 1;
    characters[1].x = 3300;
    view_at(3544);  // left 2585: no box
    call_at(5);
    EXPECT_EQ(camera.player_max_x, 0);
}

// Step 2 -------------------------------------------------------------------

TEST_F(StageOne, ScrollingRunLaysOutTwelveFormations) {
    scene_state.step = 2;
    view_at(7100);  // past 7000: no grunt from the right
    const std::vector<Seen> made = call_at(1);
    std::vector<double> object_x;
    for (std::size_t n = 0; n + 1 < made.size(); n += 2) {
        EXPECT_EQ(made[n].kind, ActorKind::stage_object);
        EXPECT_EQ(made[n + 1].kind, ActorKind::grunt);
        EXPECT_EQ(made[n + 1].x, made[n].x);
        // A stage object of look 4 carries its grunt 200 above it, of look
        // 2 500 above.
        EXPECT_EQ(made[n + 1].y, made[n].anim == 4 ? 250.0 : -50.0) << made[n];
        object_x.push_back(made[n].x);
    }
    const std::vector<double> wanted = {5200, 5500, 5775, 6075, 6350, 6650, 6925, 7225, 7500, 7800, 8075, 8375};
    EXPECT_EQ(object_x, wanted);
    EXPECT_EQ(camera.pan_y, 259);
}

// Grunts from behind the left edge at the view's bottom every 200 steps
// below timer 1000; grunts from the right every 150 while short of 7000.
TEST_F(StageOne, ScrollingRunGruntsByTimer) {
    scene_state.step = 2;
    const struct {
        std::int32_t timer;
        float right;
        std::vector<Seen> grunts;
    } cases[] = {
        {200, 7100, {{ActorKind::grunt, 7100 - 959 - 200, 799, r, 10, 3}}},
        {800, 7100, {{ActorKind::grunt, 7100 - 959 - 200, 799, r, 10, 3}}},
        {1000, 7100, {}},
        {250, 7100, {}},
        {450, 6999, {{ActorKind::grunt, 6999 + 100, 599, l, 0, 1}}},
        {600, 6999, {{ActorKind::grunt, 6999 - 959 - 200, 799, r, 10, 3}, {ActorKind::grunt, 6999 + 100, 599, l, 0, 1}}},
        {1050, 7000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        view_at(c.right);
        camera.bottom = 799;
        std::vector<Seen> made = call_at(c.timer);
        // A grunt from the right walks in its walk animation, whichever the
        // stand-in data gives it.
        for (Seen& s : made) {
            if (s.facing == l) s.anim = 0;
        }
        EXPECT_EQ(made, c.grunts);
    }
}

// Step 3 -------------------------------------------------------------------

TEST_F(StageOne, BossArenaHoldsTheViewAndDropsTheBossIn) {
    scene_state.step = 3;
    view_at(9459);
    const std::vector<Seen> made = call_at(1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (Seen{ActorKind::stage_boss, 9300, -200, l, 9, 3}));
    EXPECT_EQ(characters[static_cast<std::size_t>(scene_state.boss_slot)].kind, ActorKind::stage_boss);
    EXPECT_EQ(camera.pan_x, 8500);
    EXPECT_EQ(camera.pan_y, 259);
    EXPECT_EQ(camera.pan_speed, 4.0f);
    EXPECT_EQ(camera.player_min_x, 8500);
    EXPECT_EQ(camera.player_max_x, 9500);
    EXPECT_EQ(camera.player_min_y, 0);
    EXPECT_EQ(camera.player_max_y, 800);
}

// A refused boss links nothing: last_spawned still names another character.
TEST_F(StageOne, RefusedStageBossTakesNoSlot) {
    for (std::size_t n = 9; n <= 100; ++n) spawn_character(ActorKind::static_target, 5000, 500, Facing::left, 1, 1);
    ASSERT_NE(characters[100].kind, 0);
    scene_state.step = 3;
    call_at(1);
    EXPECT_EQ(scene_state.boss_slot, 0);
}

// Beaten (state 9) and at rest on a block: the stage clear takes over in
// place; beaten in the air it waits.
TEST_F(StageOne, BeatenBossOnABlockOpensTheStageClear) {
    scene_state.step = 3;
    view_at(9459);
    call_at(1);
    Actor& boss = characters[static_cast<std::size_t>(scene_state.boss_slot)];
    const struct {
        std::int16_t state, block;
        bool clear;
    } cases[] = {{ActorState::immune, 0, false}, {ActorState::vulnerable, 2, false}, {ActorState::immune, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " on " + std::to_string(c.block));
        boss.state = c.state;
        boss.standing_block = c.block;
        call_at(400);
        EXPECT_EQ(scene_state.scene_id, c.clear ? 5.1f : 1.0f);
        EXPECT_EQ(scene_state.step, c.clear ? 0 : 3);
        EXPECT_EQ(scene_state.step_timer, c.clear ? 0 : 400);
        EXPECT_EQ(scene_state.input_mode, c.clear ? GameMode::menu : GameMode::play);
    }
    EXPECT_EQ(characters[4].kind, ActorKind::stage_object);  // nothing reloaded
}

}  // namespace
