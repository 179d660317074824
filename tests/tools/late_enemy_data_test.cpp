// The stand-in animations of the waypoint flyer and attacker, the
// projectile catcher, the timed attacker, the block patrollers and the
// band attacker: what their behaviours, the actor commands, the movement
// step and the combat need of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "actors/actor.h"
#include "actors/frame_script.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using LateEnemyData = StartedGame;

const ParsedFrameScript& frame_of(std::int64_t set, std::int64_t anim, std::int64_t frame) {
    return anim_script(set, anim, frame).parsed;
}

bool has_command(const ParsedFrameScript& f, std::int16_t code) {
    return std::any_of(f.commands.begin(), f.commands.end(),
                       [code](const FrameScriptCommand& c) { return c.code == code; });
}

// The move impulse a frame start applies: its first code-1 command.
FrameScriptCommand first_move(const ParsedFrameScript& f) {
    const auto it = std::find_if(f.commands.begin(), f.commands.end(),
                                 [](const FrameScriptCommand& c) { return c.code == FrameCommand::move; });
    return it == f.commands.end() ? FrameScriptCommand{} : *it;
}

// Every animation the kinds' behaviours, commands and combat start, by the
// ids of the actor factory (the catcher's 13, its hurt, is started by
// nothing).
TEST_F(LateEnemyData, EveryAnimationTheyAreGivenExists) {
    const struct {
        std::int64_t set;
        std::vector<std::int64_t> anims;
    } wanted[] = {
        {19, {1, 2, 3, 4, 5, 6, 7, 8}},
        {22, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {23, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}},
        {24, {1, 2, 3, 4, 6, 7}},
        {25, {1, 2, 3, 4, 5}},
        {26, {1, 2, 3, 4, 5}},
        {27, {1, 2, 3, 4, 5}},
    };
    for (const auto& w : wanted) {
        for (std::int64_t anim : w.anims) {
            EXPECT_FALSE(anim_script(w.set, anim, 1).text.empty()) << w.set << "/" << anim;
        }
    }
}

// Flyers and hovering attackers float (their behaviours set the height
// themselves, and the flyer acts only in states up to 7); walkers are
// ready; defeats knock down, so the player can take the arm and the
// physics moves on to the death. All of these can be hit.
TEST_F(LateEnemyData, StatesTheBehavioursRelyOn) {
    const struct {
        std::int64_t set;
        std::vector<std::int64_t> anims;
        double state;
    } cases[] = {
        {19, {1, 2, 3, 4, 5, 6}, 4}, {22, {1, 2, 5, 6, 9, 10}, 4},
        {23, {7}, 4},                {23, {1, 2, 10}, 1},
        {24, {1, 2}, 1},             {25, {1, 2}, 1},
        {26, {1, 2}, 1},             {27, {1}, 1},
        {19, {7}, 8},                {22, {3, 7}, 8},
        {23, {14}, 8},               {24, {6}, 8},
        {25, {4}, 8},                {26, {4}, 8},
        {27, {4}, 8},
    };
    for (const auto& c : cases) {
        for (std::int64_t anim : c.anims) {
            const ParsedFrameScript& first = frame_of(c.set, anim, 1);
            EXPECT_EQ(first.header.s, c.state) << c.set << "/" << anim;
            EXPECT_TRUE(has_command(first, FrameCommand::hurt_box)) << c.set << "/" << anim;
        }
    }
    // The waypoint attacker's third look falls out of reach after its
    // defeat; landed on a floor, it goes on into its death.
    EXPECT_EQ(frame_of(22, 11, 1).header.s, 9.0);
    EXPECT_EQ(frame_of(22, 11, 3).header.a, 4);
}

// Strikes carry an attack box; walks move forward; the catch stance has a
// second frame (the movement step catches from frame 2 on) and leaves the
// catcher acting; the leaving catcher's jump throws it upward.
TEST_F(LateEnemyData, StrikesWalksStanceAndJump) {
    const struct {
        std::int64_t set, anim;
    } strikes[] = {{22, 2}, {22, 6}, {22, 10}, {23, 3}, {23, 5}, {23, 6}, {23, 9},
                   {24, 3}, {24, 4}, {25, 3}, {26, 3}, {27, 2}, {27, 3}};
    for (const auto& s : strikes) {
        bool hits = false;
        for (std::int64_t f = 1; f <= 4; ++f) hits = hits || has_command(frame_of(s.set, s.anim, f), FrameCommand::attack_box);
        EXPECT_TRUE(hits) << s.set << "/" << s.anim;
    }
    for (std::int64_t set : {23, 24, 25, 26}) EXPECT_GT(first_move(frame_of(set, 2, 1)).xa, 0) << set;
    const ParsedFrameScript& stance = frame_of(23, 8, 2);
    EXPECT_TRUE(stance.header.a == 0 && stance.header.t > 0.1) << "the stance lasts into its second frame";
    EXPECT_LE(frame_of(23, 8, 1).header.s, 7.0);
    EXPECT_LT(first_move(frame_of(23, 11, 1)).ya, 0);
}

// The catch turns a projectile into an enemy shot of its animation + 1:
// that shot must exist for every animation a projectile shows, the start
// animations the arms fire (their "c80 ... z1 3" spawns) and the impacts
// the projectile factory gives (5, 11, 17, 21).
TEST_F(LateEnemyData, EveryCaughtProjectileHasAShotToBecome) {
    std::vector<std::int64_t> shown{5, 11, 17, 21};
    for (std::int64_t anim = 0; anim < anim_per_set; ++anim) {
        for (std::int64_t f = 1; f < frames_per_anim && !anim_script(2, anim, f).text.empty(); ++f) {
            for (const FrameScriptCommand& c : frame_of(2, anim, f).commands) {
                if (c.code == FrameCommand::spawn && c.z1 == ActorKind::shot) shown.push_back(c.z2);
            }
        }
    }
    EXPECT_GT(shown.size(), 10u);
    for (std::int64_t anim : shown) {
        EXPECT_FALSE(anim_script(3, anim, 1).text.empty()) << "projectile animation " << anim;
        EXPECT_FALSE(anim_script(3, anim + 1, 1).text.empty()) << "caught as " << anim + 1;
    }
}

}  // namespace
