#pragma once
// In-memory frame scripts for a test: the test writes just the frames its
// actors play, in the text format the frame-script reader takes, into
// anim_scripts (which the fixture's reset empties).
#include <cstdint>
#include <string>

// One frame. A state of 0 leaves the actor's state as it is; the default
// time holds the frame for the whole test; next_anim, when not 0, starts
// that animation on entering the frame (a link frame); commands are
// command-block keys such as "c2 xa-20 ya-100 xb20 yb0 c4 xa3".
struct FrameFields {
    std::int16_t state = 0;
    double seconds = 5000.0;
    std::int16_t next_anim = 0;
    std::string commands = {};
};

// Writes the script of (set, anim, frame); set is the actor kind.
void define_frame(std::int16_t set, std::int16_t anim, std::int16_t frame, const FrameFields& fields);

// A one-frame animation that enters `state` and holds.
inline void define_still(std::int16_t set, std::int16_t anim, std::int16_t state) {
    define_frame(set, anim, 1, {.state = state});
}
