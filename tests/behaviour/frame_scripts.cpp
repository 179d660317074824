/*
 * Turns one frame's fields into frame-script text and stores it under its set, animation and
 * frame.
 */
#include "frame_scripts.h"

#include "shell/shared_state.h"
#include "tools/data_frame_text.h"

void define_frame(std::int16_t set, std::int16_t anim, std::int16_t frame, const FrameFields& fields) {
    // The last frame_text argument is always passed empty.
    set_anim_script(set, anim, frame, frame_text(fields.state, fields.seconds, fields.next_anim, fields.commands, {}));
}
