// The evader: falls out of the background into play, opens with an attack,
// walks to a random point on the other half of its strip while dodging the
// player's shots, then attacks whenever it is idle or walking.
#include <cmath>
#include <cstdint>

#include "actors/animation.h"
#include "behaviour/actor_command.h"
#include "behaviour/approaching_projectile.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// The strip it is held in, in absolute world x.
constexpr double strip_left = 200;
constexpr double strip_right = 1900;
constexpr float dodge_range = 110.0f;
constexpr std::int16_t idle_anim = 1;
constexpr std::int16_t walk_anim = 2;
constexpr std::int16_t first_fighting_anim = 3;  // below it: idle or walking

// A point 100..699 when it stands right of x = 1000, else 1000..1599.
void choose_target(Actor& actor) {
    float draw = rt_rnd();
    auto r = static_cast<float>(rt_floor(draw * 600.0f));
    actor.scratch2 = actor.x > 1000 ? r + 100.0f : r + 1000.0f;
}

// Idle: leap over a shot ahead (special 2), hop from one behind (special
// 3). Walking: only a shot ahead makes it hop; the walk goes on otherwise.
void dodge(Actor& actor) {
    std::int16_t p = first_approaching_projectile(actor, dodge_range);
    if (p == 0) return;
    const Actor& shot = projectiles[p];
    bool ahead = (actor.facing == Facing::right && shot.x > actor.x) ||
                 (actor.facing == Facing::left && shot.x < actor.x);
    if (ahead) queued_command = ActorCommand::special_3;
    if (actor.anim == idle_anim) queued_command = ahead ? ActorCommand::special_2 : ActorCommand::special_3;
}

void walk_to_target(Actor& actor) {
    actor.facing = actor.scratch2 < actor.x ? Facing::left : Facing::right;
    if (actor.anim == idle_anim && std::fabs(actor.x - actor.scratch2) >= 50) queued_command = ActorCommand::walk;
    if (actor.anim == walk_anim && std::fabs(actor.x - actor.scratch2) < 50) set_actor_anim(actor, idle_anim);
    if (actor.standing_block != 0 && actor.anim < first_fighting_anim) dodge(actor);
}

void fight(Actor& actor) {
    std::int16_t t = actor.phase_timer;
    if (t == 1) choose_target(actor);
    if (t >= 100 && t <= 199) walk_to_target(actor);
    if (t >= 200) {
        queued_command = ActorCommand::face_player;
        if (actor.anim < first_fighting_anim) queued_command = ActorCommand::attack_2;
    }
}

}  // namespace

void evader_case(Actor& actor) {
    if (actor.layer == -1 && actor.vy > 0) actor.layer = 1;
    if (actor.x < strip_left) actor.x = strip_left;
    if (actor.x > strip_right) actor.x = strip_right;
    if (step_variant != 1) return;
    if (actor.phase == 0 && actor.phase_timer >= 100 && actor.anim == idle_anim) {
        actor.phase = 1;
        actor.phase_timer = 0;
        queued_command = ActorCommand::face_attack_1;
    }
    if (actor.phase == 1) fight(actor);
}
