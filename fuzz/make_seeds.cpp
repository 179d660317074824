// Seeds for the harnesses from a data folder written by the data tool:
//   make_seeds DATA_FOLDER OUT_FOLDER
// writes OUT_FOLDER/<harness>/ for every harness. Pictures, sounds and the
// font are the data's own files (those small enough to fuzz); the frame
// scripts are read out of the animation file by the game's own field
// reader, each distinct one a seed, and put together into runs for the
// game-steps harness; the settings file is the one the game writes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "rt_file.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largest_seed = 64 << 10;
constexpr std::size_t sounds_kept = 8;

void write_seed(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The data's own files of one kind, the small ones (and the font, which a
// harness cuts to its length: its first part is a damaged font).
void copy_files(const fs::path& from, const std::string& extension, const fs::path& to, std::size_t most,
                bool any_size) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() != extension) continue;
        if (!any_size && entry.file_size() > largest_seed) continue;
        found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    if (found.size() > most) found.resize(most);
    fs::create_directories(to);
    for (const fs::path& p : found) fs::copy_file(p, to / p.filename(), fs::copy_options::overwrite_existing);
}

// The animation file, field by field, as the game reads it.
std::vector<std::string> read_anim_fields(const fs::path& file) {
    std::vector<std::string> fields;
    if (!rt_open(file.string(), RtOpenMode::input, 1)) return fields;
    std::string field;
    while (fields.size() < anim_script_count && rt_file_input_string(1, field)) fields.push_back(field);
    rt_close(1);
    return fields;
}

std::size_t cell(std::size_t set, std::size_t anim, std::size_t frame) {
    return (set * anim_per_set + anim) * frames_per_anim + frame;
}

void frame_script_seeds(const std::vector<std::string>& fields, const fs::path& out) {
    std::set<std::string> distinct(fields.begin(), fields.end());
    distinct.erase("");
    int n = 0;
    for (const std::string& text : distinct) write_seed(out, "script" + std::to_string(n++), text);
}

// One run a sprite set: its first animation spawned, with the frames of
// its first few animations, and the keys walking right and jumping.
void frame_run_seeds(const std::vector<std::string>& fields, const fs::path& out) {
    for (std::size_t set = 1; set < static_cast<std::size_t>(anim_sets); ++set) {
        std::map<std::size_t, std::string> lines;
        std::size_t first_anim = 0;
        for (std::size_t anim = 0; anim < 16; ++anim) {
            for (std::size_t frame = 0; frame < 12; ++frame) {
                const std::size_t k = cell(set, anim, frame);
                if (k >= fields.size() || fields[k].empty()) continue;
                if (first_anim == 0) first_anim = anim;
                lines[k] = std::to_string(set) + " " + std::to_string(anim) + " " + std::to_string(frame) + " " +
                           fields[k];
            }
        }
        if (lines.empty()) continue;
        std::string text = "1 " + std::to_string(set) + " " + std::to_string(first_anim) + "\n";
        text += std::string("\x4d\x4d\x2d\x4d\xad\xcd", 6) + "\n";
        for (const auto& [k, line] : lines) text += line + "\n";
        write_seed(out, "set" + std::to_string(set), text);
    }
}

// The sheet table, and the first sprite sets of the animation file written
// back in the file's own form.
void data_field_seeds(const fs::path& data, const std::vector<std::string>& fields, const fs::path& out) {
    fs::create_directories(out);
    fs::copy_file(data / "vizedo1.dat", out / "vizedo1.dat", fs::copy_options::overwrite_existing);
    std::string text;
    for (std::size_t k = cell(1, 0, 0); k < cell(3, 0, 0) && k < fields.size(); ++k) {
        text += "\"" + fields[k] + "\"" + (k % static_cast<std::size_t>(frames_per_anim) == 100 ? "\r\n" : ",");
        if (text.size() > largest_seed) break;
    }
    write_seed(out, "vizedo1.ani", text);
}

void settings_seed(const fs::path& out) {
    fs::create_directories(out);
    const fs::path before = fs::current_path();
    fs::current_path(out);
    reset_game_state();
    load_settings();
    fs::current_path(before);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds DATA_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const fs::path data = fs::absolute(argv[1]);
    const fs::path out = fs::absolute(argv[2]);
    fuzz_reset();
    copy_files(data / "data", ".imf", out / "pictures", 12, false);
    copy_files(data / "dezuzirar", ".imf", out / "pictures", 12, false);
    copy_files(data / "dezuzirar", ".jpg", out / "pictures", 2, false);
    copy_files(data / "dezuzirar", ".ogg", out / "ogg", sounds_kept, false);
    copy_files(data / "dezuzirar", ".ttf", out / "font", 1, true);
    reset_game_state();
    const std::vector<std::string> fields = read_anim_fields(data / "data" / "vizedo1.ani");
    if (fields.size() < cell(3, 0, 0)) {
        std::fprintf(stderr, "make_seeds: %s holds too few frame scripts\n", (data / "data" / "vizedo1.ani").c_str());
        return 1;
    }
    frame_script_seeds(fields, out / "frame_script");
    frame_run_seeds(fields, out / "frame_run");
    data_field_seeds(data / "data", fields, out / "data_fields");
    settings_seed(out / "settings");
    return 0;
}
