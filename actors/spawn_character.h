#pragma once
// The actor factory: the only way to create a character.
#include <cstdint>

// Creates a character of `kind` with its feet centre at (x, y): the player
// always in slot 1 (replacing whatever is there), every other kind in the
// first free slot from 2 up. The record is cleared, given the creation
// fields and the values of its kind and look, and its first animation
// `anim` is started (so frame 1 takes effect at once). The new slot goes to
// last_spawned. While many characters were listed at the start of the step
// some kinds are refused; a refusal, like a full pool, changes nothing,
// last_spawned included.
void spawn_character(std::int16_t kind, float x, float y, float facing, float anim, float param);

// The same, telling whether a record was created.
bool try_spawn_character(std::int16_t kind, float x, float y, float facing, float anim,
                         float param);
