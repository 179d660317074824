#include "game_fixture.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "headless.h"
#include "platform/rt_sound.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

struct DataFolder {
    std::filesystem::path path;
    bool made = false;

    DataFolder() {
        const char* tool = std::getenv("TEST_DATA_TOOL");
        if (tool == nullptr) return;
        path = std::filesystem::temp_directory_path() / ("dezuzi_shell_" + std::to_string(getpid()));
        std::string command = std::string("'") + tool + "' '" + path.string() + "'";
        made = std::system(command.c_str()) == 0;
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::filesystem::path& stand_in_data_folder() {
    static DataFolder folder;
    if (!folder.made) {
        ADD_FAILURE() << "no stand-in data folder: TEST_DATA_TOOL must name the make_data program";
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
