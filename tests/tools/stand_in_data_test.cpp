// The stand-in data set as the game reads it: the whole start-up loads
// every sheet, frame script and sound effect without a report, and every
// animation it holds can run forever without reaching an empty frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "actors/frame_script.h"
#include "headless.h"
#include "image_store.h"
#include "platform/rt_file.h"
#include "platform/rt_image.h"
#include "platform/rt_number.h"
#include "shell/assets.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using StandInData = StartedGame;

std::string sheet_name(const SpriteSheet& sheet) { return rt_str_rtrim(fixed_text_view(sheet.file_name)); }

TEST_F(StandInData, TablesAreWhole) {
    std::ifstream in(std::string(sheet_table_file), std::ios::binary);
    const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(table.size(), 101u * 267u);
    for (std::size_t n = 0; n < 101; ++n) {
        EXPECT_EQ(table.substr(n * 267 + 8, 259).find('\0'), std::string::npos) << "zero byte in name " << n;
    }

    // Exactly one field for every frame of every animation of every set.
    rt_open(anim_file, RtOpenMode::input, 2);
    std::string field;
    std::int64_t fields = 0;
    testing::internal::CaptureStderr();
    while (rt_file_input_string(2, field)) ++fields;
    testing::internal::GetCapturedStderr();
    rt_close(2);
    EXPECT_EQ(fields, 31 * 101 * 101);
}

TEST_F(StandInData, StartUpLoadsSheetsAndSounds) {
    EXPECT_TRUE(headless_error_boxes().empty());
    int sheets = 0;
    for (const SpriteSheet& sheet : sprite_sheets) {
        const std::string name = sheet_name(sheet);
        if (name.empty()) continue;
        ++sheets;
        EXPECT_EQ(name.substr(name.size() - 4), ".imf");
        const RtImage* image = rt_image_lookup(sheet.image);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->height, sheet.frame_height) << name;
        EXPECT_EQ(image->width % sheet.frame_width, 0) << name;
    }
    EXPECT_EQ(sheets, 30);
    for (std::size_t n = 1; n <= 96; ++n) EXPECT_GT(sounds[n], 0.0f) << "effect " << n;
    EXPECT_EQ(sounds[97], 0.0f);
    // The splash stays above the full loading bar.
    const std::uint32_t* screen = rt_image_pixels(main_screen);
    EXPECT_EQ(screen[2 * 960 + 2], 0xFFFFFFFFu);
    EXPECT_EQ(screen[530 * 960 + 959], 0xFFFF0000u);
}

// How an animation goes on from frame f: 1 it ends well (a link, a hold
// or a despawn), 0 it goes on, -1 it runs into an empty frame.
int frame_outcome(const std::string& text, std::int64_t f) {
    if (text.empty()) return -1;
    const ParsedFrameScript& script = frame_script(text);
    if (f > 1 && script.header.a >= 1) return 1;
    if (script.header.s > 0 && rt_round(script.header.s) == 10) return 1;
    if (script.header.t >= 5000) return 1;
    return 0;
}

// Every part draws a frame that its sheet has; links lead to animations
// that exist.
void check_frame(const std::string& text, std::int64_t set, std::int64_t anim, std::int64_t f) {
    const ParsedFrameScript& script = frame_script(text);
    for (const FrameScriptPart& part : script.parts) {
        if (part.g == 0) continue;
        ASSERT_TRUE(part.g > 0 && part.g <= 100) << set << "/" << anim << "/" << f;
        const SpriteSheet& sheet = sprite_sheets[static_cast<std::size_t>(part.g)];
        const std::int32_t frames = rt_get_image_width(sheet.image) / sheet.frame_width;
        EXPECT_TRUE(part.i >= 1 && part.i <= frames) << set << "/" << anim << "/" << f << " frame " << part.i;
    }
    if (f > 1 && script.header.a >= 1) {
        EXPECT_FALSE(anim_script(set, script.header.a, 1).empty()) << set << "/" << anim << " links to nothing";
    }
}

TEST_F(StandInData, EveryAnimationEndsInALinkAHoldOrADespawn) {
    int animations = 0;
    for (std::int64_t set = 0; set < anim_sets; ++set) {
        for (std::int64_t anim = 0; anim < anim_per_set; ++anim) {
            if (anim_script(set, anim, 1).empty()) continue;
            ++animations;
            int outcome = 0;
            for (std::int64_t f = 1; f < frames_per_anim && outcome == 0; ++f) {
                const std::string& text = anim_script(set, anim, f);
                outcome = frame_outcome(text, f);
                if (outcome >= 0) check_frame(text, set, anim, f);
            }
            EXPECT_EQ(outcome, 1) << "set " << set << " animation " << anim;
        }
    }
    // The start-up and the title: player 1, 2, 4, 16; the arms' rest
    // animations; the title figure's 10 and 11.
    EXPECT_GE(animations, 4 + 25 + 2);
    for (std::int64_t anim : {1, 2, 4, 16}) EXPECT_FALSE(anim_script(1, anim, 1).empty()) << anim;
    for (std::int64_t anim : {1, 3, 15, 29, 54}) EXPECT_FALSE(anim_script(2, anim, 1).empty()) << anim;
    EXPECT_FALSE(anim_script(7, 11, 1).empty());
    EXPECT_GE(frame_script(anim_script(7, 10, 5)).header.t, 5000.0);
}

}  // namespace
