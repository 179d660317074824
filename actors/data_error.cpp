/*
 * Logs each frame-data fault once by keeping every (cell, message) pair already reported and
 * checking a new report against them. The count and the clear exist so tests can inspect and reset
 * that memory.
 */
#include "actors/data_error.h"

#include <array>
#include <string>
#include <vector>

#include "platform/rt_log.h"
#include "shell/assets.h"

namespace {

struct Reported {
    std::array<std::int16_t, 3> cell;
    std::string what;
};

// Grows only by distinct faults, which data of a fixed size bounds.
std::vector<Reported> reported;

// A linear scan over both the cell and the text, so different faults in the same cell are each
// reported.
bool already_reported(const std::array<std::int16_t, 3>& cell, std::string_view what) {
    for (const Reported& r : reported) {
        if (r.cell == cell && r.what == what) return true;
    }
    return false;
}

}  // namespace

void report_frame_data_error(std::int16_t set, std::int16_t anim, std::int16_t frame, std::string_view what) {
    const std::array<std::int16_t, 3> cell{set, anim, frame};
    if (already_reported(cell, what)) return;
    // Recorded before logging, so the fault is never reported again until the list is forgotten.
    reported.push_back({cell, std::string(what)});
    rt_log_notice("data error in " + std::string(anim_file) + ", sprite set " + std::to_string(set) +
                  ", animation " + std::to_string(anim) + ", frame " + std::to_string(frame) + ": " +
                  std::string(what));
}

std::size_t frame_data_error_count() { return reported.size(); }

void forget_frame_data_errors() { reported.clear(); }
