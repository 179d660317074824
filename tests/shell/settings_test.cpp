// The settings file "veltor.dat": its exact bytes, reading it back, the
// full-screen flag, the joystick buttons, and the two safeguards (a file
// that ends early takes defaults; a save replaces the file only whole).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "headless.h"
#include "platform/process_ids.h"
#include "platform/rt_file.h"
#include "platform/temp_folder.h"
#include "shell/settings.h"
#include "shell/shared_state.h"

namespace {

namespace fs = std::filesystem;

const std::string default_list = "+1+2+" + std::string(195, ' ');
const std::string default_line = "4,\"" + default_list + "\",0\r\n";

class Settings : public testing::Test {
protected:
    TempFolder folder;

    void SetUp() override {
        previous_ = fs::current_path();
        headless_reset();
        reset_game_state();
        fs::current_path(folder / "");
    }
    void TearDown() override { fs::current_path(previous_); }

    std::string file() const { return folder.read("veltor.dat"); }
    static std::string arm_list() { return std::string(fixed_text_view(game_record.arm_list)); }

private:
    fs::path previous_;
};

TEST_F(Settings, FirstRunWritesTheDefaultLine) {
    EXPECT_TRUE(errors_during([] { load_settings(); }).empty());
    EXPECT_EQ(file(), default_line);
    EXPECT_EQ(file().size(), 208u);
    EXPECT_EQ(game_record.start_lives, 4);
    EXPECT_EQ(arm_list(), default_list);
    EXPECT_EQ(game_record.fullscreen, 0);
    EXPECT_EQ(headless_fullscreen(), 0);
    EXPECT_FALSE(fs::exists(rt_file_temp_name(settings_file)));
}

// The buttons are fixed in code whatever the file holds.
TEST_F(Settings, JoystickButtonsAreSetWhateverTheFileHolds) {
    folder.write("veltor.dat", "9,\"+3+\",0\r\n");
    load_settings();
    EXPECT_EQ(input_pad.button_a.joy_button, 8);
    EXPECT_EQ(input_pad.button_b.joy_button, 4);
    EXPECT_EQ(input_pad.button_c.joy_button, 12);
    EXPECT_EQ(input_pad.button_d.joy_button, 0);
    EXPECT_EQ(game_record.start_lives, 9);
}

TEST_F(Settings, SavedLineReadsBackTheSameValues) {
    game_record.start_lives = 12;
    game_record.fullscreen = 1;
    set_fixed_text(game_record.arm_list, "+1+2++5+,a1+");  // a comma inside the quotes
    save_settings();
    const std::string line = file();
    EXPECT_EQ(line.substr(0, 4), "12,\"");
    EXPECT_EQ(line.substr(line.size() - 5), "\",1\r\n");
    EXPECT_EQ(line.size(), 209u);

    reset_game_state();
    load_settings();
    EXPECT_EQ(game_record.start_lives, 12);
    EXPECT_EQ(arm_list(), "+1+2++5+,a1+" + std::string(188, ' '));
    EXPECT_EQ(game_record.fullscreen, 1);
    EXPECT_EQ(headless_fullscreen(), 2);  // square pixels

    game_record.start_lives = -3;
    save_settings();
    save_settings();
    EXPECT_EQ(file().substr(0, 3), "-3,");
    EXPECT_EQ(file().find("\r\n"), file().size() - 2);  // one line, not two
}

struct LineCase {
    const char* name;
    std::string text;
    std::int16_t lives;
    std::string list;  // unpadded
    std::int16_t fullscreen;
    Codes codes;
};

TEST_F(Settings, WellFormedFilesReadAsWritten) {
    const std::string long_list(230, '+');
    const LineCase cases[] = {
        {"flag 2 is on", "4,\"+1+\",2\r\n", 4, "+1+", 2, {}},
        {"short text is padded", "7,\"+9+\",0", 7, "+9+", 0, {}},
        {"long text is cut", "5,\"" + long_list + "\",0\n", 5, std::string(200, '+'), 0, {}},
        {"lf ends and blanks", " 6 , +2+ ,1\n", 6, "+2+", 1, {}},
        {"halves to even", "2.5,\"+1+\",0.5", 2, "+1+", 0, {}},
        // Out of range: reported, the value stays as it was (0 at start).
        {"overflow", "40000,\"+1+\",1", 0, "+1+", 1, {6}},
    };
    for (const LineCase& c : cases) {
        reset_game_state();
        folder.write("veltor.dat", c.text);
        EXPECT_EQ(errors_during([] { load_settings(); }), c.codes) << c.name;
        EXPECT_EQ(game_record.start_lives, c.lives) << c.name;
        EXPECT_EQ(arm_list(), c.list + std::string(200 - c.list.size(), ' ')) << c.name;
        EXPECT_EQ(game_record.fullscreen, c.fullscreen) << c.name;
        EXPECT_EQ(headless_fullscreen(), c.fullscreen != 0 ? 2 : 0) << c.name;
    }
}

// A file that ends before its three fields is reported once; the missing
// fields take their defaults, so the next save writes a whole line.
TEST_F(Settings, FileEndingEarlyTakesDefaultsForTheMissingFields) {
    const LineCase cases[] = {
        {"empty", "", 4, "+1+2+", 0, {62}},
        {"blank line", "   \r\n", 0, "+1+2+", 0, {62}},  // one empty field: 0
        {"lives only", "7,", 7, "+1+2+", 0, {62}},
        {"no flag", "9,\"+4+\"", 9, "+4+", 0, {62}},
        {"not a settings file", "hello", 0, "+1+2+", 0, {62}},
    };
    for (const LineCase& c : cases) {
        reset_game_state();
        folder.write("veltor.dat", c.text);
        EXPECT_EQ(errors_during([] { load_settings(); }), c.codes) << c.name;
        EXPECT_EQ(game_record.start_lives, c.lives) << c.name;
        EXPECT_EQ(arm_list(), c.list + std::string(200 - c.list.size(), ' ')) << c.name;
        EXPECT_EQ(game_record.fullscreen, c.fullscreen) << c.name;
        save_settings();
        EXPECT_EQ(file().find('\0'), std::string::npos) << c.name;
        EXPECT_EQ(file().size(), 208u) << c.name;
    }
}

// Two games saving in one folder at once: each writes a file of its own
// and renames it over the settings file, so neither can write into the
// other's line. Here the other game (a child process) stops halfway
// through its save while this one saves whole, then finishes.
TEST_F(Settings, TwoGamesSavingAtOnceEachLeaveAWholeLine) {
    const std::string list = "\"+1+" + std::string(197, ' ') + "\",0\r\n";
    int to_parent[2];
    int to_child[2];
    ASSERT_EQ(::pipe(to_parent), 0);
    ASSERT_EQ(::pipe(to_child), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    char token = 0;
    if (other == 0) {
        std::string temp;
        bool ok = rt_open_temp(settings_file, 1, temp);
        rt_file_print(1, "7,", false);
        rt_file_print(1, list.substr(0, 100), false);
        ok = ok && ::write(to_parent[1], "h", 1) == 1 && ::read(to_child[0], &token, 1) == 1;
        rt_file_print(1, list.substr(100), false);
        ok = rt_close(1) && ok;
        ok = rt_file_rename(temp, settings_file) && ok;
        ::_exit(ok ? 0 : 1);
    }
    ASSERT_EQ(::read(to_parent[0], &token, 1), 1);  // the other game is halfway
    game_record.start_lives = 9;
    set_fixed_text(game_record.arm_list, "+1+");
    save_settings();
    EXPECT_EQ(file(), "9," + list);
    ASSERT_EQ(::write(to_child[1], "g", 1), 1);
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(file(), "7," + list);
    for (int fd : {to_parent[0], to_parent[1], to_child[0], to_child[1]}) ::close(fd);
}

// A file left under this process's name by an earlier process of the same
// number, stopped in the middle of a save, is taken over.
TEST_F(Settings, ALeftoverFileUnderThisProcesssNameIsReplaced) {
    folder.write(rt_file_temp_name(settings_file), "half a li");
    EXPECT_TRUE(errors_during([] { load_settings(); }).empty());
    EXPECT_EQ(file(), default_line);
    EXPECT_FALSE(fs::exists(rt_file_temp_name(settings_file)));
}

// A game killed in the middle of a save leaves its file behind; the next
// save removes it, but not the file of a game still running (it may be
// saving at this moment), nor any other name.
TEST_F(Settings, ASaveRemovesOnlyTheFilesOfGamesThatEnded) {
    const RunningChild running;
    ASSERT_GT(running.pid(), 0);
    const pid_t ended = ended_process();
    ASSERT_GT(ended, 0);
    const std::string dead = std::to_string(ended);
    const std::string live = std::to_string(running.pid());
    const std::set<std::string> kept = {
        "veltor.dat",
        "veltor.dat." + live + ".new",
        // Near misses, each with the ended game's number where it has one.
        "veltor.dat.12a.new",
        "veltor.dat..new",
        "veltor.dat.new",
        "veltor.dat." + dead + ".new.bak",
        "veltor.dat." + dead + ".nex",
        "veltor.dat" + dead + ".new",
        "veltor.dat.-" + dead + ".new",
        "veltor.dat. " + dead + ".new",
        "veltor.dat." + dead + "." + dead + ".new",
        "xveltor.dat." + dead + ".new",
        "veltor.da." + dead + ".new",
    };
    for (const std::string& name : kept) folder.write(name, "kept");
    folder.write("veltor.dat." + dead + ".new", "half a li");
    game_record.start_lives = 4;
    set_fixed_text(game_record.arm_list, "+1+2+");

    EXPECT_TRUE(errors_during([] { save_settings(); }).empty());

    if (!still_ended(ended)) GTEST_SKIP() << "process number " << dead << " was given out again";
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "")) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, kept);
    EXPECT_EQ(file(), default_line);
}

// A save that cannot be written whole leaves the previous file alone.
TEST_F(Settings, FailedSaveKeepsThePreviousFile) {
    folder.write("veltor.dat", default_line);
    fs::create_directory(rt_file_temp_name(settings_file));  // the save cannot create its file
    game_record.start_lives = 30;
    set_fixed_text(game_record.arm_list, "+1+");
    testing::internal::CaptureStderr();
    EXPECT_EQ(errors_during([] { save_settings(); }), Codes{75});  // the open alone
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(file(), default_line);
}

// A first start where the settings file cannot be made (a read-only folder
// for a player; here a folder in the way of the file, which stops root
// too): one report naming the file, one line saying it cannot be written
// there, and the game goes on with the defaults in memory.
TEST_F(Settings, FirstStartWhereNoFileCanBeMadeGoesOnWithTheDefaults) {
    fs::create_directory(std::string(settings_file));
    testing::internal::CaptureStderr();
    EXPECT_EQ(errors_during([] { load_settings(); }), Codes{75});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Unhandled Error #75: \"" + rt_file_temp_name(settings_file) + "\" to \"veltor.dat\"\n"),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(rt_file_temp_name(settings_file)));
    EXPECT_NE(err.find("DEZUZI RAR: the settings file veltor.dat cannot be written in " +
                       fs::current_path().string() + ": "),
              std::string::npos)
        << err;
    EXPECT_EQ(game_record.start_lives, 4);
    EXPECT_EQ(arm_list(), default_list);
    EXPECT_EQ(game_record.fullscreen, 0);
    EXPECT_EQ(headless_fullscreen(), 0);
    EXPECT_TRUE(fs::is_empty(std::string(settings_file)));
}

}  // namespace
