#include "actors/animation.h"
#include "behaviour/actor_behaviour.h"
#include "behaviour/combat.h"
#include "behaviour/projectile_motion.h"
#include "physics/active_lists.h"
#include "physics/block_collision.h"
#include "physics/camera_update.h"
#include "physics/motion.h"
#include "physics/physics_prestep.h"
#include "physics/player_input.h"
#include "scenes/scene_director.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

void run_logic_steps() {
    double step_count = frame_period / 0.016;
    for (float i = 1.0f; i <= step_count; i = i + 1.0f) {
        game_clock = game_clock + (i - 1.0f) * step_dt;
        // Other subsystems rely on this order: lists first, physics before
        // input, behaviour on this step's input, motion before animation,
        // block collision before combat, the camera last for the render.
        build_active_lists();
        prestep_actor_physics();
        read_player_input();
        update_actor_behaviour();
        run_scene_script();
        update_projectiles();
        move_actors();
        animate_actors();
        collide_actors_with_blocks();
        resolve_combat_hits();
        update_camera();
    }
}
