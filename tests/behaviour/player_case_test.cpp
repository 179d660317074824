// The player's behaviour case: nothing while it has hit points other than
// exactly 0; a death takes a life, leaves a burst, puts the player back in
// the view with one arm reset; the last life turns the stage into its
// game-over panels and ends the pass.
#include <gtest/gtest.h>

#include <string>

#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "behaviour_fixture.h"
#include "frame_scripts.h"
#include "headless.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t defeat = 10;

class PlayerCase : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        set_view(5000.0f, 261.0f);  // bottom 800
        scene_state.scene_id = 1.0f;
        game_record.lives = 3;
        game_record.start_lives = 4;
        game_record.last_equipped_arm = 2;
        game_record.arm2_id = 9;
        game_record.arm3_id = 15;
        Actor& p = place_player(5300.0, 700.0);
        p.anim = defeat;
        p.hp = 0;
        for (std::int16_t slot : {2, 3}) place_character(slot, ActorKind::arm, 5300.0, 640.0).anim = slot == 2 ? 9 : 15;
        // The game-over pose, as the data has it: out of states 9 and 10.
        define_frame(ActorKind::player, 11, 1, {.state = 2});
    }

    static Actor& player() { return characters[1]; }
};

TEST_F(PlayerCase, NothingHappensUnlessTheHitPointsAreExactlyZero) {
    for (std::int16_t hp : {2, 1, -1}) {
        SetUp();
        player().hp = hp;
        run_behaviour_pass();
        EXPECT_EQ(game_record.lives, 3) << hp;
        EXPECT_EQ(player().hp, hp) << hp;
        EXPECT_EQ(player().x, 5300.0) << hp;
        EXPECT_EQ(characters[4].kind, ActorKind::free) << hp;
        EXPECT_EQ(game_record.arm3_id, 15) << hp;
    }
}

// Lives 3 -> 2; the burst (a prop in animation 4, facing right, parameter
// 1) where the player fell; the player at (5000 + 420, 800 - 200) with 3
// hit points and 120 invulnerable steps, still in its defeat animation.
TEST_F(PlayerCase, ADeathLeavesABurstAndRespawnsInTheView) {
    player().vx = 40.0;
    run_behaviour_pass();
    EXPECT_EQ(game_record.lives, 2);
    const Actor& burst = characters[4];
    EXPECT_EQ(burst.kind, ActorKind::prop);
    EXPECT_EQ(burst.anim, 4);
    EXPECT_EQ(burst.facing, Facing::right);
    EXPECT_EQ(burst.variant, 1);
    EXPECT_EQ(burst.x, 5300.0);
    EXPECT_EQ(burst.y, 700.0);
    const Actor& p = player();
    EXPECT_EQ(p.x, 5420.0);
    EXPECT_EQ(p.prev_x, 5420.0);
    EXPECT_EQ(p.y, 600.0);
    EXPECT_EQ(p.prev_y, 600.0);
    EXPECT_EQ(p.hp, 3);
    EXPECT_EQ(p.invulnerable_steps, 120);
    EXPECT_EQ(p.anim, defeat);
    EXPECT_EQ(p.vx, 40.0);
    EXPECT_EQ(scene_state.input_mode, GameMode::play);
    EXPECT_EQ(scene_state.scene_id, 1.0f);
}

// The arm not equipped last goes back to its start arm (arm actor 2 to id
// 1, arm actor 3 to id 3) and becomes the last equipped, so the next death
// resets the other one.
TEST_F(PlayerCase, ConsecutiveDeathsResetTheTwoArmsInTurn) {
    game_record.last_equipped_arm = 3;
    player_case(player());
    EXPECT_EQ(game_record.arm2_id, 1);
    EXPECT_EQ(characters[2].anim, 1);
    EXPECT_EQ(characters[2].anim_attack1, 2);
    EXPECT_EQ(game_record.arm3_id, 15);
    EXPECT_EQ(characters[3].anim, 15);
    EXPECT_EQ(game_record.last_equipped_arm, 2);

    player().hp = 0;
    player_case(player());
    EXPECT_EQ(game_record.arm3_id, 3);
    EXPECT_EQ(characters[3].anim, 3);
    EXPECT_EQ(game_record.arm2_id, 1);
    EXPECT_EQ(game_record.last_equipped_arm, 3);
    EXPECT_EQ(game_record.lives, 1);
}

// The last life in stage 1: scene id 1 / 10 + 10 in single precision is
// the float nearest 10.1, the game-over block of the director; menu input;
// the music stopped but left open; the characters after the player keep
// their step (phase timer 0).
TEST_F(PlayerCase, TheLastLifeEndsTheRun) {
    headless_sound_fake_files(true);
    const rt_sound music = rt_sound_open("dezuzirar/test3.ogg", "VOL");
    rt_sound_loop(music);
    music_handle = static_cast<float>(music);
    headless_sound_clear_calls();
    game_record.lives = 1;
    scene_state.step = 5;
    scene_state.step_timer = 77;
    Actor& other = place_character(4, ActorKind::static_target, 5600.0, 700.0);
    run_behaviour_pass();
    EXPECT_EQ(game_record.lives, 0);
    EXPECT_EQ(game_record.start_lives, 5);
    EXPECT_EQ(scene_state.scene_id, 10.1f);
    EXPECT_EQ(scene_state.step, 0);
    EXPECT_EQ(scene_state.step_timer, 0);
    EXPECT_EQ(scene_state.input_mode, GameMode::menu);
    EXPECT_EQ(headless_sound_log(), std::vector<std::string>{"stop " + std::to_string(music)});
    const Actor& p = player();
    EXPECT_EQ(p.anim, 11);
    EXPECT_EQ(p.state, 2);
    EXPECT_EQ(p.hp, 3);
    EXPECT_EQ(p.x, 5420.0);
    EXPECT_EQ(p.invulnerable_steps, 120);
    EXPECT_EQ(p.phase_timer, 1);
    EXPECT_EQ(other.phase_timer, 0);
    EXPECT_EQ(characters[5].kind, ActorKind::prop);  // the burst, after the other character
}

TEST_F(PlayerCase, StartingLivesGrowUpToFifty) {
    const struct {
        std::int16_t before, after;
    } cases[] = {{4, 5}, {49, 50}, {50, 50}, {51, 51}};
    for (const auto& c : cases) {
        SetUp();
        game_record.lives = 1;
        game_record.start_lives = c.before;
        player_case(player());
        EXPECT_EQ(game_record.start_lives, c.after) << c.before;
    }
}

// The scene id keeps the stage in its tenths: 10 + n / 10, in single
// precision.
TEST_F(PlayerCase, TheGameOverSceneIdKeepsTheStage) {
    const struct {
        float stage, game_over;
    } cases[] = {{1.0f, 10.1f}, {2.0f, 10.2f}, {4.0f, 10.4f}};
    for (const auto& c : cases) {
        SetUp();
        game_record.lives = 1;
        scene_state.scene_id = c.stage;
        player_case(player());
        EXPECT_EQ(scene_state.scene_id, c.game_over) << c.stage;
    }
}

// 91 characters listed at the start of the step: the factory refuses the
// burst, and the death goes on without it.
TEST_F(PlayerCase, ACrowdedStageGetsNoBurst) {
    for (std::int16_t slot = 4; slot <= 91; ++slot) place_character(slot, ActorKind::static_target, 100.0, 100.0);
    run_behaviour_pass();
    EXPECT_EQ(active_character_count, 91);
    for (const Actor& a : characters) EXPECT_NE(a.kind, ActorKind::prop);
    EXPECT_EQ(game_record.lives, 2);
    EXPECT_EQ(player().hp, 3);
    EXPECT_EQ(player().x, 5420.0);
}

}  // namespace
