// The arm actors and the screen-pinned scene actors: props (walkers,
// pinned pictures, menu cursors), the scene panel, its overlay and the
// banner. Small per-step adjustments; the rest is in their frame scripts.
#include <array>
#include <cstdint>

#include "actors/animation.h"
#include "actors/remove_characters.h"
#include "behaviour/actor_command.h"
#include "behaviour/anim_rules.h"
#include "behaviour/arm_actor_rules.h"
#include "behaviour/behaviour_helpers.h"
#include "behaviour/behaviour_pass.h"
#include "behaviour/kind_cases.h"
#include "behaviour/view_pinning.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Walkers cross the view at their own speed (Actor.scratch1, kept as set)
// and turn at its edges; a walker in 6 walks on as 5 after its first turn.
// The velocity of the turning step still points at the edge: the new
// facing reverses it in the next step.
void walker(Actor& actor) {
    actor.layer = 5;
    float speed = actor.scratch1;
    set_forward_speed(actor, speed);
    const float x = static_cast<float>(actor.x);
    const bool at_left = x <= camera.left && actor.facing == Facing::left;
    const bool at_right = x >= camera.right && actor.facing == Facing::right;
    if (at_left || at_right) {
        queued_command = ActorCommand::turn_around;
        set_actor_anim(actor, 5);
    }
}

// Pictures of the result scenes stay at the bottom centre; the later ones
// in front of everything.
void pinned_picture(Actor& actor) {
    pin_to_view(actor, 2.0f, actor.anim >= 13 ? std::int16_t{5} : keep_layer);
}

// Menu cursors go behind the menu's pictures once the scene is past its
// opening steps.
void menu_cursor(Actor& actor) { actor.layer = scene_state.step >= 2 ? 1 : 5; }

// Animations not listed (debris, bursts, cursors of other menus, 7..9)
// need nothing.
constexpr std::array<AnimRule, 4> prop_rules{{
    {5, 6, walker},
    {10, 15, pinned_picture},
    {16, 29, menu_cursor},
    {31, 35, pinned_picture},
}};

// Overlay animation (1, 2 or 3) for a scene panel animation; 0 for the
// panel animations an overlay does not follow.
std::int16_t overlay_anim_for(std::int16_t panel_anim) {
    struct Group {
        std::int16_t first;
        std::int16_t last;
        std::int16_t overlay;
    };
    static constexpr std::array<Group, 22> groups{{
        {1, 1, 1},   {5, 5, 1},   {8, 8, 1},   {16, 16, 1}, {19, 19, 1}, {26, 26, 1}, {39, 39, 1},
        {43, 48, 1}, {60, 60, 1}, {63, 65, 1}, {69, 69, 1}, {2, 4, 2},   {6, 6, 2},   {17, 18, 2},
        {21, 24, 2}, {40, 42, 2}, {61, 62, 2}, {66, 68, 2}, {70, 70, 2}, {7, 7, 3},   {25, 25, 3},
        {71, 72, 3},
    }};
    for (const Group& group : groups) {
        if (panel_anim >= group.first && panel_anim <= group.last) return group.overlay;
    }
    return 0;
}

// The panel the overlay follows; a link outside the pool reads as the
// empty slot 0.
const Actor& linked_panel(const Actor& overlay) {
    const std::int64_t slot = rt_cint64(overlay.scratch1);
    if (slot < 0 || slot >= static_cast<std::int64_t>(pool_slots)) return characters[0];
    return characters[static_cast<std::size_t>(slot)];
}

}  // namespace

void arm_case(Actor& actor) { apply_arm_animation_rule(actor); }

void prop_case(Actor& actor) {
    apply_anim_rule(prop_rules, actor);
}

void scene_panel_case(Actor& actor) {
    pin_to_view(actor, 0.0f, 4);
    if (actor.anim == 4 && actor.anim_steps > 120) set_actor_anim(actor, 5);
}

void panel_overlay_case(Actor& actor) {
    pin_to_view(actor, 2.0f, 3);
    // Linked once, to the first scene panel there is; searched again every
    // step until one exists.
    if (actor.scratch1 == 0.0f) actor.scratch1 = find_character_of_kind(ActorKind::scene_panel);
    const std::int16_t follow = overlay_anim_for(linked_panel(actor).anim);
    if (follow != 0 && actor.anim != follow) set_actor_anim(actor, follow);
}

void banner_case(Actor& actor) { pin_to_view(actor, 180.0f, 4); }
