#pragma once
// Removing characters by rule, sending a kind into its death animation and
// looking a kind up. These visit the slots of `characters` directly, not
// the active lists.
#include <cstdint>

// The argument of remove_characters (compared exactly).
struct RemoveRule {
    enum : std::int16_t {
        off_view = 1,              // slots 2..100 more than 50 pixels outside the view
        all_but_scene_actors = 2,  // slots 4..100 but props, scene panels and panel overlays
        left_of_view = 3,          // slots 2..100 more than 50 pixels left of the view
        grunts = 4,                // grunts in slots 2..100; their blocks stay
        grunts_off_view = 5,       // grunts in slots 2..100 off view as in rule 1
        all = 6,                   // slots 4..100
    };
};

// Removes (kind 0, the rest of the record kept) every character the rule
// matches, in slot order, and frees the block each one carried (all rules
// but grunts). Slot 1 is never removed; rules 2 and 6 keep the arm slots
// 2 and 3. A slot that was already free is not removed again, so the stale
// block number of its earlier life frees nothing. Other values remove
// nothing.
void remove_characters(const float& rule);

// Starts the death animation (animation 6 for shots) of every character of
// the kind in slots 4..99 that is not already in it, and frees its carried
// block. The frame scripts of that animation end the character.
void kill_characters_of_kind(const std::int16_t& kind);

// The first slot 1..100 holding the kind, passing over props in animation
// 9; 0 when there is none. A free slot matches kind 0.
float find_character_of_kind(const float& kind);
