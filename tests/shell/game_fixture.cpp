#include "game_fixture.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "headless.h"
#include "platform/rt_sound.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

namespace fs = std::filesystem;

// The data tool takes about a second, and ctest runs every test in its own
// process: the set is written once next to the tool (under a lock, and again
// when the tool is newer) and each process works on its own copy, since
// start-up writes the settings file into it.
bool refresh_shared_copy(const fs::path& tool, const fs::path& shared) {
    const fs::path lock_path = shared.string() + ".lock";
    const int lock = ::open(lock_path.c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) return false;
    std::error_code ec;
    const fs::path stamp = shared / "made";
    bool fresh = fs::exists(stamp, ec) && fs::last_write_time(stamp, ec) >= fs::last_write_time(tool, ec);
    if (!fresh) {
        fs::remove_all(shared, ec);
        std::string command = "'" + tool.string() + "' '" + shared.string() + "' > /dev/null";
        fresh = std::system(command.c_str()) == 0;
        if (fresh) std::ofstream(stamp) << "made by " << tool.filename().string() << "\n";
    }
    ::close(lock);
    return fresh;
}

// The set as the tool wrote it, refreshed once per process; empty when
// there is no tool or it failed.
const fs::path& shared_set() {
    static const fs::path shared = [] {
        const char* tool = std::getenv("TEST_DATA_TOOL");
        if (tool == nullptr) tool = BUILT_DATA_TOOL;
        const fs::path folder = fs::path(tool).parent_path() / "stand_in_data";
        return refresh_shared_copy(tool, folder) ? folder : fs::path();
    }();
    return shared;
}

bool copy_shared_set(const fs::path& to) {
    if (shared_set().empty()) return false;
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::copy(shared_set(), to, fs::copy_options::recursive, ec);
    return !ec;
}

struct DataFolder {
    fs::path path;
    bool made = false;

    DataFolder() {
        path = fs::temp_directory_path() / ("dezuzi_shell_" + std::to_string(getpid()));
        made = copy_shared_set(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

std::filesystem::path fresh_stand_in_data(const std::string& name) {
    static int made = 0;
    const fs::path path =
        fs::temp_directory_path() / ("dezuzi_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(++made));
    return copy_shared_set(path) ? path : fs::path();
}

const std::filesystem::path& stand_in_data_folder() {
    static DataFolder folder;
    if (!folder.made) {
        ADD_FAILURE() << "no stand-in data folder: the make_data program (TEST_DATA_TOOL, else this build's) did not run";
    }
    return folder.path;
}

void StartedGame::SetUp() {
    const std::filesystem::path& folder = stand_in_data_folder();
    ASSERT_FALSE(folder.empty());
    previous_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    headless_reset(start_clock_ms);
    // Every start-up opens all sound effects: close the last test's, and
    // play on the silent output.
    rt_sound_reset(true);
    reset_game_state();
    start_up();
}

void StartedGame::TearDown() {
    if (!previous_folder_.empty()) std::filesystem::current_path(previous_folder_);
}
