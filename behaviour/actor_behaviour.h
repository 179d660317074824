#pragma once
// Runs each listed character's per-kind behaviour and its queued actor command.
void update_actor_behaviour();
