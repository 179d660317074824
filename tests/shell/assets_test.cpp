// Asset loading on the headless backend, in a folder of its own: the sheet
// table, the animation file's field rules, the sheet pictures, the loading
// bar and the numbered sound effects.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "headless.h"
#include "image_preload.h"
#include "image_store.h"
#include "platform/rt_display.h"
#include "platform/rt_image_load.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "platform/temp_folder.h"
#include "shell/assets.h"
#include "shell/shared_state.h"
#include "shell/sounds.h"
#include "shell/sprite_sheets.h"
#include "sound_preload.h"

namespace {

namespace fs = std::filesystem;

// A 267-byte sheet table record.
std::string sheet_record(std::int16_t w, std::int16_t h, std::int32_t image, const std::string& name) {
    std::string r(267, ' ');
    std::memcpy(r.data(), &w, 2);
    std::memcpy(r.data() + 2, &h, 2);
    std::memcpy(r.data() + 4, &image, 4);
    std::memcpy(r.data() + 8, name.data(), name.size());
    return r;
}

std::string sheet_name(const SpriteSheet& sheet) { return rt_str_rtrim(fixed_text_view(sheet.file_name)); }

// A 2 x 1 picture of 24-bit BMP content (blue, then red).
std::string tiny_bmp() {
    std::string b(62, '\0');
    auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, 62, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 2, 4);
    put(22, 1, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(54, 0x0000FF, 3);  // stored blue, green, red
    put(57, 0xFF0000, 3);
    return b;
}

class AssetFiles : public testing::Test {
protected:
    TempFolder folder;

    void SetUp() override {
        previous_ = fs::current_path();
        headless_reset(start_clock_ms);
        rt_sound_reset(true);
        reset_game_state();
        view_size = {960, 540, 32, 4, {}};
        color_black = rt_make_rgba32(0, 0, 0, 255);
        color_red = rt_make_rgba32(255, 0, 0, 255);
        main_screen = rt_new_image(960, 540, rt_mode_software);
        rt_screen(main_screen);
        fs::current_path(folder / "");
        fs::create_directories("data");
        fs::create_directories("dezuzirar");
        fs::copy_file(stand_in_data_folder() / "dezuzirar" / "logo.jpg", "dezuzirar/logo.jpg");
    }
    void TearDown() override { fs::current_path(previous_); }

    // Copies one stand-in file under another name here.
    static void copy_stand_in(const std::string& from, const std::string& to) {
        fs::create_directories(fs::path(to).parent_path());
        fs::copy_file(stand_in_data_folder() / from, to, fs::copy_options::overwrite_existing);
    }

    static std::uint32_t screen_pixel(int x, int y) { return rt_image_pixels(main_screen)[y * 960 + x]; }

private:
    fs::path previous_;
};

// The field of the file at position k (set 0, animation 0, frame k for the
// first 101 fields).
std::string field(std::size_t k) { return std::string(anim_script_at(k)); }

std::vector<std::string> fields(std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < n; ++k) out.push_back(field(k));
    return out;
}

bool all_empty_from(std::size_t first) {
    for (std::size_t k = first; k < anim_script_count; ++k) {
        if (!anim_script_at(k).empty()) return false;
    }
    return true;
}

TEST_F(AssetFiles, AnimationFieldsFollowTheFieldRules) {
    folder.write("data/vizedo1.ani",
                 "\"q,1\",q,1\r\n"             // quoted comma stays; unquoted splits
                 "  ab c \t,\" ab \"tail,\n"   // blanks trimmed outside quotes, kept inside
                 "x\ry\n\rz\r\nlast");          // CR, LF CR and CR LF each end one field
    testing::internal::CaptureStderr();
    const Codes codes = errors_during([] { load_assets(); });
    const std::string err = testing::internal::GetCapturedStderr();

    const std::vector<std::string> want{"q,1", "q", "1", "ab c", " ab ", "", "x", "y", "z", "last"};
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(field(k), want[k]) << "field " << k;
    EXPECT_TRUE(all_empty_from(10));
    // The short file is reported by the first field it lacks, once.
    EXPECT_EQ(codes, Codes{62});
    std::size_t reports = 0;
    for (std::size_t at = err.find("#62"); at != std::string::npos; at = err.find("#62", at + 1)) ++reports;
    EXPECT_EQ(reports, 1u);
}

TEST_F(AssetFiles, LfAndCrLfLineEndsReadTheSame) {
    folder.write("data/vizedo1.ani", "a,b\nc\n\nd");
    load_assets();
    const std::vector<std::string> lf = fields(6);
    reset_game_state();
    view_size = {960, 540, 32, 4, {}};
    folder.write("data/vizedo1.ani", "a,b\r\nc\r\n\r\nd");
    load_assets();
    EXPECT_EQ(fields(6), lf);
    EXPECT_EQ(lf, (std::vector<std::string>{"a", "b", "c", "", "d", ""}));
}

struct MissingCase {
    const char* name;
    bool data_folder;
    Codes codes;
};

// Missing files: the table is created empty without a report; the
// animation file reports its open and then its first read only.
TEST_F(AssetFiles, MissingFilesAreReportedOnceAndLeaveTablesEmpty) {
    const MissingCase cases[] = {
        {"no files", true, {53, 52}},
        {"no data folder", false, {76, 52, 76, 52}},
    };
    for (const MissingCase& c : cases) {
        reset_game_state();
        view_size = {960, 540, 32, 4, {}};
        fs::remove_all("data");
        if (c.data_folder) fs::create_directories("data");
        testing::internal::CaptureStderr();
        EXPECT_EQ(errors_during([] { load_assets(); }), c.codes) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '#'), static_cast<std::ptrdiff_t>(c.codes.size())) << c.name;
        EXPECT_EQ(fs::exists("data/vizedo1.dat"), c.data_folder) << c.name;
        if (c.data_folder) {
            EXPECT_EQ(fs::file_size("data/vizedo1.dat"), 0u);
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(sprite_sheets.data());
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(sprite_sheets), [](unsigned char b) { return b == 0; })) << c.name;
        EXPECT_TRUE(all_empty_from(0));
    }
}

TEST_F(AssetFiles, ATableOfOneRecordFillsSheetZeroOnly) {
    folder.write("data/vizedo1.dat", sheet_record(40, -2, 1234, "pics/x.bmp"));
    load_assets();
    EXPECT_EQ(+sprite_sheets[0].frame_width, 40);
    EXPECT_EQ(+sprite_sheets[0].frame_height, -2);
    EXPECT_EQ(+sprite_sheets[0].image, 1234);  // no png: kept as stored
    EXPECT_EQ(fixed_text_view(sprite_sheets[0].file_name), "pics/x.bmp" + std::string(249, ' '));
    for (std::size_t n = 1; n < sprite_sheets.size(); ++n) {
        EXPECT_EQ(+sprite_sheets[n].frame_width, 0);
        EXPECT_EQ(+sprite_sheets[n].image, 0);
        EXPECT_EQ(sprite_sheets[n].file_name[0], '\0');
    }
}

// Pictures are taken by content from the name with "imf" for its last
// three characters, whenever "png" occurs in any case.
TEST_F(AssetFiles, SheetsNamingPngLoadFromTheImfName) {
    copy_stand_in("data/sheet03.imf", "pics/a.imf");  // PNG content
    fs::create_directories("PNGs");
    folder.write("PNGs/b.imf", tiny_bmp());
    std::string table = sheet_record(0, 0, 0, "");
    table += sheet_record(40, 40, 5, "pics/a.png");
    table += sheet_record(1, 1, 6, "PNGs/b.bmp");
    table += sheet_record(1, 1, 777, "pics/c.jpg");
    table += sheet_record(1, 1, 8, "pics/nothere.PnG");
    folder.write("data/vizedo1.dat", table);
    EXPECT_EQ(errors_during([] { load_assets(); }), (Codes{53, 52}));  // no animation file here

    const RtImage* a = rt_image_lookup(sprite_sheets[1].image);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 40 * 7);
    EXPECT_EQ(a->mode, rt_mode_software);  // the unit tests link `game`
    EXPECT_EQ(sheet_name(sprite_sheets[1]), "pics/a.imf");
    EXPECT_EQ(sprite_sheets[1].file_name.back(), ' ');

    const RtImage* b = rt_image_lookup(sprite_sheets[2].image);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->pixels[0], 0xFF0000FFu);
    EXPECT_EQ(sheet_name(sprite_sheets[2]), "PNGs/b.imf");

    EXPECT_EQ(+sprite_sheets[3].image, 777);
    EXPECT_EQ(sheet_name(sprite_sheets[3]), "pics/c.jpg");
    EXPECT_EQ(+sprite_sheets[4].image, -1);  // failed quietly; drawing reports it
    EXPECT_EQ(sheet_name(sprite_sheets[4]), "pics/nothere.imf");
    EXPECT_EQ(+sprite_sheets[0].image, 0);

    // Only the pictures made here are freed: 777 and -1 never reach the
    // platform.
    const rt_image loaded_a = sprite_sheets[1].image;
    EXPECT_TRUE(errors_during([] { free_sheet_images(); }).empty());
    EXPECT_EQ(rt_image_pixels(loaded_a), nullptr);
}

// The stand-in sheets, decoded ahead under the names the loop loads, are
// what plain loads of those files give.
TEST_F(AssetFiles, StandInSheetsAreThePicturesOfPlainLoads) {
    fs::copy(stand_in_data_folder() / "data", "data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    EXPECT_TRUE(errors_during([] { load_assets(); }).empty());
    EXPECT_FALSE(image_preload_pending());
    int sheets = 0;
    for (const SpriteSheet& sheet : sprite_sheets) {
        const RtImage* image = rt_image_lookup(sheet.image);
        if (image == nullptr) continue;
        ++sheets;
        const rt_image plain = rt_load_image(sheet_name(sheet), rt_mode_software);
        const RtImage* expected = rt_image_lookup(plain);
        ASSERT_NE(expected, nullptr) << sheet_name(sheet);
        EXPECT_EQ(image->width, expected->width) << sheet_name(sheet);
        EXPECT_EQ(image->height, expected->height) << sheet_name(sheet);
        EXPECT_TRUE(image->pixels == expected->pixels) << sheet_name(sheet);
        rt_free_image(plain);
    }
    EXPECT_GE(sheets, 20);
}

struct BarCase {
    std::int16_t done;
    std::int16_t total;
    int red_up_to;  // last red column of the strip, -1 for none
};

TEST_F(AssetFiles, LoadingBarFillsItsShareOfTheStrip) {
    const BarCase cases[] = {{0, 30, 0}, {15, 30, 480}, {1, 60, 16}, {29, 30, 928}, {30, 30, 959}, {31, 30, 959}};
    for (const BarCase& c : cases) {
        EXPECT_TRUE(errors_during([&] { draw_loading_bar(c.done, c.total); }).empty());
        const HeadlessFrame& frame = headless_frames().back();
        for (int y : {520, 539}) {
            for (int x : {0, c.red_up_to, c.red_up_to + 1, 959}) {
                if (x > 959) continue;
                const std::uint32_t want = x <= c.red_up_to ? 0xFFFF0000u : 0xFF000000u;
                EXPECT_EQ(frame.pixels[static_cast<std::size_t>(y * 960 + x)], want)
                    << c.done << "/" << c.total << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(frame.pixels[519 * 960], 0u);  // above the strip
    }
}

// 30/30 and 31/30 both fill the strip (960 and 992 columns, clipped to
// 960): the second shows nothing new and is not presented; a changed width
// is.
TEST_F(AssetFiles, LoadingBarPresentsOnlyAChangedStrip) {
    draw_loading_bar(30, 30);
    const std::int64_t frames = headless_frame_count();
    draw_loading_bar(31, 30);
    EXPECT_EQ(headless_frame_count(), frames);
    draw_loading_bar(1, 30);
    EXPECT_EQ(headless_frame_count(), frames + 1);
}

struct SoundCase {
    const char* name;
    std::vector<int> files;
    int loaded;  // effects 1..loaded open, the rest 0
    Codes codes;
};

TEST_F(AssetFiles, EffectsLoadFromOneUpToTheFirstGap) {
    std::vector<int> beyond;
    for (int n = 1; n <= 102; ++n) beyond.push_back(n);
    const SoundCase cases[] = {
        {"gap at 8", {1, 2, 3, 4, 5, 6, 7, 9}, 7, {}},
        {"no first", {2, 3}, 0, {}},
        // The table ends at 100: further files are reported, not opened.
        {"past the table", beyond, 100, {9}},
    };
    for (const SoundCase& c : cases) {
        rt_sound_reset(true);
        sounds.fill(0.0f);
        fs::remove_all("dezuzirar");
        for (int n : c.files) copy_stand_in("dezuzirar/oto1.ogg", "dezuzirar/oto" + std::to_string(n) + ".ogg");
        EXPECT_EQ(errors_during([] { load_sounds(); }), c.codes) << c.name;
        // The effects were decoded ahead under the names opened: the last
        // one taken, nothing is left.
        EXPECT_FALSE(sound_preload_pending()) << c.name;
        EXPECT_EQ(sounds[0], 0.0f) << c.name;
        for (int n = 1; n <= 100; ++n) {
            if (n <= c.loaded) {
                EXPECT_GT(sounds[static_cast<std::size_t>(n)], 0.0f) << c.name << " effect " << n;
            } else {
                EXPECT_EQ(sounds[static_cast<std::size_t>(n)], 0.0f) << c.name << " effect " << n;
            }
        }
    }
}

}  // namespace
