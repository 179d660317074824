// The actor commands. None sets a velocity: the animations they start move
// the actor through their frames' move impulses.
#include "behaviour/actor_command.h"

#include "actors/animation.h"
#include "platform/rt_checked.h"
#include "shell/shared_state.h"

namespace {

// A guarded start needs an actor that is ready or floating.
bool is_free(const Actor& actor) { return actor.state == ActorState::ready || actor.state == ActorState::floating; }

std::int16_t reversed(std::int16_t facing) { return facing == Facing::right ? Facing::left : Facing::right; }

void start(Actor& actor, std::int16_t anim) { set_actor_anim(actor, static_cast<float>(anim)); }

// dx = actor x - player x: negative when the player is to the right.
void face_attack(Actor& actor, std::int16_t anim, float dx) {
    if (!is_free(actor) || actor.anim == anim) return;
    start(actor, anim);
    actor.facing = dx < 0.0f ? Facing::right : Facing::left;
}

void face_attack_1(Actor& actor, float dx) { face_attack(actor, actor.anim_attack1, dx); }
void face_attack_2(Actor& actor, float dx) { face_attack(actor, actor.anim_attack2, dx); }
void face_attack_3(Actor& actor, float dx) { face_attack(actor, actor.anim_attack3, dx); }

// Walks to within 20 px of the end of the standing block it faces, then
// turns; an actor busy with anything but walking keeps its facing there.
void patrol_block(Actor& actor, float) {
    if (actor.standing_block == 0) return;
    if (actor.stuck_steps > 5.0) actor.facing = reversed(actor.facing);
    const Block& block = rt_at(blocks, actor.standing_block);
    const float x = static_cast<float>(actor.x);
    const bool room_ahead = (actor.facing == Facing::right && block.bottom_right_x - 20.0f > x) ||
                            (actor.facing == Facing::left && block.top_left_x + 20.0f < x);
    if (room_ahead) {
        if (actor.state == ActorState::ready && actor.anim != actor.anim_walk) start(actor, actor.anim_walk);
    } else if (actor.anim == actor.anim_walk) {
        actor.facing = reversed(actor.facing);
    }
}

// At dx = 0 this one faces right, unlike the attacks.
void walk_toward_player(Actor& actor, float dx) {
    if (actor.state == ActorState::ready && actor.anim != actor.anim_walk) start(actor, actor.anim_walk);
    if (actor.anim == actor.anim_walk) actor.facing = dx <= 0.0f ? Facing::right : Facing::left;
}

void walk(Actor& actor, float) { start(actor, actor.anim_walk); }
void turn_around(Actor& actor, float) { actor.facing = actor.facing == Facing::left ? Facing::right : Facing::left; }
void special_1(Actor& actor, float) { start(actor, actor.anim_special1); }
void special_2(Actor& actor, float) { start(actor, actor.anim_special2); }
void special_3(Actor& actor, float) { start(actor, actor.anim_special3); }
void attack_1(Actor& actor, float) { start(actor, actor.anim_attack1); }
void attack_2(Actor& actor, float) { start(actor, actor.anim_attack2); }
void attack_3(Actor& actor, float) { start(actor, actor.anim_attack3); }

void face_player(Actor& actor, float) {
    actor.facing = characters[1].x > actor.x ? Facing::right : Facing::left;
}

struct CommandEntry {
    float code;
    void (*run)(Actor&, float dx);
};

constexpr CommandEntry commands[] = {
    {ActorCommand::face_attack_1, face_attack_1},
    {ActorCommand::face_attack_2, face_attack_2},
    {ActorCommand::face_attack_3, face_attack_3},
    {ActorCommand::patrol_block, patrol_block},
    {ActorCommand::walk_toward_player, walk_toward_player},
    {ActorCommand::walk, walk},
    {ActorCommand::turn_around, turn_around},
    {ActorCommand::special_1, special_1},
    {ActorCommand::special_2, special_2},
    {ActorCommand::special_3, special_3},
    {ActorCommand::attack_1, attack_1},
    {ActorCommand::attack_2, attack_2},
    {ActorCommand::attack_3, attack_3},
    {ActorCommand::face_player, face_player},
};

}  // namespace

void actor_command(Actor& actor, float code) {
    if (actor.state >= ActorState::immune) return;
    const float dx = static_cast<float>(actor.x - characters[1].x);
    for (const CommandEntry& entry : commands) {
        if (code == entry.code) {
            entry.run(actor, dx);
            return;
        }
    }
}
