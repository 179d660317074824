#pragma once
// Frame events: passes 4 and 81 of run_frame_script, which hands them the
// already parsed script of the actor's current frame.
#include "actors/actor.h"
#include "actors/frame_script.h"

// Pass 4, at every frame start right after the header pass: sound cues,
// spawns, carried-block creation and the carry move.
void run_frame_events(Actor& actor, const ParsedFrameScript& script);

// Pass 81, once per step in block collision: keeps the carried block at
// the frame's offsets or releases it.
void run_carried_block_pass(Actor& actor, const ParsedFrameScript& script);
