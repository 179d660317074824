#pragma once
// Faults of the frame scripts that the game survives by refusing what they
// ask: each is reported once, on stderr, naming the cell of the animation
// file (sprite set, animation, frame) and what was refused.
#include <cstdint>
#include <string_view>

void report_frame_data_error(std::int16_t set, std::int16_t anim, std::int16_t frame, std::string_view what);

// How many distinct reports were made (tests); forgetting them lets the
// same fault be reported again.
std::size_t frame_data_error_count();
void forget_frame_data_errors();
