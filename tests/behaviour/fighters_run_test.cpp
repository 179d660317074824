// The fighters on the stand-in data, run through whole logic steps in a
// plain arena: a long floor, the player idle and out of harm's way, for
// the dodging kinds firing a harmless shot now and then. Every kind shows what its behaviour is for, ends when
// defeated, and in thousands of steps no error is raised, no position or
// speed stops being finite and no animation or frame leaves its table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "actors/animation.h"
#include "actors/arms.h"
#include "actors/block.h"
#include "actors/spawn_character.h"
#include "actors/spawn_projectile.h"
#include "headless.h"
#include "shell/game_fixture.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

constexpr float floor_y = 1800;
constexpr float player_start_x = 1000;

struct Fighter {
    std::int16_t kind;
    float x, y;
    float facing;
    float anim;
    float param;
    std::set<std::int16_t> must_show;  // animations seen at some step
    bool defeat = true;                // beaten halfway through the run
};

class FighterRun : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        build_arena(player_start_x);
    }

    // No scene's director acts on an unknown scene id; the player has its
    // default arms and stands on a floor 9000 px long.
    static void build_arena(float player_x) {
        characters.fill(Actor{});
        projectiles.fill(Actor{});
        blocks.fill(Block{});
        scene_state = SceneState{};
        scene_state.scene_id = 7;
        scene_state.input_mode = GameMode::play;
        scene_state.world_width = 9000;
        scene_state.world_height = 2000;
        camera = Camera{};
        camera.width = 960;
        camera.height = 540;
        camera.left = player_x - 480;
        camera.right = camera.left + 959;
        camera.top = floor_y - 400;
        camera.bottom = camera.top + 539;
        add_block(BlockType::solid, 0, 9000, floor_y, floor_y + 100, floor_y, floor_y + 100);
        spawn_character(ActorKind::player, player_x, floor_y, Facing::right, 1, 0);
        spawn_character(ActorKind::arm, player_x, floor_y, Facing::right, 27, 0);
        spawn_character(ActorKind::arm, player_x, floor_y, Facing::right, 29, 0);
        equip_arm(2, 1);
        equip_arm(3, 3);
    }

    // One logic step of a frame 0.016 s after the last. The player cannot
    // be hurt. While shooting, every 60 steps it fires a shot to the right
    // that deals no damage (power 0) and is moved 8 px a step before the
    // behaviour looks at it (the projectile motion moves it on as well).
    void logic_step() {
        ++steps_;
        characters[1].invulnerable_steps = 1000;
        for (Actor& shot : projectiles) {
            if (shot.kind == 0) continue;
            shot.prev_x = shot.x;
            shot.x = shot.x + 8;
            if (shot.x > characters[1].x + 1500) shot.kind = 0;
        }
        if (shooting_ && steps_ % 60 == 0) fire();
        headless_advance_ms(16);
        game_clock = game_clock + 0.016;
        frame_period = 0.016;
        run_logic_steps();
    }

    // Stops at the first step that breaks a rule of the pools.
    void run(int steps, const std::vector<std::int16_t>& slots) {
        for (int i = 0; i < steps; ++i) {
            logic_step();
            for (std::size_t k = 0; k < slots.size(); ++k) {
                const Actor& a = characters[static_cast<std::size_t>(slots[k])];
                if (a.kind != 0) seen_[k].insert(a.anim);
            }
            if (!pools_sound()) return;
        }
    }

    bool pools_sound() {
        for (const ActorPool* pool : {&characters, &projectiles}) {
            for (const Actor& a : *pool) {
                if (a.kind == 0) continue;
                const bool finite = std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.vx) &&
                                    std::isfinite(a.vy);
                const bool in_tables = a.kind >= 1 && a.kind <= 33 && a.anim >= 0 && a.anim <= 100 &&
                                       a.frame >= 1 && a.frame <= 100;
                if (!finite || !in_tables) {
                    ADD_FAILURE() << "step " << steps_ << ": kind " << a.kind << " in slot " << a.slot << " at ("
                                  << a.x << ", " << a.y << ") speed (" << a.vx << ", " << a.vy << ") anim "
                                  << a.anim << " frame " << a.frame;
                    return false;
                }
            }
        }
        return true;
    }

    // Spawns the fighters, runs 1500 steps, beats those still there as a
    // projectile would, runs 1500 more.
    void run_fighters(const std::vector<Fighter>& fighters) {
        std::vector<std::int16_t> slots;
        for (const Fighter& f : fighters) {
            spawn_character(f.kind, f.x, f.y, f.facing, f.anim, f.param);
            slots.push_back(last_spawned);
        }
        seen_.assign(fighters.size(), {});
        run(1500, slots);
        for (std::size_t k = 0; k < fighters.size(); ++k) {
            Actor& a = characters[static_cast<std::size_t>(slots[k])];
            if (!fighters[k].defeat || a.kind == 0) continue;
            a.hp = 0;
            a.ground_counter = 0;
            set_actor_anim(a, a.anim_defeat);
        }
        run(1500, slots);
        for (std::size_t k = 0; k < fighters.size(); ++k) {
            SCOPED_TRACE("kind " + std::to_string(fighters[k].kind) + " look " +
                         std::to_string(static_cast<int>(fighters[k].anim)) + " variant " +
                         std::to_string(static_cast<int>(fighters[k].param)));
            for (std::int16_t anim : fighters[k].must_show) {
                EXPECT_TRUE(seen_[k].count(anim) != 0) << "never showed animation " << anim << ", only "
                                                    << testing::PrintToString(seen_[k]);
            }
            if (fighters[k].defeat) {
                EXPECT_EQ(characters[static_cast<std::size_t>(slots[k])].kind, 0) << "still there after its defeat";
            }
        }
        for (const HeadlessErrorBox& box : headless_error_boxes()) ADD_FAILURE() << box.title << ": " << box.text;
    }

    // Into the first free slot, as spawn_projectile takes it.
    static void fire() {
        for (std::size_t slot = 1; slot <= 99; ++slot) {
            if (projectiles[slot].kind != 0) continue;
            spawn_projectile(ActorKind::shot, static_cast<float>(characters[1].x) + 40,
                             static_cast<float>(characters[1].y) - 40, Facing::right, 8, 1, 1);
            projectiles[slot].power = 0;
            return;
        }
    }

    bool shooting_ = false;
    int steps_ = 0;
    std::vector<std::set<std::int16_t>> seen_;
};

constexpr float left = Facing::left;
constexpr float right = Facing::right;

// The walking look dodges the shots and charges at the player's height.
TEST_F(FighterRun, Dodgers) {
    shooting_ = true;
    run_fighters({
        {ActorKind::dodger, 1250, floor_y, left, 1, 1, {2}},
        {ActorKind::dodger, 1300, floor_y, left, 5, 2, {8, 12}},
        {ActorKind::dodger, 1350, floor_y, left, 5, 1, {6}},
    });
}

// The first flyer stations, attacks and leaves; the second only hovers
// (and is not beaten: its burst belongs to the props).
TEST_F(FighterRun, SineFlyers) {
    run_fighters({
        {ActorKind::sine_flyer, 1400, floor_y - 500, left, 1, 1, {2}, false},
        {ActorKind::sine_flyer, 1200, floor_y - 300, right, 1, 2, {1}, false},
    });
    EXPECT_EQ(characters[4].kind, 0) << "the flyer of variant 1 did not leave";
}

TEST_F(FighterRun, Swoopers) {
    run_fighters({
        {ActorKind::swooper, 1300, floor_y - 250, left, 1, 1, {2}},
        {ActorKind::swooper, 1200, floor_y, left, 4, 2, {5}},
        {ActorKind::swooper, 1150, floor_y - 100, left, 1, 3, {2}},
    });
}

TEST_F(FighterRun, StandingAttackers) {
    run_fighters({
        {ActorKind::standing_attacker, 1200, floor_y, left, 2, 1, {3}},
        {ActorKind::standing_attacker, 1300, floor_y, left, 2, 2, {5}},
    });
}

// Two rise from below the floor, the third starts settled.
TEST_F(FighterRun, ClosingAttackers) {
    run_fighters({
        {ActorKind::closing_attacker, 1200, floor_y + 150, left, 1, 1, {1, 2, 11}},
        {ActorKind::closing_attacker, 1500, floor_y + 150, left, 1, 2, {3, 5, 13}},
        {ActorKind::closing_attacker, 1450, floor_y, left, 4, 3, {4, 13}},
    });
}

TEST_F(FighterRun, WakingWalkers) {
    run_fighters({
        {ActorKind::waking_walker, 1150, floor_y, left, 1, 1, {2, 5}},
        {ActorKind::waking_walker, 1350, floor_y, left, 8, 2, {9, 11}},
    });
}

TEST_F(FighterRun, ComboAttackers) {
    run_fighters({
        {ActorKind::combo_attacker, 1200, floor_y, left, 1, 1, {3}},
        {ActorKind::combo_attacker, 1300, floor_y, left, 6, 2, {7}},
    });
}

TEST_F(FighterRun, Evaders) {
    shooting_ = true;
    run_fighters({
        {ActorKind::evader, 1200, floor_y - 50, left, 1, 1, {2, 3, 4}},
        {ActorKind::evader, 2500, floor_y - 50, left, 1, 2, {1}},
    });
}

using FighterData = StartedGame;

// Every animation the fighters' cases start, directly or through their
// commands, and the defeats and deaths of their looks (set: animations).
TEST_F(FighterData, EveryAnimationTheirCasesStartExists) {
    const struct {
        std::int64_t set;
        std::vector<std::int64_t> anims;
    } wanted[] = {
        {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {12, {1, 2, 3, 4}},
        {13, {1, 2, 3, 4, 5, 6}},
        {14, {2, 3, 4, 5, 6, 7}},
        {15, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13}},
        {16, {1, 2, 3, 4}},
        {17, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {18, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {21, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& w : wanted) {
        for (std::int64_t anim : w.anims) {
            EXPECT_FALSE(anim_script(w.set, anim, 1).text.empty()) << w.set << "/" << anim;
        }
    }
}

// The pacer's script on the stand-in data: it links the stage object of
// animation 9, fidgets and walks off as the object is damaged, waits at x
// 7900 and runs off when the waking walker it linked falls.
TEST_F(FighterRun, PacerFollowsItsScript) {
    build_arena(7300);
    spawn_character(ActorKind::pacer, 7600, floor_y, left, 1, 1);
    const std::int16_t pacer_slot = last_spawned;
    spawn_character(ActorKind::stage_object, 7000, floor_y, right, 9, 1);
    Actor& object = characters[static_cast<std::size_t>(last_spawned)];
    // Its own animation is no business of this test: it holds frame 1.
    object.frame_duration = 1e9;
    spawn_character(ActorKind::waking_walker, 8200, floor_y, left, 8, 2);
    const std::int16_t walker_slot = last_spawned;
    const Actor& pacer = characters[static_cast<std::size_t>(pacer_slot)];

    run(100, {});
    EXPECT_EQ(pacer.anim, 1);
    object.hp = 18;
    run(10, {});
    EXPECT_EQ(pacer.anim, 2);
    object.hp = 12;
    run(10, {});
    EXPECT_EQ(pacer.anim, 3);
    EXPECT_EQ(pacer.scratch3, static_cast<float>(walker_slot));
    run(250, {});
    EXPECT_EQ(pacer.anim, 1);
    EXPECT_EQ(pacer.facing, Facing::left);
    EXPECT_GE(pacer.x, 7900.0);
    set_actor_anim(characters[static_cast<std::size_t>(walker_slot)], 12);
    run(5, {});
    EXPECT_EQ(pacer.anim, 4);
    run(200, {});
    EXPECT_EQ(pacer.kind, 0);
    EXPECT_EQ(characters[static_cast<std::size_t>(walker_slot)].kind, 0);
    for (const HeadlessErrorBox& box : headless_error_boxes()) ADD_FAILURE() << box.title << ": " << box.text;
}

}  // namespace
