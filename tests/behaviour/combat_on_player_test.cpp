// Characters' attacks on the player: one hit point whatever the power, the
// gauge, the hurt animation and knock-back by facing, the defeat at the last
// hit point, invulnerability, and only the first listed attacker from the
// fourth list entry on.
#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.h"

namespace {

constexpr std::int16_t hurt_front = 7;
constexpr std::int16_t hurt_back = 8;
constexpr std::int16_t player_defeat = 10;
// The player's hurt box: (980..1020, 400..500).
constexpr const char* player_hurt = "c2 xa-20 ya-100 xb20 yb0";
// 30 px each side of the attacker's feet, 50 px up: from x = 1040 it
// reaches back to 1010, inside the player's box.
constexpr const char* enemy_box = "c3 xa-30 ya-50 xb30 yb0";

class CombatOnPlayer : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Actor& p = characters[1];
        p.anim_hurt_front = hurt_front;
        p.anim_hurt_back = hurt_back;
        p.anim_defeat = player_defeat;
        frame(ActorKind::player, anim_plain, player_hurt);
        frame(ActorKind::grunt, anim_attack, enemy_box);
    }

    static Actor& attacker(std::int16_t slot, std::int16_t facing, double x = 1040.0) {
        Actor& e = enemy(slot, x, player_y, facing);
        e.anim = anim_attack;
        return e;
    }
};

// The player is thrown the way the attacker faces: the setter's -100 from
// the front and 100 from behind, negated when the player faces left.
TEST_F(CombatOnPlayer, ThrownTheWayTheAttackerFaces) {
    const struct {
        std::int16_t player_facing, attacker_facing, anim;
        double vx;
    } cases[] = {
        {Facing::right, Facing::left, hurt_front, -100.0},
        {Facing::right, Facing::right, hurt_back, 100.0},
        {Facing::left, Facing::right, hurt_front, 100.0},
        {Facing::left, Facing::left, hurt_back, -100.0},
    };
    for (const auto& c : cases) {
        SetUp();
        Actor& p = characters[1];
        p.facing = c.player_facing;
        p.ground_counter = 5;
        game_record.gauge = 10;
        attacker(4, c.attacker_facing).power = 5;
        resolve();
        const std::string label = std::to_string(c.player_facing) + "/" + std::to_string(c.attacker_facing);
        EXPECT_EQ(p.hp, 2) << label;  // 3 - 1: the attacker's power does not count
        EXPECT_EQ(p.anim, c.anim) << label;
        EXPECT_EQ(p.vx, c.vx) << label;
        EXPECT_EQ(p.vy, -250.0) << label;
        EXPECT_EQ(p.ground_counter, 0) << label;
        EXPECT_EQ(p.invulnerable_steps, 120) << label;
        EXPECT_EQ(game_record.gauge, -5) << label;  // 10 - 15
    }
}

TEST_F(CombatOnPlayer, TheLastHitPointStartsTheDefeat) {
    Actor& p = characters[1];
    p.hp = 1;
    p.vx = 50.0;
    p.ground_counter = 5;
    attacker(4, Facing::left);
    resolve();
    EXPECT_EQ(p.hp, 0);
    EXPECT_EQ(p.anim, player_defeat);
    EXPECT_EQ(p.vx, 50.0);
    EXPECT_EQ(p.vy, 0.0);
    EXPECT_EQ(p.ground_counter, 5);
    EXPECT_EQ(p.invulnerable_steps, 120);
    EXPECT_EQ(game_record.gauge, 0);  // an empty gauge stays empty
}

// Any listed character may hurt the player, whatever its state or layer;
// an invulnerable player, or one in state 9 or above, is not hurt.
TEST_F(CombatOnPlayer, WhenThePlayerIsHurt) {
    const struct {
        const char* what;
        void (*setup)(Actor& player, Actor& attacker);
        bool hurt;
    } cases[] = {
        {"plain", [](Actor&, Actor&) {}, true},
        {"invulnerable for one more step", [](Actor& p, Actor&) { p.invulnerable_steps = 1; }, false},
        {"immune", [](Actor& p, Actor&) { p.state = ActorState::immune; }, false},
        {"knocked down", [](Actor& p, Actor&) { p.state = ActorState::knocked_down; }, true},
        {"attacker immune, below the drawn layers",
         [](Actor&, Actor& e) {
             e.state = ActorState::immune;
             e.layer = -3;
         },
         true},
        {"attacker of another kind", [](Actor&, Actor& e) { e.kind = ActorKind::dodger; }, true},
    };
    for (const auto& c : cases) {
        SetUp();
        frame(ActorKind::dodger, anim_attack, enemy_box);
        Actor& p = characters[1];
        c.setup(p, attacker(4, Facing::left));
        resolve();
        EXPECT_EQ(p.hp, c.hurt ? 2 : 3) << c.what;
    }
}

// Slot 4 faces left (a hurt from the front), slot 5 right: only the first
// listed one counts.
TEST_F(CombatOnPlayer, OnlyTheFirstAttackerFoundHurts) {
    attacker(4, Facing::left);
    attacker(5, Facing::right);
    resolve();
    EXPECT_EQ(characters[1].hp, 2);
    EXPECT_EQ(characters[1].anim, hurt_front);
}

// The walk starts at the fourth list entry, where the enemies begin while
// the arm actors are there; without them it passes over the first enemies.
TEST_F(CombatOnPlayer, TheWalkStartsAtTheFourthEntry) {
    for (int enemies : {2, 3}) {
        SetUp();
        characters[2] = Actor{};
        characters[3] = Actor{};
        attacker(4, Facing::left);
        attacker(5, Facing::left);
        if (enemies == 3) attacker(6, Facing::right);  // entry 4
        resolve();
        EXPECT_EQ(characters[1].hp, enemies == 3 ? 2 : 3) << enemies;
        EXPECT_EQ(characters[1].anim, enemies == 3 ? hurt_back : anim_plain) << enemies;
    }
}

}  // namespace
