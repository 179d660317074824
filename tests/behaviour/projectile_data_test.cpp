// The stand-in data lets the player try every motion: some arm's attack
// (or the rain) fires each of the sixteen, every shot flies in an
// animation with an attack box, and every impact that stands still ends
// the shot within a few frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "actors/animation.h"
#include "actors/arms.h"
#include "actors/frame_script.h"
#include "behaviour/projectile_motion.h"
#include "headless.h"
#include "physics/active_lists.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using ProjectileData = StartedGame;

constexpr std::int16_t arm_ids[] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 23, 25, 27,
                                    29, 31, 33, 35, 39, 41, 43, 45, 48, 50, 52, 54};

bool has_attack_box(std::int16_t anim) {
    const auto& commands = anim_script(ActorKind::shot, anim, 1).parsed.commands;
    return std::any_of(commands.begin(), commands.end(), [](const FrameScriptCommand& c) { return c.code == 3; });
}

// The shots in the pool now, taken out of it.
std::vector<Actor> take_shots() {
    std::vector<Actor> shots;
    for (Actor& p : projectiles) {
        if (p.kind != ActorKind::free) shots.push_back(p);
        p = Actor{};
    }
    return shots;
}

std::vector<Actor> fired_by_every_arm() {
    std::vector<Actor> shots;
    for (std::int16_t id : arm_ids) {
        equip_arm(2.0f, static_cast<float>(id));
        set_actor_anim(characters[2], static_cast<float>(id + 1));
        for (const Actor& p : take_shots()) shots.push_back(p);
    }
    return shots;
}

// A riser of the rain, put above the view, drops its shots in one pass.
std::vector<Actor> rain_from(const Actor& riser) {
    Actor& p = projectiles[1];
    p = riser;
    p.y = camera.top - 100;
    build_active_lists();
    update_projectiles();
    std::vector<Actor> shots = take_shots();
    shots.erase(shots.begin());  // the riser itself
    return shots;
}

TEST_F(ProjectileData, EveryMotionIsFiredAndEveryShotCanHit) {
    std::vector<Actor> shots = fired_by_every_arm();
    std::set<std::int16_t> motions;
    std::vector<Actor> rain;
    for (const Actor& p : shots) {
        motions.insert(p.motion);
        if (p.motion == ProjectileMotion::rain && rain.empty()) rain = rain_from(p);
    }
    ASSERT_EQ(rain.size(), 5u);
    shots.insert(shots.end(), rain.begin(), rain.end());
    for (const Actor& p : rain) motions.insert(p.motion);
    for (std::int16_t m = 1; m <= 16; ++m) EXPECT_EQ(motions.count(m), 1u) << "motion " << m;
    for (const Actor& p : shots) {
        EXPECT_TRUE(has_attack_box(p.anim)) << "flight " << p.anim;
        if (p.anim_defeat == 17 || p.anim_defeat == 21) {
            EXPECT_TRUE(has_attack_box(p.anim_defeat)) << p.anim_defeat;
        }
    }
    EXPECT_TRUE(headless_error_boxes().empty());
}

// Each standing impact runs out by a frame that clears the shot.
TEST_F(ProjectileData, ImpactsEndTheShot) {
    for (float impact : {5.0f, 11.0f}) {
        Actor& p = projectiles[1];
        p = Actor{};
        p.kind = ActorKind::shot;
        p.slot = 1;
        set_actor_anim(p, impact);
        for (int step = 0; step < 60 && p.kind != ActorKind::free; ++step) {
            game_clock += 0.016;
            advance_actor_anim(p);
        }
        EXPECT_EQ(p.kind, ActorKind::free) << impact;
    }
}

}  // namespace
