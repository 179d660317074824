#pragma once
// Runs each listed character's per-kind behaviour and its queued actor command.
#include <cstdint>

#include "behaviour/kind_cases.h"

// Once per logic step, with the kind cases of kind_cases.h.
void update_actor_behaviour();

// The same pass with the cases that `case_of` gives by kind (tests step
// actors through cases of their own).
void update_actor_behaviour(KindCase (*case_of)(std::int16_t kind));
