// The game's own start-up on the headless backend: from the start of
// loading to the title's first frame (start_up and the first main-loop
// iteration), on the stand-in data set, which the data tool writes once
// into a temporary folder. Counters: the process's peak resident memory so
// far (MiB; run this benchmark alone for a figure of start-up only).
// Target: under 0.15 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "headless.h"
#include "platform/rt_sound.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

namespace fs = std::filesystem;

const fs::path& data_folder() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("dezuzi_bench_" + std::to_string(getpid()));
        const std::string command = "'" DEZUZI_MAKE_DATA "' '" + path.string() + "' > /dev/null";
        if (std::system(command.c_str()) != 0) return fs::path();
        return path;
    }();
    return folder;
}

double peak_resident_mib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void BM_StartUpToTitle(benchmark::State& state) {
    const fs::path& folder = data_folder();
    if (folder.empty()) {
        state.SkipWithError("the data tool failed");
        return;
    }
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    for (auto _ : state) {
        state.PauseTiming();
        headless_reset(36'000'000);
        rt_sound_reset(true);
        reset_game_state();
        state.ResumeTiming();
        start_up();
        run_main_iteration();
    }
    fs::current_path(previous);
    state.counters["peak_rss_mib"] = peak_resident_mib();
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
