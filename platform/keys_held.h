#pragma once
// The keys the game's keyboard port holds down: those whose press went into
// the input queue and whose release has not yet. Whoever feeds the queue
// from a keyboard (the window thread, or a test) keeps it; one thread only.
#include <cstdint>

// Notes a press (`down`) or a release of the key with set-1 make code
// `code` (1-127). False for a press of a key already held: the keyboard's
// repeat of a held key, which the game must not see as a fresh press.
bool keys_held_note(std::uint8_t code, bool down);

// The keyboard went elsewhere (the window lost the focus): queues the
// release code of every key held, lowest code first, and forgets them, so
// no key stays held in the game and the next press of any is a fresh one.
void keys_held_release_all();

// Nothing held (tests).
void keys_held_reset();
