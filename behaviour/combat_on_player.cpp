// The characters' attacks on the player. Whatever its kind, state or layer,
// every character from the fourth list entry on may hurt the player; the
// first one found does, for one hit point, and the player is then
// invulnerable long enough that no other one counts in this step.
#include "actors/actor_helpers.h"
#include "actors/animation.h"
#include "behaviour/combat_boxes.h"
#include "behaviour/combat_groups.h"
#include "shell/shared_state.h"

namespace {

// The first three entries are the player and its two arm actors.
constexpr std::size_t first_enemy_entry = 4;
constexpr std::int16_t player_invulnerable_steps = 120;
constexpr std::int16_t gauge_cost = 15;
constexpr float knockback_speed = 100.0f;
constexpr float knockback_rise = -250.0f;

bool touches_player(Actor& c, Actor& player) {
    const std::int16_t count = read_attack_boxes(c);
    for (std::int16_t n = 1; n <= count; ++n) {
        const WorldBox attack = world_box(c, attack_box(n));
        if (player.state < ActorState::immune && hurt_boxes_overlap(player, attack)) return true;
    }
    return false;
}

// Thrown the way the attacker faces: from the front back against the
// facing, from behind along it. Hit points 0 are left to the player's
// behaviour case, which takes the life.
void hurt_player(const Actor& attacker, Actor& player) {
    player.hp = static_cast<std::int16_t>(player.hp - 1);
    if (game_record.gauge >= 1) game_record.gauge = static_cast<std::int16_t>(game_record.gauge - gauge_cost);
    if (player.hp < 1) {
        set_actor_anim(player, player.anim_defeat);
    } else if (attacker.facing != player.facing) {
        set_actor_anim(player, player.anim_hurt_front);
        float vx = -knockback_speed;
        set_actor_velocity(player, vx, knockback_rise);
    } else {
        set_actor_anim(player, player.anim_hurt_back);
        float vx = knockback_speed;
        set_actor_velocity(player, vx, knockback_rise);
    }
    player.invulnerable_steps = player_invulnerable_steps;
}

}  // namespace

void resolve_hits_on_player() {
    Actor& player = characters[1];
    if (player.invulnerable_steps >= 1) return;
    walk_listed_characters(first_enemy_entry, [&](std::int64_t, Actor& c) {
        if (!touches_player(c, player)) return true;
        hurt_player(c, player);
        return false;
    });
}
