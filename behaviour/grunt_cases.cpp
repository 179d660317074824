// Grunts, the stage's small foot enemies, act through actor commands by
// their variant; stage objects only sink away (animation 12) or loop as
// moving decor (animation 13).
#include <array>
#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "behaviour/random_draw.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Waits 200 steps (closing in while in view and more than 80 px off), then
// attacks as soon as the player is within 240 px; 300 more steps after
// each attack.
void stalker(Actor& grunt) {
    if (grunt.phase_timer > 200) {
        if (horizontal_band <= 2.0f) {
            queued_command = ActorCommand::face_attack_1;
            grunt.phase_timer = -100;
        }
        return;
    }
    // Animation 2 is the walk of the look spawned below animation 6.
    const bool idle_or_walking = grunt.anim == grunt.anim_idle || grunt.anim == 2;
    if (horizontal_band > 1.0f && is_actor_in_view(grunt) == 1.0f && idle_or_walking) {
        queued_command = ActorCommand::walk_toward_player;
    }
}

// Stands; turns to the player first, steps forward when near, and strikes
// high or low by height at most once every 301 steps. Only while idle.
void sentry(Actor& grunt) {
    if (grunt.anim != grunt.anim_idle) return;
    if (grunt.phase_timer > 200) {
        if (horizontal_band < 4.0f) {
            // |code| below 100: its feet are above the player's.
            const bool above = rt_abs_float(position_code) < 100.0f;
            queued_command = above ? ActorCommand::face_attack_2 : ActorCommand::face_attack_1;
        }
        grunt.phase_timer = -100;
        return;
    }
    if (horizontal_band < 3.0f) queued_command = ActorCommand::walk;
    if (!is_facing_toward(grunt, characters[1])) queued_command = ActorCommand::turn_around;
}

// The background runner (animation 10, layer 4) comes back only at the
// right, 300 px beyond the view, put back 150 px below its top.
void background_run(Actor& grunt) {
    if (grunt.x > camera.right + 300.0f && grunt.facing == Facing::right) {
        queued_command = ActorCommand::turn_around;
        grunt.y = camera.top + 150.0f;
        set_actor_anim(grunt, grunt.anim_idle);
    }
}

// The foreground runner attacks every 101 steps, and turns back when stuck
// or 250 px beyond the edge it runs to; one that was not stuck drops back
// in from 150..349 px below the view's top.
void foreground_run(Actor& grunt) {
    if (grunt.phase_timer > 100) {
        queued_command = ActorCommand::attack_1;
        grunt.phase_timer = 0;
    }
    if (grunt.anim != grunt.anim_idle) return;
    const bool stuck = grunt.stuck_steps > 7;
    const bool past_right = grunt.facing == Facing::right && grunt.x > camera.right + 250.0f;
    const bool past_left = grunt.facing == Facing::left && grunt.x < camera.left - 250.0f;
    if (!stuck && !past_right && !past_left) return;
    if (grunt.stuck_steps > 7) grunt.stuck_steps = 4;
    queued_command = ActorCommand::turn_around;
    if (grunt.stuck_steps < 4) grunt.y = camera.top + 150.0f + random_below(200.0f);
}

void runner(Actor& grunt) {
    if (grunt.state >= ActorState::knocked_down) return;
    grunt.layer = grunt.anim == 10 ? 4 : 1;
    if (grunt.layer == 4) background_run(grunt);
    if (grunt.layer == 1) foreground_run(grunt);
}

// Starts as a stalker whose first attack can come 100 steps earlier.
void early_stalker(Actor& grunt) {
    grunt.phase_timer = 100;
    grunt.variant = 1;
}

using GruntRule = void (*)(Actor&);

// By GruntVariant; other values, negative ones included, do nothing.
constexpr std::array<GruntRule, 5> grunt_rules{{nullptr, stalker, sentry, runner, early_stalker}};

// Variant 1 of the looping decor: once it has drifted below x 20 it
// reappears far right at a new height.
void decor_reappear(Actor& object) {
    if (object.x - 20.0 >= 0.0) return;
    const float x = random_below(500.0f);
    const float y = random_below(400.0f);
    object.x = 3000.0f + x;
    object.y = camera.top + 100.0f + y;
}

// Variant 2 rises 8 px a step from 200 below the view to 100 above its
// top, then starts again at a new x right of the view.
void decor_rise(Actor& object) {
    if (object.y < camera.top - 100.0f) {
        object.x = camera.right + random_below(200.0f);
        object.y = camera.bottom + 200.0f;
    }
    step_toward(object.y, camera.top - 200.0f, 8.0);
}

}  // namespace

void grunt_case(Actor& actor) {
    const std::int16_t v = step_variant;
    if (v < 0 || static_cast<std::size_t>(v) >= grunt_rules.size() || grunt_rules[v] == nullptr) return;
    grunt_rules[static_cast<std::size_t>(v)](actor);
}

void stage_object_case(Actor& actor) {
    if (actor.anim == 12) {
        // Falls through the world on the negative layer and goes once far
        // below the view.
        if (actor.y > camera.bottom + 400.0f) actor.kind = 0;
        actor.layer = -1;
    }
    if (actor.anim == 13) {
        if (step_variant == 1) decor_reappear(actor);
        if (step_variant == 2) decor_rise(actor);
    }
}
