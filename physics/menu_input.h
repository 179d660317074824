#pragma once
// The menu command of a step, waiting for the scene director.
#include <cstdint>

struct MenuInput {
    std::int16_t spare1;
    std::int32_t spare2;
    std::int16_t spare3;
    std::int16_t command;  // MenuCommand; 0 = none
};
