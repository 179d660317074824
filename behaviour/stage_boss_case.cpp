// The stage-1 boss: the mid-stage boss waits in the background and, once
// the movement step has lifted it out with its leap, fights on the ground;
// the final boss descends, patrols, keeps away from the player, attacks in
// timed phases and sheds debris.
#include <cstdint>

#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "actors/spawn_character.h"
#include "behaviour/actor_command.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/final_boss_rules.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

using A = StageBossAnim;

// Ground fighter phases.
constexpr std::int16_t choosing = 0;
constexpr std::int16_t lunge = 1;
constexpr std::int16_t retreat = 2;  // animation 6, facing away
constexpr std::int16_t charge = 3;   // animation 5, turning at the edges

// Comes forward with the lunge once the player has been within 240 px at
// least 301 steps into its wait.
void waiting(Actor& boss) {
    if (boss.anim == A::idle && boss.phase_timer >= 301 && horizontal_band <= 2.0f) {
        set_actor_anim(boss, A::lunge);
        boss.phase_timer = 0;
    }
}

// Only on the ground: close by it lunges, farther off it charges, in
// between it draws one of the three.
void choose_move(Actor& boss) {
    if (boss.standing_block == 0) return;
    boss.phase_timer = 0;
    if (horizontal_band == 1.0f) boss.phase = lunge;
    if (horizontal_band == 2.0f) {
        const float r = rt_rnd();
        boss.phase = static_cast<std::int16_t>(rt_floor(r * 3.0f) + 1.0);
    }
    if (horizontal_band == 3.0f || horizontal_band == 4.0f) boss.phase = charge;
}

void do_lunge(Actor& boss) {
    if (boss.phase_timer <= 10 && boss.anim != A::lunge) set_actor_anim(boss, A::lunge);
    if (boss.phase_timer >= 150) boss.phase = choosing;
}

void do_charge(Actor& boss) {
    if (boss.anim != 5) set_actor_anim(boss, 5);
    const bool at_right = boss.facing == Facing::right && boss.x > camera.right - 200.0f;
    const bool at_left = boss.facing == Facing::left && boss.x < camera.left + 200.0f;
    if (at_right || at_left) queued_command = ActorCommand::turn_around;
    if (boss.phase_timer >= 200) {
        boss.phase = choosing;
        boss.phase_timer = 0;
        set_actor_anim(boss, A::idle);
    }
}

void do_retreat(Actor& boss) {
    if (boss.phase_timer <= 10 && boss.anim != 6) {
        set_actor_anim(boss, 6);
        boss.facing = boss.x > characters[1].x ? Facing::right : Facing::left;
    }
    if (boss.phase_timer >= 150) boss.phase = choosing;
}

// The phases run in this order within one step, each seeing the phase an
// earlier one chose.
void ground_fighter(Actor& boss) {
    if (boss.state >= ActorState::knocked_down) {
        boss.facing = Facing::right;
        return;
    }
    if (boss.phase == choosing) choose_move(boss);
    if (boss.phase == lunge) do_lunge(boss);
    if (boss.phase == charge) do_charge(boss);
    if (boss.phase == retreat) do_retreat(boss);
}

}  // namespace

void stage_boss_case(Actor& actor) {
    switch (step_variant) {
        case StageBossVariant::waiting: waiting(actor); break;
        case StageBossVariant::ground_fighter: ground_fighter(actor); break;
        case StageBossVariant::final_boss: final_boss(actor); break;
        default: break;
    }
}
