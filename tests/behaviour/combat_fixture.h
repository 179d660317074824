#pragma once
// A play scene for the hit resolution: the player in slot 1 facing right at
// (1000, 500), its arm actors in slots 2 and 3 beside it, gameplay input,
// the hit sound (effect 7) as a made-up sound whose plays are recorded.
// Every actor starts in an animation without boxes; a test gives the
// animations it needs their boxes with `frame`.
#include <cstdint>
#include <string>

#include "actors/actor.h"
#include "behaviour/combat.h"
#include "behaviour_fixture.h"
#include "frame_scripts.h"
#include "headless.h"
#include "physics/active_lists.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/fixed_text.h"
#include "shell/shared_state.h"

// Animation numbers the tests give boxes to. 5 and 6 are the player's
// arm-taking attacks; the others stand for any animation.
inline constexpr std::int16_t anim_plain = 1;
inline constexpr std::int16_t anim_attack = 20;
inline constexpr std::int16_t anim_defeat = 30;
inline constexpr std::int16_t anim_death = 31;

inline constexpr double player_x = 1000.0;
inline constexpr double player_y = 500.0;

class CombatTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        scene_state.input_mode = GameMode::play;
        set_fixed_text(game_record.arm_list, "+1+2+");
        headless_sound_fake_files(true);
        sounds[7] = static_cast<float>(rt_sound_open("dezuzirar/oto7.ogg", "SYNC"));
        headless_sound_clear_calls();
        Actor& player = place_player(player_x, player_y);
        ready(player, anim_plain, 3);
        for (std::int16_t slot : {2, 3}) ready(place_character(slot, ActorKind::arm, player_x, player_y - 60), 1, 0);
        characters[2].facing = Facing::right;
        characters[3].facing = Facing::right;
    }

    // Frame 1 of (set, anim): its state (0 keeps the actor's) and commands.
    static void frame(std::int16_t set, std::int16_t anim, const std::string& commands, std::int16_t state = 0) {
        define_frame(set, anim, 1, {.state = state, .commands = commands});
    }

    // An enemy (kind 4) in `slot`: layer 0, ready, 5 hit points, power 1,
    // defeat and death animations 30 and 31, arm id 9.
    static Actor& enemy(std::int16_t slot, double x, double y = player_y, std::int16_t facing = Facing::left) {
        Actor& e = place_character(slot, ActorKind::grunt, x, y, facing);
        ready(e, anim_plain, 5);
        e.layer = 0;
        e.anim_defeat = anim_defeat;
        e.anim_death = anim_death;
        e.arm_id = 9;
        return e;
    }

    // One resolution over the characters and projectiles in the pools now.
    static void resolve() {
        build_active_lists();
        resolve_combat_hits();
    }

    static int hit_sound_plays() {
        int plays = 0;
        for (const HeadlessSoundCall& call : headless_sound_calls()) {
            if (call.op == SoundOp::play && call.handle == rt_cint32(sounds[7])) ++plays;
        }
        return plays;
    }

private:
    static Actor& ready(Actor& a, std::int16_t anim, std::int16_t hp) {
        a.anim = anim;
        a.frame = 1;
        a.hp = hp;
        a.max_hp = hp;
        a.power = 1;
        return a;
    }
};
