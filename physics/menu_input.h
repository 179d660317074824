#pragma once
// The menu command of a step, waiting for the scene director, which clears
// it once it has acted on it.
#include <cstdint>

// MenuInput.command. 3 is unused: 3 and above are buttons, and the absolute
// value of a direction tells its axis (1 horizontal, 2 vertical).
struct MenuCommand {
    enum : std::int16_t {
        none = 0,
        left = -1,
        right = 1,
        up = 2,
        down = -2,
        button_a = 4,  // X: back
        button_b = 5,
        button_c = 6,  // S: confirm
        button_d = 7,
    };
};

struct MenuInput {
    std::int16_t spare1;
    std::int32_t spare2;
    std::int16_t spare3;
    std::int16_t command;  // MenuCommand; 0 = none
};
