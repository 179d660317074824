// The player side's attacks on characters: the inclusive overlap of world
// boxes, who may be hit by whom, damage and cooldowns, the hit sound, the
// defeat and the taking of a beaten enemy's arm.
#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.h"
#include "shell/fixed_text.h"

namespace {

// The player's attack box 10..50 ahead, 20..60 above its feet: in the
// world (1010..1050, 440..480) while it faces right from (1000, 500).
constexpr const char* player_box = "c3 xa10 ya-60 xb50 yb-20";
// An enemy's hurt box: 10 px each side of its feet, 40 px up.
constexpr const char* enemy_hurt = "c2 xa-10 ya-40 xb10 yb0";
// An arm's attack box, 60 x 40 ahead of the shoulder at (1000, 440):
// (1000..1060, 440..480).
constexpr const char* arm_box = "c3 xa0 ya0 xb60 yb40";

class CombatPlayerSide : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        frame(ActorKind::player, anim_attack, player_box);
        frame(ActorKind::player, 5, player_box);
        frame(ActorKind::player, 6, player_box);
        frame(ActorKind::arm, anim_attack, arm_box);
        frame(ActorKind::grunt, anim_plain, enemy_hurt);
        frame(ActorKind::grunt, anim_defeat, enemy_hurt, ActorState::knocked_down);
        frame(ActorKind::grunt, anim_death, "", ActorState::immune);
    }

    static void attack_with(std::int16_t slot, std::int16_t anim = anim_attack) { characters[slot].anim = anim; }
};

TEST_F(CombatPlayerSide, BoxesThatShareAnEdgeOverlap) {
    const struct {
        double x, y;
        std::int16_t player_facing;
        bool hit;
    } cases[] = {
        {1060.0, 500.0, Facing::right, true},   // hurt left 1050 = attack right 1050
        {1060.5, 500.0, Facing::right, false},  // 1050.5
        {1000.0, 500.0, Facing::right, true},   // hurt right 1010 = attack left 1010
        {999.5, 500.0, Facing::right, false},
        {1030.0, 520.0, Facing::right, true},   // hurt top 480 = attack bottom 480
        {1030.0, 520.5, Facing::right, false},
        {1030.0, 440.0, Facing::right, true},   // hurt bottom 440 = attack top 440
        {1030.0, 439.5, Facing::right, false},
        {940.0, 500.0, Facing::left, true},     // facing left the box is 950..990; hurt right 950
        {1030.0, 500.0, Facing::left, false},   // behind a player facing left
    };
    for (const auto& c : cases) {
        SetUp();
        characters[1].facing = c.player_facing;
        attack_with(1);
        Actor& e = enemy(4, c.x, c.y);
        e.hit_this_step = 1;  // left from an earlier test, cleared before this one
        resolve();
        EXPECT_EQ(e.hp, c.hit ? 4 : 5) << c.x << ", " << c.y;
        EXPECT_EQ(e.hit_this_step, c.hit ? 1 : 0) << c.x << ", " << c.y;
        EXPECT_EQ(last_hit_character, c.hit ? 4.0f : 0.0f) << c.x << ", " << c.y;
    }
}

TEST_F(CombatPlayerSide, WhoThePlayerSideReaches) {
    const struct {
        const char* what;
        std::int16_t attacker;
        std::int16_t target_slot;
        void (*setup)(Actor&);
        bool hit;
    } cases[] = {
        {"fresh", 1, 4, [](Actor&) {}, true},
        {"invulnerable, by the player", 1, 4, [](Actor& e) { e.invulnerable_steps = 1; }, false},
        {"invulnerable, arm 2 free", 2, 4, [](Actor& e) { e.invulnerable_steps = 3; }, true},
        {"invulnerable, arm 2 cooling", 2, 4, [](Actor& e) {
             e.invulnerable_steps = 3;
             e.arm2_cooldown = 1;
         }, false},
        {"invulnerable, arm 3 free", 3, 4, [](Actor& e) { e.invulnerable_steps = 3; }, true},
        {"invulnerable, arm 3 cooling", 3, 4, [](Actor& e) {
             e.invulnerable_steps = 3;
             e.arm3_cooldown = 2;
         }, false},
        {"arm 2 cooling, not invulnerable", 2, 4, [](Actor& e) { e.arm2_cooldown = 3; }, true},
        {"immune", 1, 4, [](Actor& e) { e.state = ActorState::immune; }, false},
        {"knocked down, hit points left", 1, 4, [](Actor& e) { e.state = ActorState::knocked_down; }, true},
        {"state 10", 1, 4, [](Actor& e) { e.state = ActorState::despawn; }, true},
        {"layer -1", 1, 4, [](Actor& e) { e.layer = -1; }, false},
        {"layer 5", 1, 4, [](Actor& e) { e.layer = 5; }, true},
        {"in arm 3's slot", 1, 3, [](Actor&) {}, false},
    };
    for (const auto& c : cases) {
        SetUp();
        attack_with(c.attacker);
        Actor& e = enemy(c.target_slot, 1030.0);
        c.setup(e);
        resolve();
        EXPECT_EQ(e.hp, c.hit ? 4 : 5) << c.what;
        EXPECT_EQ(e.hit_this_step, c.hit ? 1 : 0) << c.what;
    }
}

// Player (power 1), then arm 2 (power 2), then arm 3 (power 4), all over a
// fresh enemy with 10 hit points:
//   player: 10 - 1 = 9, arm-3 cooldown 4, invulnerable 4, sound played;
//   arm 2: invulnerable but its own cooldown is 0: 9 - 2 = 7, arm-2
//   cooldown 4, invulnerable max(4, 4) = 4; the sound is still playing;
//   arm 3: invulnerable and cooling: skipped.
TEST_F(CombatPlayerSide, ThePlayersHitCountsAsArmThrees) {
    for (std::int16_t slot : {1, 2, 3}) attack_with(slot);
    characters[2].power = 2;
    characters[3].power = 4;
    Actor& e = enemy(4, 1030.0);
    e.hp = 10;
    resolve();
    EXPECT_EQ(e.hp, 7);
    EXPECT_EQ(e.arm2_cooldown, 4);
    EXPECT_EQ(e.arm3_cooldown, 4);
    EXPECT_EQ(e.invulnerable_steps, 4);
    EXPECT_EQ(hit_sound_plays(), 1);
}

// Arm 2 (power 2): 10 - 2 = 8, its cooldown 4; arm 3 (power 4) still free
// on it: 8 - 4 = 4, its cooldown 4; invulnerable 4.
TEST_F(CombatPlayerSide, BothArmsLandOnAFreshCharacter) {
    attack_with(2);
    attack_with(3);
    characters[2].power = 2;
    characters[3].power = 4;
    Actor& e = enemy(4, 1030.0);
    e.hp = 10;
    resolve();
    EXPECT_EQ(e.hp, 4);
    EXPECT_EQ(e.arm2_cooldown, 4);
    EXPECT_EQ(e.arm3_cooldown, 4);
    EXPECT_EQ(e.invulnerable_steps, 4);
}

TEST_F(CombatPlayerSide, AHitDoesNotEndTheWalk) {
    attack_with(1);
    Actor& first = enemy(4, 1020.0);
    Actor& second = enemy(5, 1040.0);
    resolve();
    EXPECT_EQ(first.hp, 4);
    EXPECT_EQ(second.hp, 4);
    EXPECT_EQ(last_hit_character, 5.0f);
}

TEST_F(CombatPlayerSide, TheHitSoundIsNotRestartedWhilePlaying) {
    for (bool playing : {false, true}) {
        SetUp();
        headless_sound_set_playing(rt_cint32(sounds[7]), playing);
        attack_with(1);
        enemy(4, 1030.0);
        resolve();
        EXPECT_EQ(hit_sound_plays(), playing ? 0 : 1) << playing;
    }
}

// The arm-taking attacks deal no damage; an enemy lying open gets its death
// animation (state 9 from its first frame) and its arm id 9 (type 5) goes
// onto arm actor 2 (animation 5) or 3 (animation 6). One still standing
// open (state 7) survives the touch: cooldown, invulnerability and sound.
TEST_F(CombatPlayerSide, TheArmTakingAttacksTakeALyingEnemysArm) {
    const struct {
        std::int16_t player_anim, state, hp, arm_actor;
    } cases[] = {
        {5, ActorState::knocked_down, 0, 2},
        {6, ActorState::knocked_down_floating, 0, 3},
        {6, ActorState::knocked_down, -2, 3},
        {5, ActorState::vulnerable, 3, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        attack_with(1, c.player_anim);
        Actor& e = enemy(4, 1030.0);
        e.state = c.state;
        e.hp = c.hp;
        resolve();
        const std::string label = std::to_string(c.player_anim) + " on state " + std::to_string(c.state);
        EXPECT_EQ(e.hp, c.hp) << label;
        EXPECT_EQ(e.hit_this_step, 1) << label;
        EXPECT_EQ(last_hit_character, 4.0f) << label;
        EXPECT_EQ(e.anim, anim_death) << label;
        EXPECT_EQ(e.state, ActorState::immune) << label;
        EXPECT_EQ(c.arm_actor == 2 ? game_record.arm2_id : game_record.arm3_id, 9) << label;
        EXPECT_EQ(characters[c.arm_actor].anim, 9) << label;
        EXPECT_EQ(game_record.last_equipped_arm, c.arm_actor) << label;
        EXPECT_NE(fixed_text_view(game_record.arm_list).find("+5+"), std::string_view::npos) << label;
        const bool survives = c.hp >= 1;
        EXPECT_EQ(e.arm3_cooldown, survives ? 4 : 0) << label;
        EXPECT_EQ(e.invulnerable_steps, survives ? 4 : 0) << label;
        EXPECT_EQ(hit_sound_plays(), survives ? 1 : 0) << label;
    }
}

TEST_F(CombatPlayerSide, AnEnemyWithoutAnArmDiesButGivesNone) {
    game_record.last_equipped_arm = 3;
    game_record.arm2_id = 1;
    const std::string list_before(fixed_text_view(game_record.arm_list));
    attack_with(1, 5);
    Actor& e = enemy(4, 1030.0);
    e.state = ActorState::knocked_down;
    e.hp = 0;
    e.arm_id = 0;
    resolve();
    EXPECT_EQ(e.anim, anim_death);
    EXPECT_EQ(game_record.arm2_id, 1);
    EXPECT_EQ(game_record.last_equipped_arm, 3);
    EXPECT_EQ(characters[2].anim, anim_plain);
    EXPECT_EQ(std::string(fixed_text_view(game_record.arm_list)), list_before);
}

// Lying or open enemies are only ever finished by the arm-taking attacks:
// other hits deal damage (while it keeps hit points, with a cooldown and
// the sound) and start nothing.
TEST_F(CombatPlayerSide, OtherAttacksStartNoDeathOnAnOpenEnemy) {
    const struct {
        const char* what;
        std::int16_t attacker, state, hp, hp_after;
    } cases[] = {
        {"arm on a lying enemy", 2, ActorState::knocked_down, 0, -1},
        {"player's plain attack on a lying enemy", 1, ActorState::knocked_down, 0, -1},
        {"arm taking an open enemy's last point", 2, ActorState::vulnerable, 1, 0},
        {"arm on an open enemy", 2, ActorState::vulnerable, 3, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        attack_with(c.attacker);
        Actor& e = enemy(4, 1030.0);
        e.state = c.state;
        e.hp = c.hp;
        resolve();
        EXPECT_EQ(e.hp, c.hp_after) << c.what;
        EXPECT_EQ(e.anim, anim_plain) << c.what;
        EXPECT_EQ(e.state, c.state) << c.what;
        EXPECT_EQ(game_record.last_equipped_arm, 0) << c.what;
        EXPECT_EQ(e.arm2_cooldown, c.hp_after >= 1 ? 4 : 0) << c.what;
        EXPECT_EQ(hit_sound_plays(), c.hp_after >= 1 ? 1 : 0) << c.what;
    }
}

TEST_F(CombatPlayerSide, ABeatenEnemyFallsAndDropsItsBlock) {
    blocks[5].type = BlockType::solid;
    attack_with(2);
    Actor& e = enemy(4, 1030.0);
    e.hp = 1;
    e.ground_counter = 3;
    e.carried_block = 5;
    resolve();
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.ground_counter, 0);
    EXPECT_EQ(e.anim, anim_defeat);
    EXPECT_EQ(e.state, ActorState::knocked_down);
    EXPECT_EQ(blocks[5].type, BlockType::free);
    EXPECT_EQ(e.carried_block, 5);
    EXPECT_EQ(e.arm2_cooldown, 0);
    EXPECT_EQ(hit_sound_plays(), 0);
}

TEST_F(CombatPlayerSide, ADefeatAlreadyRunningIsNotRestarted) {
    blocks[5].type = BlockType::solid;
    define_frame(ActorKind::grunt, anim_defeat, 2, {.commands = enemy_hurt});
    attack_with(2);
    Actor& e = enemy(4, 1030.0);
    e.anim = anim_defeat;
    e.frame = 2;
    e.hp = 1;
    e.ground_counter = 3;
    e.carried_block = 5;
    resolve();
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.frame, 2);
    EXPECT_EQ(e.ground_counter, 3);
    EXPECT_EQ(blocks[5].type, BlockType::solid);
}

}  // namespace
