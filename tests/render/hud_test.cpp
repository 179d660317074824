// The head-up display: the arms-menu picture, the in-stage display with its
// hit-point blocks, life ticks and the bar of the character hit last, and
// the two clamps it writes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/rt_draw.h"
#include "platform/rt_text.h"
#include "render/hud.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr std::uint32_t paper = 0xFF102030u;  // the screen before the display draws
constexpr std::uint32_t tick = 0xFFF0F0B4u;
constexpr std::uint32_t white = 0xFFFFFFFFu;

// Icon n of the sheet: every pixel tags its icon and its place in it.
std::uint32_t icon_tag(int n, int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(n) << 16 | static_cast<std::uint32_t>(x) << 8 |
           static_cast<std::uint32_t>(y);
}

class Hud : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        hud_on = -1.0f;
        scene_state.input_mode = GameMode::play;
        const rt_image sheet = rt_new_image(25 * 50, 50, 32);
        for (int n = 1; n <= 25; ++n)
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) rt_image_pixels(sheet)[y * 1250 + (n - 1) * 50 + x] = icon_tag(n, x, y);
        game_record.arm_icons = sheet;
        game_record.arm2_type = 4;
        game_record.arm3_type = 7;
        fill_screen();
        rt_set_dest(main_screen);
        rt_set_font(16);
        rt_set_print_mode(RtPrintMode::keep_background);
    }

    static void fill_screen() {
        std::fill(rt_image_pixels(main_screen), rt_image_pixels(main_screen) + 960 * 540, paper);
    }
    static std::uint32_t at(int x, int y) { return rt_image_pixels(main_screen)[y * 960 + x]; }

    // Columns of row y that hold `colour`.
    static std::set<int> columns(int y, std::uint32_t colour) {
        std::set<int> found;
        for (int x = 0; x < 960; ++x)
            if (at(x, y) == colour) found.insert(x);
        return found;
    }
};

std::set<int> tick_columns(int count, int pitch, int width, int first) {
    std::set<int> want;
    for (int k = 0; k < count; ++k)
        for (int x = 0; x < width; ++x) want.insert(pitch * k + first + x);
    return want;
}

TEST_F(Hud, InStageArmIconsAtNaturalSize) {
    draw_hud();
    EXPECT_EQ(at(200, 0), icon_tag(4, 0, 0));
    EXPECT_EQ(at(249, 49), icon_tag(4, 49, 49));
    EXPECT_EQ(at(260, 0), icon_tag(7, 0, 0));
    EXPECT_EQ(at(309, 49), icon_tag(7, 49, 49));
    EXPECT_EQ(at(250, 10), paper);
    EXPECT_EQ(at(310, 10), paper);
    EXPECT_EQ(at(200, 50), paper);
}

TEST_F(Hud, PlayerHitPointBlocksInFourStripes) {
    characters[1].hp = 3;
    draw_hud();
    for (const int left : {10, 73, 136}) {
        SCOPED_TRACE(left);
        for (const int x : {left, left + 53}) {
            for (int y = 5; y <= 8; ++y) EXPECT_EQ(at(x, y), 0xFF2828F0u) << y;
            for (int y = 9; y <= 12; ++y) EXPECT_EQ(at(x, y), 0xFF5050F0u) << y;
            for (int y = 13; y <= 16; ++y) EXPECT_EQ(at(x, y), 0xFF7878F0u) << y;
            for (int y = 17; y <= 20; ++y) EXPECT_EQ(at(x, y), 0xFFA0A0F0u) << y;
            EXPECT_EQ(at(x, 4), paper);
            EXPECT_EQ(at(x, 21), paper);
        }
        EXPECT_EQ(at(left - 1, 10), paper);
        EXPECT_EQ(at(left + 54, 10), paper);
    }
    EXPECT_EQ(at(199, 10), paper);  // no fourth block

    for (const std::int16_t hp : {0, -2}) {
        fill_screen();
        characters[1].hp = hp;
        draw_hud();
        EXPECT_EQ(at(10, 5), paper) << hp;
    }
}

TEST_F(Hud, LifeTicksWideUpTo26NarrowAbove) {
    const struct {
        std::int16_t lives;
        std::set<int> ticks;
    } cases[] = {
        {1, {}},
        {2, tick_columns(1, 7, 6, 10)},
        {26, tick_columns(25, 7, 6, 10)},
        {27, tick_columns(26, 4, 3, 4)},
        {50, tick_columns(49, 4, 3, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lives);
        fill_screen();
        game_record.lives = c.lives;
        game_record.start_lives = 3;
        draw_hud();
        EXPECT_EQ(columns(25, tick), c.ticks);
        EXPECT_EQ(columns(35, tick), c.ticks);
        EXPECT_TRUE(columns(24, tick).empty());
        EXPECT_TRUE(columns(36, tick).empty());
        EXPECT_EQ(game_record.start_lives, 3);
    }
    EXPECT_EQ(*tick_columns(25, 7, 6, 10).rbegin(), 183);
    EXPECT_EQ(*tick_columns(49, 4, 3, 4).rbegin(), 198);
}

TEST_F(Hud, LivesAbove50AreCutTo50InBothCounts) {
    game_record.lives = 60;
    game_record.start_lives = 60;
    scene_state.input_mode = GameMode::menu;  // no display, no clamp
    draw_hud();
    EXPECT_EQ(game_record.lives, 60);
    EXPECT_EQ(game_record.start_lives, 60);
    EXPECT_TRUE(columns(30, tick).empty());

    scene_state.input_mode = GameMode::play;
    draw_hud();
    EXPECT_EQ(game_record.lives, 50);
    EXPECT_EQ(game_record.start_lives, 50);
    EXPECT_EQ(columns(30, tick), tick_columns(49, 4, 3, 4));
}

TEST_F(Hud, BarOfTheCharacterHitLast) {
    const struct {
        std::int16_t kind, hp, max_hp;
        bool bar;
        int fill_end;  // last white column inside the frame
        std::int16_t hp_after;
    } cases[] = {
        {9, 50, 200, true, 675, 50},
        {9, -5, 200, true, 600, 0},  // the fill is the frame's own left column
        {9, 300, 200, true, 900, 300},  // no upper limit: runs past the frame
        {0, 50, 200, false, 0, 50},
        {9, 50, 0, false, 0, 50},
    };
    last_hit_character = 7.4f;  // rounded to slot 7
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.hp << "/" << c.max_hp);
        fill_screen();
        Actor& target = characters[7];
        target.kind = c.kind;
        target.hp = c.hp;
        target.max_hp = c.max_hp;
        draw_hud();
        EXPECT_EQ(target.hp, c.hp_after);
        EXPECT_EQ(at(750, 5) == 0xFF8282FFu, c.bar);
        if (!c.bar) {
            EXPECT_EQ(at(601, 10), paper);
            continue;
        }
        EXPECT_EQ(at(600, 10), 0xFF8282FFu);
        EXPECT_EQ(at(900, 15), 0xFF8282FFu);
        EXPECT_EQ(at(601, 10), c.fill_end > 600 ? white : paper);
        EXPECT_EQ(at(c.fill_end, 14), c.fill_end == 600 || c.fill_end == 900 ? 0xFF8282FFu : white);
        EXPECT_EQ(at(c.fill_end + 1, 14), c.fill_end == 900 ? white : paper);
    }
}

TEST_F(Hud, LastHitOutsideThePoolIsError9OnSlot0) {
    last_hit_character = 150.0f;
    draw_hud();
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
    EXPECT_EQ(at(750, 5), paper);
}

// The count as the player sees it, in the 8 x 16 built-in font of this
// fixture: " 9/25" from x 380 puts the blank in 380..387 and ink in the
// four cells from 388 to 419; " 10/25" from x 370 the blank in 370..377
// and ink in the five cells from 378 to 417. Either way "/25" is the same
// ink, from 396 or 394. The icons are enlarged four times.
TEST_F(Hud, ArmsMenuPicture) {
    constexpr std::uint32_t count_colour = 0xFF788CD2u;  // 120, 140, 210
    scene_state.scene_id = 0;
    scene_state.input_mode = GameMode::menu;
    // Ink of the count text: rows 160..175 of columns [from, from + width).
    const auto ink = [](int from, int width) {
        std::vector<bool> cells;
        for (int y = 160; y < 176; ++y)
            for (int x = from; x < from + width; ++x) cells.push_back(at(x, y) == count_colour);
        return cells;
    };
    const auto inked = [&](int from) {
        const std::vector<bool> cell = ink(from, 8);
        return std::find(cell.begin(), cell.end(), true) != cell.end();
    };
    std::vector<bool> slash_25[2];
    for (const std::int16_t owned : {9, 10}) {
        SCOPED_TRACE(owned);
        fill_screen();
        scene_state.script_var1 = owned;
        draw_hud();
        EXPECT_EQ(at(160, 150), icon_tag(4, 0, 0));
        EXPECT_EQ(at(359, 349), icon_tag(4, 49, 49));
        EXPECT_EQ(at(160 + 4 * 10 + 3, 150 + 4 * 20), icon_tag(4, 10, 20));
        EXPECT_EQ(at(600, 150), icon_tag(7, 0, 0));
        EXPECT_EQ(at(799, 349), icon_tag(7, 49, 49));
        EXPECT_EQ(at(200, 0), paper);  // no in-stage display in menu mode

        const int left = owned <= 9 ? 380 : 370;
        const int cells = owned <= 9 ? 5 : 6;
        EXPECT_FALSE(inked(left)) << "the leading blank";
        for (int c = 1; c < cells; ++c) EXPECT_TRUE(inked(left + 8 * c)) << "cell " << c;
        // Nothing else in the colour of the text.
        int outside = 0;
        for (int y = 0; y < 540; ++y)
            for (int x = 0; x < 960; ++x)
                outside += at(x, y) == count_colour && !(y >= 160 && y < 176 && x >= left && x < left + 8 * cells);
        EXPECT_EQ(outside, 0);
        slash_25[owned - 9] = ink(left + 8 * (cells - 3), 24);
    }
    EXPECT_EQ(slash_25[0], slash_25[1]);
    // Stage 1 has no arms-menu picture.
    fill_screen();
    scene_state.scene_id = 1;
    draw_hud();
    EXPECT_EQ(at(160, 150), paper);
}

TEST_F(Hud, NothingInStageWhileHudIsOff) {
    hud_on = 0.0f;
    characters[1].hp = 3;
    game_record.lives = 4;
    draw_hud();
    EXPECT_EQ(at(200, 0), paper);
    EXPECT_EQ(at(10, 5), paper);
    EXPECT_EQ(at(10, 30), paper);
}

}  // namespace
}  // namespace render_test
