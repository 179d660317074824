// What holds over all three groups of the hit resolution: nothing outside
// gameplay, actors removed earlier in the step are passed over, and a
// beaten character's new state decides what reaches it later in the call.
#include <gtest/gtest.h>

#include "combat_fixture.h"

namespace {

class CombatGates : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Every actor, of any set, with a hurt box and an attack box over
        // everyone else around (1000..1040, 480..500).
        for (std::int16_t set : {0, 1, 2, 3, 4}) frame(set, anim_plain, "c2 xa-30 ya-80 xb30 yb0 c3 xa-30 ya-80 xb30 yb0");
        characters[1].hp = 5;
        characters[1].max_hp = 5;
        Actor& p = projectiles[1];
        p.kind = ActorKind::shot;
        p.x = 1030.0;
        p.y = 490.0;
        p.anim = anim_plain;
        p.frame = 1;
        p.power = 1;
    }
};

// In play the enemy loses 3 of its 5 hit points: the player's hit, arm 2's
// (free of its own cooldown) and the shot's; arm 3 finds it cooling. It
// hurts the player (5 - 1).
TEST_F(CombatGates, NothingOutsideGameplay) {
    for (std::int16_t mode : {GameMode::play, GameMode::no_input, GameMode::menu}) {
        SetUp();
        scene_state.input_mode = mode;
        Actor& e = enemy(4, 1020.0);
        resolve();
        const bool play = mode == GameMode::play;
        EXPECT_EQ(e.hp, play ? 2 : 5) << mode;
        EXPECT_EQ(characters[1].hp, play ? 4 : 5) << mode;
        EXPECT_EQ(characters[1].invulnerable_steps, play ? 120 : 0) << mode;
        EXPECT_EQ(last_hit_character, play ? 4.0f : 0.0f) << mode;
        EXPECT_EQ(hit_sound_plays(), play ? 1 : 0) << mode;
    }
}

// Listed at the start of the step, removed since (kind 0): a removed
// character is neither hit nor hurts, a removed shot hits nothing (the
// enemy at 1090 is within its reach only). Set 0 has boxes here, so only
// the skip keeps them out.
TEST_F(CombatGates, ActorsRemovedEarlierInTheStepArePassedOver) {
    Actor& gone = enemy(4, 1020.0);
    Actor& beyond = enemy(5, 1090.0);
    Actor& shot = projectiles[1];
    build_active_lists();
    gone.kind = ActorKind::free;
    shot.kind = ActorKind::free;
    resolve_combat_hits();
    EXPECT_EQ(gone.hp, 5);
    EXPECT_EQ(beyond.hp, 5);
    EXPECT_EQ(characters[1].hp, 5);
    EXPECT_EQ(last_hit_character, 0.0f);
}

// Arm 2 beats the enemy (1 hit point); its defeat enters state 8 at once,
// so arm 3 still reaches it (only state 9 keeps the player side off) but
// the shot does not (8 and above).
TEST_F(CombatGates, ABeatenCharactersNewStateDecidesWhatReachesItLater) {
    characters[1].anim = 0;
    frame(ActorKind::grunt, anim_defeat, "c2 xa-30 ya-80 xb30 yb0", ActorState::knocked_down);
    Actor& e = enemy(4, 1020.0);
    e.hp = 1;
    resolve();
    EXPECT_EQ(e.anim, anim_defeat);
    EXPECT_EQ(e.hp, -1);  // 1 - arm 2 - arm 3; the shot passed
}

}  // namespace
