/*
 * Removes, kills and looks up characters by scanning the fixed slots of `characters` directly.
 * remove_characters looks its float rule up in rule_cases. Each entry gives the first slot to
 * scan, the match test and whether a carried block is freed. Slots are then visited in order up to
 * 100. kill_characters_of_kind restarts each matching actor in its death animation.
 * find_character_of_kind returns the first slot holding a kind.
 */
#include "actors/remove_characters.h"

#include <array>

#include "actors/animation.h"
#include "platform/rt_checked.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t last_slot = 100;
constexpr float view_margin = 50.0f;
constexpr std::int16_t shot_death_anim = 6;
constexpr std::int16_t prop_hidden_anim = 9;

// Strictly more than 50 pixels outside the view, tested in single precision
// on the feet.
bool off_view(const Actor& a) {
    const auto x = static_cast<float>(a.x);
    const auto y = static_cast<float>(a.y);
    // Example with camera.top 100: a feet y of 40 gives 90 < 100, so it is off view; y 50 gives
    // 100 < 100, so it is not.
    return x < camera.left - view_margin || x > camera.right + view_margin || y + view_margin < camera.top ||
           y - view_margin > camera.bottom;
}

bool left_of_view(const Actor& a) { return static_cast<float>(a.x) < camera.left - view_margin; }

bool not_scene_actor(const Actor& a) {
    return a.kind != ActorKind::prop && a.kind != ActorKind::scene_panel && a.kind != ActorKind::panel_overlay;
}

bool grunt(const Actor& a) { return a.kind == ActorKind::grunt; }

bool grunt_off_view(const Actor& a) { return grunt(a) && off_view(a); }

bool always(const Actor&) { return true; }

struct RuleCase {
    std::int16_t rule;
    std::int16_t first_slot;
    bool (*matches)(const Actor&);
    bool frees_block;
};

// Rules 2 and 6 start at slot 4, so slots 1 to 3 survive; the rest start at 2. Only the grunt rule
// leaves carried blocks allocated.
constexpr std::array<RuleCase, 6> rule_cases{{
    {RemoveRule::off_view, 2, off_view, true},
    {RemoveRule::all_but_scene_actors, 4, not_scene_actor, true},
    {RemoveRule::left_of_view, 2, left_of_view, true},
    {RemoveRule::grunts, 2, grunt, false},
    {RemoveRule::grunts_off_view, 2, grunt_off_view, true},
    {RemoveRule::all, 4, always, true},
}};

const RuleCase* find_rule(float rule) {
    for (const RuleCase& r : rule_cases) {
        // Each whole rule number is matched exactly, so 1.5 or a rounding error finds no entry and
        // removes nothing.
        if (rule == static_cast<float>(r.rule)) return &r;
    }
    return nullptr;
}

void free_block(std::int16_t block) { rt_at(blocks, block).type = BlockType::free; }

}  // namespace

void remove_characters(const float& rule) {
    const RuleCase* r = find_rule(rule);
    if (r == nullptr) return;
    for (std::int16_t slot = r->first_slot; slot <= last_slot; ++slot) {
        Actor& a = characters[slot];
        // Free slots are passed over: their records still name the block
        // they carried in an earlier life, which may be another's by now.
        if (a.kind == ActorKind::free || !r->matches(a)) continue;
        a.kind = ActorKind::free;
        // Block 0 means nothing is carried, so it is never freed.
        if (r->frees_block && a.carried_block != 0) free_block(a.carried_block);
    }
}

void kill_characters_of_kind(const std::int16_t& kind) {
    for (std::int16_t slot = 4; slot <= last_slot - 1; ++slot) {
        Actor& a = characters[slot];
        // Skipping actors already in their death animation keeps that animation from restarting at
        // frame 1 on a repeated call.
        if (a.kind != kind || a.anim == a.anim_death) continue;
        set_actor_anim(a, a.kind == ActorKind::shot ? shot_death_anim : a.anim_death);
        // Only positive block numbers are freed here, while remove_characters frees any nonzero
        // one.
        if (a.carried_block > 0) free_block(a.carried_block);
    }
}

float find_character_of_kind(const float& kind) {
    for (std::int16_t slot = 1; slot <= last_slot; ++slot) {
        const Actor& a = characters[slot];
        // Props in animation 9 are passed over, so asking for the prop kind never returns one of
        // them.
        if (a.kind == ActorKind::prop && a.anim == prop_hidden_anim) continue;
        // The int16 kind is compared as a float, so only whole values match; a free slot has kind
        // 0 and answers a request for 0.
        if (static_cast<float>(a.kind) == kind) return slot;
    }
    return 0;
}
