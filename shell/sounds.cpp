#include "shell/sounds.h"

#include <cstdint>
#include <string>

#include "platform/rt_error.h"
#include "platform/rt_file.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

std::string effect_file(std::int64_t n) { return "dezuzirar/oto" + std::to_string(n) + ".ogg"; }

}  // namespace

// Numbers beyond the table are reported and not opened; counting goes on
// while files exist.
void load_sounds() {
    for (std::int64_t n = 1;; ++n) {
        const std::string name = effect_file(n);
        if (rt_file_exists(name) == 0) return;
        if (n >= static_cast<std::int64_t>(sounds.size())) {
            rt_error(rt_err_subscript_out_of_range);
            continue;
        }
        sounds[static_cast<std::size_t>(n)] = static_cast<float>(rt_sound_open(name, "SYNC"));
    }
}
