#pragma once
// The stage-1 cast on the headless backend: a fresh game with the view at
// a known place, the player and actors put straight into their slots, and
// behaviour passes run over the listed characters. The animation scripts
// are empty, so starting an animation changes only the animation fields
// and a test sets the state its case needs.
#include <gtest/gtest.h>

#include <cstdint>

#include "actors/actor_fixture.h"
#include "behaviour/actor_behaviour.h"
#include "physics/active_lists.h"
#include "physics/motion.h"
#include "physics/physics_prestep.h"
#include "shell/shared_state.h"

class StageCastTest : public testing::Test {
protected:
    void SetUp() override {
        reset_world(ten_o_clock_ms);
        view_at(0.0f, 0.0f);
        player_at(480.0, 400.0);
    }

    // A 960 x 540 view with its top left corner at (left, top).
    static void view_at(float left, float top) {
        camera.left = left;
        camera.top = top;
        camera.width = 960.0f;
        camera.height = 540.0f;
        camera.right = left + 959.0f;
        camera.bottom = top + 539.0f;
    }

    static Actor& player_at(double x, double y, std::int16_t facing = Facing::right) {
        Actor& p = characters[1];
        p.kind = ActorKind::player;
        p.slot = 1;
        p.x = x;
        p.y = y;
        p.facing = facing;
        p.anim_hurt_front = 7;
        p.anim = 1;
        return p;
    }

    // An actor of `kind` in `slot` with the given fields and the rest 0.
    static Actor& put(std::int16_t slot, std::int16_t kind, double x, double y, std::int16_t facing,
                      std::int16_t anim = 0, std::int16_t variant = 0) {
        Actor& a = characters[static_cast<std::size_t>(slot)];
        a = make_actor(kind, slot, x, y, facing);
        a.anim = anim;
        a.variant = variant;
        return a;
    }

    // One behaviour pass over the characters now in the pool.
    static void pass() {
        build_active_lists();
        update_actor_behaviour();
    }

    static void passes(int n) {
        for (int k = 0; k < n; ++k) pass();
    }

    // The part of a logic step that moves characters: lists, gravity and
    // friction, behaviour, motion with the kind rules.
    static void move_step() {
        step_dt = 0.016f;
        gravity = 2000.0f;
        ground_friction = 0.6f;
        build_active_lists();
        prestep_actor_physics();
        update_actor_behaviour();
        move_actors();
    }
};
