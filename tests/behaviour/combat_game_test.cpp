// Combat and the player's death in whole logic steps on the stand-in data:
// the player's own animations, the data set's frame scripts for them, the
// real input. The enemy is a static target (no behaviour of its own) whose
// animations the test writes in the shape enemy defeat and death rows
// have: defeat in state 8 with a low hurt box, death in state 9 ending in
// state 10.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "actors/animation.h"
#include "actors/arms.h"
#include "actors/block.h"
#include "actors/spawn_character.h"
#include "behaviour_fixture.h"
#include "frame_scripts.h"
#include "headless.h"
#include "scenes/load_scene.h"
#include "shell/fixed_text.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t target_idle = 1;
constexpr std::int16_t target_defeat = 2;
constexpr std::int16_t target_death = 3;
constexpr std::int16_t target_attack = 4;
constexpr std::uint8_t scan_down = 80;
constexpr std::uint8_t scan_s = 31;  // button C: with down, the player's animation 5
constexpr double floor_y = 720.0;

class CombatOnStandInData : public StartedGame {
protected:
    // Stage 2 builds nothing of its own and has no script: the player, its
    // start arms and a floor are put in by hand.
    void SetUp() override {
        StartedGame::SetUp();
        load_scene(2.0f);
        scene_state.world_width = 12000;
        scene_state.world_height = 800;
        add_block(BlockType::solid, 0, 12000, 720, 750, 720, 750);
        spawn_character(ActorKind::player, 500, 700, Facing::right, 1, 1);
        spawn_character(ActorKind::arm, 500, 700, Facing::right, 1, 1);
        spawn_character(ActorKind::arm, 500, 700, Facing::right, 3, 1);
        equip_arm(2.0f, 1.0f);
        equip_arm(3.0f, 3.0f);
        game_record.lives = 3;
        game_record.start_lives = 4;
        define_frame(ActorKind::static_target, target_idle, 1,
                     {.state = ActorState::ready, .commands = "c2 xa-20 ya-120 xb20 yb0"});
        define_frame(ActorKind::static_target, target_defeat, 1,
                     {.state = ActorState::knocked_down, .seconds = 2.5, .commands = "c2 xa-30 ya-20 xb30 yb0"});
        define_frame(ActorKind::static_target, target_defeat, 2, {.seconds = 0, .next_anim = target_death});
        define_frame(ActorKind::static_target, target_death, 1, {.state = ActorState::immune, .seconds = 0.1});
        define_frame(ActorKind::static_target, target_death, 2, {.state = ActorState::despawn, .seconds = 0});
        define_frame(ActorKind::static_target, target_attack, 1,
                     {.state = ActorState::ready, .commands = "c3 xa-40 ya-100 xb40 yb0"});
        run_logic_steps(60);  // the player lands on the floor
    }

    static Actor& target(double dx, std::int16_t anim) {
        spawn_character(ActorKind::static_target, static_cast<float>(characters[1].x + dx),
                        static_cast<float>(floor_y), Facing::left, target_idle, 1);
        Actor& t = characters[static_cast<std::size_t>(last_spawned)];
        t.anim_defeat = target_defeat;
        t.anim_death = target_death;
        t.arm_id = 9;  // type 5
        set_actor_anim(t, anim);
        return t;
    }
};

TEST_F(CombatOnStandInData, ThePlayerTakesABeatenEnemysArm) {
    ASSERT_EQ(characters[1].y, floor_y);
    ASSERT_EQ(characters[1].facing, Facing::right);
    Actor& lying = target(45.0, target_defeat);
    lying.hp = 0;
    ASSERT_EQ(lying.state, ActorState::knocked_down);

    headless_key(scan_down, true);
    run_logic_steps(1);
    headless_key(scan_s, true);
    int steps = 0;
    while (lying.anim != target_death && steps < 30) {
        run_logic_steps(1);
        ++steps;
    }
    headless_key(scan_s, false);
    headless_key(scan_down, false);
    EXPECT_EQ(lying.anim, target_death);
    EXPECT_EQ(game_record.arm2_id, 9);
    EXPECT_EQ(characters[2].anim, 9);
    EXPECT_EQ(game_record.arm3_id, 3);
    EXPECT_NE(fixed_text_view(game_record.arm_list).find("+5+"), std::string_view::npos);

    run_logic_steps(20);
    EXPECT_EQ(lying.kind, ActorKind::free);  // its death ended in state 10
    EXPECT_TRUE(headless_error_boxes().empty());
}

// One hit point and one life left: the hit starts the defeat (state 9),
// the next step's behaviour takes the last life and turns the stage into
// its game over: scene id 2 / 10 + 10, menu input, the held game-over pose
// in a state that still gives menu commands.
TEST_F(CombatOnStandInData, ThePlayerLosesTheGame) {
    // The burst left where the player fell is a prop animation of the
    // stage cast, not of the player: here it just holds.
    define_frame(ActorKind::prop, 4, 1, {.state = ActorState::floating});
    characters[1].hp = 1;
    game_record.lives = 1;
    target(0.0, target_attack);
    int steps = 0;
    while (scene_state.input_mode == GameMode::play && steps < 10) {
        run_logic_steps(1);
        ++steps;
    }
    EXPECT_EQ(scene_state.scene_id, 10.2f);
    EXPECT_EQ(scene_state.input_mode, GameMode::menu);
    EXPECT_EQ(game_record.lives, 0);
    EXPECT_EQ(game_record.start_lives, 5);
    const Actor& p = characters[1];
    EXPECT_EQ(p.anim, 11);
    EXPECT_EQ(p.hp, 3);
    run_logic_steps(120);
    EXPECT_EQ(p.kind, ActorKind::player);
    EXPECT_EQ(p.anim, 11);
    EXPECT_NE(p.state, ActorState::immune);
    EXPECT_NE(p.state, ActorState::despawn);
    for (const HeadlessErrorBox& box : headless_error_boxes()) ADD_FAILURE() << box.title << ": " << box.text;
}

}  // namespace
