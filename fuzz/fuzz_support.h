#pragma once
// What the harnesses share: the headless backend, a folder of this process
// for files a reader must find by name, and the end of the game (a critical
// error or a "No" answer) taken as a clean end of the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "headless.h"

// Resets the headless backend (every image, font and open file gone, the
// clock at ten o'clock, errors answered "Yes"). Call at the start of every
// input.
void fuzz_reset();

// The folder of this process (made on first use, removed at exit); the
// harness's working directory once fuzz_enter_folder has run.
const std::string& fuzz_folder();
void fuzz_enter_folder();

// Writes the bytes as `name` in the folder and answers its path.
std::string fuzz_write_file(std::string_view name, const std::uint8_t* data, std::size_t size);

// Runs `act`, letting the game end itself: the headless backend throws when
// the game would end, which for a fuzz input is an answer, not a fault.
template <class Act>
void fuzz_run(Act act) {
    try {
        act();
    } catch (const HeadlessExit&) {
    }
}
