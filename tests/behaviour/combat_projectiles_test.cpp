// The player's projectiles against characters: who they reach (no
// invulnerability or cooldown counts), damage and the short invulnerability,
// the restarted defeat, the impact and the piercing shot, one character per
// attack box.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "behaviour/combat_boxes.h"
#include "combat_fixture.h"

namespace {

constexpr std::int16_t shot_flight = 8;
constexpr std::int16_t shot_impact = 5;
// 16 x 16 on the shot's position (its bottom centre).
constexpr const char* shot_box = "c3 xa-8 ya-16 xb8 yb0";
constexpr const char* enemy_hurt = "c2 xa-10 ya-40 xb10 yb0";

class CombatProjectiles : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        frame(ActorKind::shot, shot_flight, shot_box);
        frame(ActorKind::shot, shot_impact, "");
        frame(ActorKind::grunt, anim_plain, enemy_hurt);
        frame(ActorKind::grunt, anim_defeat, enemy_hurt);
    }

    // A shot in flight inside the hurt box of an enemy at (1030, 500).
    static Actor& shot(std::int16_t slot, std::int16_t motion = 1, double x = 1030.0) {
        Actor& p = projectiles[static_cast<std::size_t>(slot)];
        p = Actor{};
        p.kind = ActorKind::shot;
        p.slot = slot;
        p.x = x;
        p.prev_x = x;
        p.y = 480.0;
        p.prev_y = 480.0;
        p.facing = Facing::right;
        p.anim = shot_flight;
        p.frame = 1;
        p.motion = motion;
        p.power = 1;
        p.anim_defeat = shot_impact;
        return p;
    }
};

TEST_F(CombatProjectiles, WhoAProjectileReaches) {
    const struct {
        const char* what;
        std::int16_t slot;
        void (*setup)(Actor&);
        bool hit;
    } cases[] = {
        {"fresh", 4, [](Actor&) {}, true},
        {"invulnerable", 4, [](Actor& e) { e.invulnerable_steps = 50; }, true},
        {"both arms cooling", 4,
         [](Actor& e) {
             e.arm2_cooldown = 4;
             e.arm3_cooldown = 4;
         },
         true},
        {"open", 4, [](Actor& e) { e.state = ActorState::vulnerable; }, true},
        {"knocked down", 4, [](Actor& e) { e.state = ActorState::knocked_down; }, false},
        {"immune", 4, [](Actor& e) { e.state = ActorState::immune; }, false},
        {"floating knocked down", 4, [](Actor& e) { e.state = ActorState::knocked_down_floating; }, false},
        {"layer -1", 4, [](Actor& e) { e.layer = -1; }, false},
        {"in arm 3's slot", 3, [](Actor&) {}, false},
    };
    for (const auto& c : cases) {
        SetUp();
        shot(1);
        Actor& e = enemy(c.slot, 1030.0);
        c.setup(e);
        resolve();
        EXPECT_EQ(e.hp, c.hit ? 4 : 5) << c.what;
        EXPECT_EQ(e.hit_this_step, c.hit ? 1 : 0) << c.what;
        EXPECT_EQ(last_hit_character, c.hit ? static_cast<float>(c.slot) : 0.0f) << c.what;
        EXPECT_EQ(projectiles[1].anim, c.hit ? shot_impact : shot_flight) << c.what;
    }
}

// A surviving target is made invulnerable for 2 steps, unless it already is.
TEST_F(CombatProjectiles, ASurvivorIsBrieflyInvulnerable) {
    const struct {
        std::int16_t before, after;
    } cases[] = {{0, 2}, {-3, 2}, {1, 1}, {7, 7}};
    for (const auto& c : cases) {
        SetUp();
        shot(1);
        Actor& e = enemy(4, 1030.0);
        e.invulnerable_steps = c.before;
        resolve();
        EXPECT_EQ(e.invulnerable_steps, c.after) << c.before;
        EXPECT_EQ(hit_sound_plays(), 0) << c.before;
    }
}

TEST_F(CombatProjectiles, ABeatenEnemyFallsAndDropsItsBlock) {
    blocks[5].type = BlockType::solid;
    shot(1);
    Actor& e = enemy(4, 1030.0);
    e.hp = 1;
    e.ground_counter = 2;
    e.carried_block = 5;
    resolve();
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.ground_counter, 0);
    EXPECT_EQ(e.anim, anim_defeat);
    EXPECT_EQ(blocks[5].type, BlockType::free);
    EXPECT_EQ(e.carried_block, 5);
    EXPECT_EQ(e.invulnerable_steps, 0);
}

TEST_F(CombatProjectiles, EveryFurtherHitRestartsTheDefeat) {
    define_frame(ActorKind::grunt, anim_defeat, 2, {.commands = enemy_hurt});
    shot(1);
    Actor& e = enemy(4, 1030.0);
    e.anim = anim_defeat;
    e.frame = 2;
    e.hp = 0;
    e.ground_counter = 2;
    resolve();
    EXPECT_EQ(e.hp, -1);
    EXPECT_EQ(e.anim, anim_defeat);
    EXPECT_EQ(e.frame, 1);
    EXPECT_EQ(e.ground_counter, 0);
}

// Only motion 8 itself flies on; the mirrored piercing shot (-8) ends.
TEST_F(CombatProjectiles, OnlyAPiercingShotFliesOn) {
    const struct {
        std::int16_t motion, anim_after;
    } cases[] = {{8, shot_flight}, {-8, shot_impact}, {1, shot_impact}, {9, shot_impact}};
    for (const auto& c : cases) {
        SetUp();
        shot(1, c.motion);
        enemy(4, 1030.0);
        resolve();
        EXPECT_EQ(projectiles[1].anim, c.anim_after) << c.motion;
    }
}

TEST_F(CombatProjectiles, AnImpactAlreadyShownIsNotRestarted) {
    define_frame(ActorKind::shot, shot_impact, 2, {.commands = shot_box});
    Actor& p = shot(1);
    p.anim = shot_impact;
    p.frame = 2;
    Actor& e = enemy(4, 1030.0);
    resolve();
    EXPECT_EQ(e.hp, 4);
    EXPECT_EQ(p.anim, shot_impact);
    EXPECT_EQ(p.frame, 2);
}

// Each attack box hits the first listed character it touches and no other;
// the next box starts from the first character again.
TEST_F(CombatProjectiles, EachAttackBoxHitsOneCharacter) {
    frame(ActorKind::shot, shot_flight, std::string(shot_box) + " c3 xa-4 ya-8 xb4 yb0");
    shot(1);
    Actor& first = enemy(4, 1030.0);
    Actor& second = enemy(5, 1032.0);
    resolve();
    EXPECT_EQ(first.hp, 3);
    EXPECT_EQ(second.hp, 5);
}

// Shots near some enemies and far from others: each hits the one it
// touches, and hurt_boxes ends holding what the last test read (slot 6,
// facing right: xa -10, xb 20 as written), however the tests were done.
TEST_F(CombatProjectiles, ShotsFarAndNearHitOnlyWhatTheyTouch) {
    frame(ActorKind::grunt, anim_plain, "c2 xa-10 ya-40 xb20 yb0");
    frame(ActorKind::grunt, anim_defeat, "c2 xa-10 ya-40 xb20 yb0");
    Actor& a = enemy(4, 1100.0);
    Actor& b = enemy(5, 1200.0);
    Actor& c = enemy(6, 1300.0, player_y, Facing::right);
    shot(1, 1, 1200.0);  // inside b (1180..1210 facing left)
    shot(2, 1, 2000.0);  // near nobody
    shot(3, 1, 1300.0);  // inside c (1290..1320)
    shot(4, 1, 5000.0);  // near nobody
    resolve();
    EXPECT_EQ(a.hp, 5);
    EXPECT_EQ(b.hp, 4);
    EXPECT_EQ(c.hp, 4);
    EXPECT_EQ(projectiles[2].anim, shot_flight);
    ASSERT_EQ(hurt_box_count, 1);
    EXPECT_EQ(hurt_boxes[1].x1, -10);
    EXPECT_EQ(hurt_boxes[1].x2, 20);
}

// A crowd of long-lived enemies (so no hit starts a defeat) and shots
// scattered near and far, some enemies out of reach: every attack box hits
// the first listed enemy in reach whose hurt boxes it touches, worked out
// here with the boxes as read before the pass, and hurt_boxes ends holding
// the last tested enemy's boxes.
TEST_F(CombatProjectiles, ACrowdIsHitAsByTheWalkOverEveryPair) {
    frame(ActorKind::shot, shot_flight, std::string(shot_box) + " c3 xa20 ya-30 xb30 yb-20");
    frame(ActorKind::grunt, anim_plain, "c2 xa-10 ya-40 xb20 yb0 c2 xa-30 ya-60 xb-15 yb-45");
    std::mt19937 rng(2024);
    std::vector<std::int16_t> hp_want(41, 0);
    for (std::int16_t slot = 4; slot <= 40; ++slot) {
        const double x = 1000 + static_cast<double>(rng() % 400);
        Actor& e = enemy(slot, x, player_y, rng() % 2 ? Facing::left : Facing::right);
        e.hp = 100;
        if (rng() % 7 == 0) e.state = ActorState::knocked_down;
        if (rng() % 9 == 0) e.layer = -1;
        hp_want[static_cast<std::size_t>(slot)] = e.hp;
    }
    for (std::int16_t k = 1; k <= 30; ++k) {
        Actor& p = shot(k, 8, 950 + static_cast<double>(rng() % 500));  // piercing: stays in flight
        p.y = p.prev_y = 440 + static_cast<double>(rng() % 80);
    }
    // The walk over every pair, on the boxes as they are now.
    build_active_lists();
    std::int16_t last_tested = 0;
    for (std::int16_t k = 1; k <= 30; ++k) {
        Actor& p = projectiles[static_cast<std::size_t>(k)];
        const std::int16_t count = read_attack_boxes(p);
        std::vector<Box> attacks(attack_boxes.begin() + 1, attack_boxes.begin() + 1 + count);
        for (const Box& a : attacks) {
            const WorldBox attack = world_box(p, a);
            for (std::int16_t slot = 4; slot <= 40; ++slot) {
                Actor& e = characters[static_cast<std::size_t>(slot)];
                if (e.state >= ActorState::knocked_down || e.layer < 0) continue;
                last_tested = slot;
                if (!hurt_boxes_overlap(e, attack)) continue;
                hp_want[static_cast<std::size_t>(slot)] -= 1;
                break;
            }
        }
    }
    read_hurt_boxes(characters[static_cast<std::size_t>(last_tested)]);
    const std::vector<Box> boxes_want(hurt_boxes.begin() + 1, hurt_boxes.begin() + 1 + hurt_box_count);
    hurt_boxes.assign(2, Box{});
    hurt_box_count = 0;

    resolve();
    int hits = 0;
    for (std::int16_t slot = 4; slot <= 40; ++slot) {
        EXPECT_EQ(characters[static_cast<std::size_t>(slot)].hp, hp_want[static_cast<std::size_t>(slot)]) << slot;
        hits += 100 - hp_want[static_cast<std::size_t>(slot)];
    }
    EXPECT_GT(hits, 5);  // the crowd is really hit, and not by every shot
    EXPECT_LT(hits, 60);
    ASSERT_EQ(hurt_box_count, static_cast<std::int16_t>(boxes_want.size()));
    for (std::size_t n = 0; n < boxes_want.size(); ++n) {
        EXPECT_EQ(hurt_boxes[n + 1].x1, boxes_want[n].x1) << n;
        EXPECT_EQ(hurt_boxes[n + 1].x2, boxes_want[n].x2) << n;
    }
}

TEST_F(CombatProjectiles, EveryListedShotHits) {
    shot(1);
    shot(2);
    Actor& e = enemy(4, 1030.0);
    resolve();
    EXPECT_EQ(e.hp, 3);
}

}  // namespace
