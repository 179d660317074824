/*
 * Looks for the data set in the working folder before the window opens. game_can_start takes the
 * current folder, or "." when that cannot be read, and asks missing_data what is lacking. If
 * anything is, it writes one message to stderr built by missing_data_message. That message names
 * the data tool by the path found beside the running program, or by its bare name.
 */
#include "shell/data_check.h"

#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/rt_program.h"
#include "shell/assets.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view pictures_folder = "dezuzirar";

bool is_file(const fs::path& path) {
    // The error is swallowed, so a path that cannot be examined counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool is_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// The data tool is built beside the game, in tools/ of the same build.
fs::path data_tool_beside_program() {
    std::error_code failed;
    // If /proc/self/exe cannot be resolved, the result is empty and the message names the tool
    // only as make_data.
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    fs::path tool = program.parent_path() / "tools" / "make_data";
    return is_file(tool) ? tool : fs::path();
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // For {"x", "y", "z"} this gives "x, y and z"; a single item gets no separator.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace

std::vector<std::string> missing_data(const fs::path& folder) {
    std::vector<std::string> missing;
    if (!is_file(folder / sheet_table_file)) missing.push_back(std::string(sheet_table_file) + " (the sprite-sheet table)");
    if (!is_file(folder / anim_file)) missing.push_back(std::string(anim_file) + " (the animation file)");
    if (!is_folder(folder / pictures_folder)) missing.push_back(std::string(pictures_folder) + "/ (the pictures' folder)");
    return missing;
}

std::string missing_data_message(const fs::path& folder, const std::vector<std::string>& missing,
                                 const fs::path& tool) {
    const std::string tool_text = tool.empty() ? "make_data" : tool.string();
    // The verb follows the count: one lacking item "is", more "are".
    return "DEZUZI RAR has no game data in " + folder.string() + ": " + joined(missing) +
           (missing.size() == 1 ? " is" : " are") + " missing.\nStart the game in the folder that holds its data, or make the stand-in data set with\n    " +
           tool_text + " <folder>\nand start the game in that folder (./scripts/play.sh does both in gamedata/).\n";
}

bool game_can_start() {
    std::error_code failed;
    const fs::path folder = fs::current_path(failed);
    const std::vector<std::string> missing = missing_data(failed ? fs::path(".") : folder);
    if (missing.empty()) return true;
    std::fputs(missing_data_message(folder, missing, data_tool_beside_program()).c_str(), stderr);
    return false;
}
