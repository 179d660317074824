#pragma once
// The working values of one behaviour pass: where the actor being stepped
// stands relative to the player, and the command its case queued. They are
// worked out again for every actor, so a case reads them as "this actor,
// this step".
#include <cstdint>

struct BehaviourPass {
    // relative_position_code(actor, player): horizontal digit times vertical
    // factor; 0 in the gaps between bands and at dy = -200.
    float position_code;
    // Leading digit of |position_code|: 1 within 80 px of the player,
    // 2 up to 240, 3 up to 400, 4 beyond; 0 when position_code is 0.
    float horizontal_band;
    // |actor x - player x|, worked out in double, kept in single precision.
    float player_distance_x;
    // Actor.variant as the step began; a case writing the variant does not
    // change it until the actor's next step.
    std::int16_t step_variant;
    // ActorCommand code issued after the case; 0 for none; the last
    // assignment counts.
    float queued_command;
    // Set by the player's case at its game-over step: the pass returns at
    // once, with no command issued and no later actor visited.
    bool end_pass;
};

extern BehaviourPass behaviour_pass;

inline float& position_code = behaviour_pass.position_code;
inline float& horizontal_band = behaviour_pass.horizontal_band;
inline float& player_distance_x = behaviour_pass.player_distance_x;
inline std::int16_t& step_variant = behaviour_pass.step_variant;
inline float& queued_command = behaviour_pass.queued_command;
