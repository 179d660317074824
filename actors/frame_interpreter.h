#pragma once
// The frame-script interpreter: one frame script applied to one actor, in
// the pass the caller asks for. The script is always the actor's current
// frame as the caller looked it up, already parsed.
//
//   1  header: duration, next animation, state (only "s" above 0), then
//      the first move command only; state 10 clears the whole record
//   2  hurt boxes, 3 attack boxes: the list is rebuilt for this actor alone
//   4  events (sounds, spawns, carried-block creation)
//   81 carried-block follow and release
// Any other pass reads the script and changes nothing.
#include <cstdint>

#include "actors/actor.h"
#include "actors/frame_script.h"

struct FramePass {
    enum : std::int16_t {
        header = 1,
        hurt_boxes = 2,
        attack_boxes = 3,
        events = 4,
        carried_block = 81,
    };
};

// `pass` is compared exactly with the values above.
void run_frame_script(Actor& actor, const ParsedFrameScript& script, float pass);

// The command as a left-facing actor acts on it: xa and xb negated and
// exchanged, so a box written left to right keeps xa as its left edge.
// Facing right it is unchanged. Every pass after the header uses it,
// except for sound cues.
FrameScriptCommand mirrored_command(const Actor& actor, const FrameScriptCommand& command);
