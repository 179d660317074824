// The settings file: the input is "veltor.dat" in the working folder; the
// game loads it, saves, and loads what it saved.
#include <cstdint>

#include "fuzz_support.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_enter_folder();
    fuzz_reset();
    game_record = GameRecord{};
    input_pad = InputPad{};
    fuzz_write_file("veltor.dat", data, size);
    fuzz_run([] {
        load_settings();
        save_settings();
        load_settings();
    });
    return 0;
}
