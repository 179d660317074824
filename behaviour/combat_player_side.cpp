// The player side's attacks: the player (slot 1) and its arm actors (2, 3)
// against every character from slot 4 up. Per-arm cooldowns let one arm
// keep hitting a target that the other has just made invulnerable.
#include "actors/animation.h"
#include "actors/arms.h"
#include "behaviour/combat_boxes.h"
#include "behaviour/combat_groups.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t arm_cooldown_steps = 4;
constexpr std::size_t sound_hit = 7;
// The player's two attacks that take a beaten enemy's arm instead of
// dealing damage: 5 puts it on arm actor 2, 6 on arm actor 3.
constexpr std::int16_t take_arm_2_anim = 5;
constexpr std::int16_t take_arm_3_anim = 6;

bool is_arm_taking(const Actor& attacker) {
    return attacker.kind == ActorKind::player &&
           (attacker.anim == take_arm_2_anim || attacker.anim == take_arm_3_anim);
}

bool may_be_hit_by(const Actor& c, std::int64_t attacker) {
    return c.invulnerable_steps < 1 || (attacker == 2 && c.arm2_cooldown < 1) ||
           (attacker == 3 && c.arm3_cooldown < 1);
}

bool within_reach(std::int64_t slot, const Actor& c) {
    return slot > 3 && c.state != ActorState::immune && c.layer >= 0;
}

bool lies_open(const Actor& c) {
    return c.state == ActorState::vulnerable || c.state == ActorState::knocked_down ||
           c.state == ActorState::knocked_down_floating;
}

// The arm-taking attack on an open or knocked-down enemy: it dies and the
// player's arm actor gets its arm. An enemy without an arm dies all the
// same; equipping "arm 0" would put a "+0+" into the owned-arms list.
void take_arm(const Actor& player, Actor& c) {
    set_actor_anim(c, c.anim_death);
    if (c.arm_id == 0) return;
    if (player.anim == take_arm_2_anim) equip_arm(2.0f, c.arm_id);
    if (player.anim == take_arm_3_anim) equip_arm(3.0f, c.arm_id);
}

void beaten_or_open(const Actor& attacker, Actor& c) {
    if (lies_open(c)) {
        if (is_arm_taking(attacker)) take_arm(attacker, c);
        return;
    }
    if (c.anim == c.anim_defeat) return;
    c.ground_counter = 0;
    set_actor_anim(c, c.anim_defeat);
    free_carried_block(c);
}

void play_hit_sound() {
    const rt_sound hit = rt_cint32(sounds[sound_hit]);
    if (rt_sound_playing(hit) != -1) rt_sound_play(hit);
}

// The player's own hits count as arm 3's.
void survived(std::int64_t attacker, Actor& c) {
    if (attacker == 2) {
        c.arm2_cooldown = arm_cooldown_steps;
    } else {
        c.arm3_cooldown = arm_cooldown_steps;
    }
    c.invulnerable_steps = c.arm2_cooldown > c.arm3_cooldown ? c.arm2_cooldown : c.arm3_cooldown;
    play_hit_sound();
}

void test_target(std::int64_t attacker_slot, const Actor& attacker, const WorldBox& attack, std::int64_t slot,
                 Actor& c) {
    if (!may_be_hit_by(c, attacker_slot) || !within_reach(slot, c)) return;
    c.hit_this_step = 0;
    if (!hurt_boxes_overlap(c, attack)) return;
    if (!is_arm_taking(attacker)) c.hp = static_cast<std::int16_t>(c.hp - attacker.power);
    c.hit_this_step = 1;
    last_hit_character = static_cast<float>(slot);
    if (c.hp < 1 || c.state == ActorState::vulnerable) beaten_or_open(attacker, c);
    if (c.hp >= 1) survived(attacker_slot, c);
}

}  // namespace

void resolve_player_side_hits() {
    for (std::int64_t attacker_slot = 1; attacker_slot <= 3; ++attacker_slot) {
        Actor& attacker = characters[static_cast<std::size_t>(attacker_slot)];
        // Nothing started from here rebuilds the attack boxes, so the list
        // stays this attacker's while the targets are tested.
        const std::int16_t count = read_attack_boxes(attacker);
        for (std::int16_t n = 1; n <= count; ++n) {
            const WorldBox attack = world_box(attacker, attack_box(n));
            walk_listed_characters(1, [&](std::int64_t slot, Actor& c) {
                test_target(attacker_slot, attacker, attack, slot, c);
                return true;
            });
        }
    }
}
