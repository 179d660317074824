// The settings file "veltor.dat": its exact bytes, reading it back, the
// full-screen flag, the joystick buttons, and the two safeguards (a file
// that ends early takes defaults; a save replaces the file only whole).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless.h"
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
    EXPECT_FALSE(fs::exists(std::string(settings_temp_file)));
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

// A save that cannot be written whole leaves the previous file alone.
TEST_F(Settings, FailedSaveKeepsThePreviousFile) {
    folder.write("veltor.dat", default_line);
    fs::create_directory(std::string(settings_temp_file));  // the save cannot create its file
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
    EXPECT_NE(err.find("Unhandled Error #75: \"veltor.dat\" in " + fs::current_path().string() + "\n"),
              std::string::npos)
        << err;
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
