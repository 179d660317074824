#pragma once
// Sounds: Ogg Vorbis files opened once and played by handle.
//
// rt_sound_open decodes the whole file (libvorbisfile), resamples it to the
// output rate (speexdsp) and returns a positive handle, or 0 when the file
// cannot be read or decoded (written to stderr, no error raised). The
// capability text is a list of the words VOL, SYNC, PAUSE, LEN and SETPOS
// separated by commas or blanks, in any case; any other word raises error 5
// and the open fails.
//
// Every operation on handle 0 does nothing and answers "not playing"; a
// non-zero handle that names no open sound raises error 258.
//
// Output goes through OpenAL Soft. Without a sound device the sounds go to
// a silent output that plays nothing but keeps the playing state by the
// backend's clock (a sound plays for its length, a loop until stopped), and
// so does a device that is lost while the game runs.
//
// Thread-safe: the game thread calls the operations while the backend's
// service thread calls rt_sound_service every 16 ms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt_error.h"

using rt_sound = std::int32_t;

rt_sound rt_sound_open(std::string_view file, std::string_view capabilities, rt_where where = rt_where::current());
// A hint that the game is about to open these sound files in this order:
// from the next open on, worker threads decode and resample them, and
// rt_sound_open takes a file's samples from there (waiting while they are
// being decoded). Nothing else changes: the handles, the sounds and any
// failure, reported when that file is opened, are as without the hint. The
// files must not change between the hint and their opens. A new hint (an
// empty list too) or rt_sound_reset drops what an earlier one left untaken.
void rt_preload_sounds(std::vector<std::string> files);
// Plays once from the start (a sound already playing starts over).
void rt_sound_play(rt_sound sound, rt_where where = rt_where::current());
// Plays from the start over and over until stopped.
void rt_sound_loop(rt_sound sound, rt_where where = rt_where::current());
// Stops; the next play starts from the beginning.
void rt_sound_stop(rt_sound sound, rt_where where = rt_where::current());
// -1 while the sound plays, else 0.
std::int32_t rt_sound_playing(rt_sound sound, rt_where where = rt_where::current());
// Places the sound between left (x = -1) and right (x = 1), above (y = 1)
// or below (y = -1) the listener, on a sphere of radius 1 in front of it;
// z is accepted and not used. Only mono sounds are placed; stereo ones keep
// their own channels.
void rt_sound_balance(rt_sound sound, float x, float y = 0.0f, float z = 0.0f,
                      rt_where where = rt_where::current());
// Stops and frees the sound; its handle may be given out again.
void rt_sound_close(rt_sound sound, rt_where where = rt_where::current());

// Has the sound libraries' messages go through the game's log (rt_log.h).
// The backend calls it before it starts a thread; the first open calls it
// too (it acts once).
void rt_sound_route_library_messages();

// Called by the backend's service thread every 16 ms: notices a lost device
// and moves the playing sounds to the silent output.
void rt_sound_service();

// Where sounds go.
enum class RtSoundOutput : std::int32_t {
    none = 0,    // not chosen yet: the first open chooses
    openal = 1,  // a device of OpenAL Soft
    silent = 2,  // no device: nothing is heard, the playing state is kept
};
RtSoundOutput rt_sound_output();

// Closes every sound and the device and drops every preloaded sound; the
// next open chooses the output again, trying OpenAL first unless
// `silent_only` is set (tests, shutdown).
void rt_sound_reset(bool silent_only = false);
