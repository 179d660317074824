#include "shell/sounds.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt_error.h"
#include "platform/rt_file.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

std::string effect_file(std::int64_t n) { return "dezuzirar/oto" + std::to_string(n) + ".ogg"; }

// The effects the loop below opens, in its order, so that they are decoded
// meanwhile: the files that exist from 1 up, within the table.
std::vector<std::string> effect_files() {
    std::vector<std::string> files;
    for (std::int64_t n = 1; n < static_cast<std::int64_t>(sounds.size()); ++n) {
        std::string name = effect_file(n);
        if (rt_file_exists(name) == 0) break;
        files.push_back(std::move(name));
    }
    return files;
}

}  // namespace

// Numbers beyond the table are reported and not opened; counting goes on
// while files exist.
void load_sounds() {
    rt_preload_sounds(effect_files());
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
