#pragma once
// The stage-1 cast on the behaviour fixture: the view at (0, 0), the
// player at (480, 400), actors put straight into their slots, behaviour
// passes over the listed characters. No frame scripts are written, so
// starting an animation changes only the animation fields and a test sets
// the state its case needs.
#include <gtest/gtest.h>

#include <cstdint>

#include "behaviour/actor_behaviour.h"
#include "behaviour/behaviour_fixture.h"
#include "physics/active_lists.h"
#include "physics/motion.h"
#include "physics/physics_prestep.h"
#include "shell/shared_state.h"

class StageCastTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        player_at(480.0, 400.0);
    }

    static void view_at(float left, float top) { set_view(left, top); }

    static Actor& player_at(double x, double y, std::int16_t facing = Facing::right) {
        Actor& p = place_player(x, y);
        p.facing = facing;
        p.anim_hurt_front = 7;
        p.anim = 1;
        p.hp = 3;  // alive: the player's own case does nothing
        p.max_hp = 3;
        return p;
    }

    // An actor of `kind` in `slot`, ready, with the given animation and
    // variant and the rest 0.
    static Actor& put(std::int16_t slot, std::int16_t kind, double x, double y, std::int16_t facing,
                      std::int16_t anim = 0, std::int16_t variant = 0) {
        Actor& a = place_character(slot, kind, x, y, facing);
        a.anim = anim;
        a.variant = variant;
        return a;
    }

    static void pass() { run_behaviour_pass(); }

    static void passes(int n) {
        for (int k = 0; k < n; ++k) pass();
    }

    // The part of a logic step that moves characters: lists, gravity and
    // friction, behaviour, motion with the kind rules; the view stays.
    static void move_step() {
        build_active_lists();
        prestep_actor_physics();
        update_actor_behaviour();
        move_actors();
    }
};
