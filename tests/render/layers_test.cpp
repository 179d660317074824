// Background layers: loading and freeing pictures, spread layers and
// parallax bands.
#include <gtest/gtest.h>

#include <lodepng.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "render/layers.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// A picture pixel that names its position (x and y below 4096).
std::uint32_t pos_tag(int x, int y) {
    // pos_tag puts y in bits 12..23 and x in bits 0..11 under an opaque alpha, so (1102, 340)
    // becomes 0xFF000000 | 340 << 12 | 1102. tag_x and tag_y read the two 12-bit fields back, and
    // a coordinate of 4096 or more would spill into the other field.
    return 0xFF000000u | static_cast<std::uint32_t>(y) << 12 | static_cast<std::uint32_t>(x);
}
int tag_x(std::uint32_t p) { return static_cast<int>(p & 0xFFFu); }
int tag_y(std::uint32_t p) { return static_cast<int>((p >> 12) & 0xFFFu); }

// Every pixel of the w x h picture carries its own position, so a test can tell which source pixel
// reached a canvas pixel.
rt_image tagged_picture(int w, int h) {
    const rt_image img = rt_new_image(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rt_image_pixels(img)[y * w + x] = pos_tag(x, y);
    return img;
}

// Fills a slot directly instead of through load_layer_image, taking width and height from the
// image itself, so scene_state.last_layer is left as it was.
void set_layer(int slot, rt_image image, float scroll, int offset_x, int offset_y, int depth = 0) {
    Layer& l = layers[static_cast<std::size_t>(slot)];
    l.image = image;
    l.width = static_cast<std::int16_t>(rt_get_image_width(image));
    l.height = static_cast<std::int16_t>(rt_get_image_height(image));
    l.scroll_factor = scroll;
    l.offset_x = static_cast<std::int16_t>(offset_x);
    l.offset_y = static_cast<std::int16_t>(offset_y);
    l.depth = static_cast<std::int16_t>(depth);
}

std::vector<std::string> error_titles() {
    std::vector<std::string> titles;
    for (const auto& box : headless_error_boxes()) titles.push_back(box.title);
    return titles;
}

// ------------------------------------------------------------ load and free

class LayerFiles : public RenderScene {
protected:
    // load_layer_image resolves a name as ./dezuzirar/<name> from the current directory, so the
    // test builds a folder per process with two PNG files under .imf names and changes into it.
    // TearDown restores the old directory before deleting the folder.
    void SetUp() override {
        RenderScene::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("dezuzi_layers_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "dezuzirar");
        write_png("bg0.imf", 3, 2);
        write_png("bg1c.imf", 5, 4);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void write_png(const std::string& name, unsigned w, unsigned h) {
        // Every byte is 200, so the picture is one opaque colour; only its size matters to the
        // tests.
        std::vector<unsigned char> rgba(w * h * 4, 200), png;
        ASSERT_EQ(lodepng::encode(png, rgba, w, h), 0u);
        ASSERT_EQ(lodepng::save_file(png, (folder_ / "dezuzirar" / name).string()), 0u);
    }

private:
    std::filesystem::path folder_, previous_;
};

TEST_F(LayerFiles, LoadsFromTheAssetFolderAndCountsTheSlot) {
    // The trailing blanks are trimmed and the folder prefix written back into the caller's string,
    // as the next check expects.
    std::string name = "bg0.imf  ";
    load_layer_image(2, name, 2.5f, 3.5f, 4.0f, 1.2f);
    EXPECT_EQ(name, "./dezuzirar/bg0.imf");
    const Layer& l = layers[2];
    EXPECT_LT(l.image, -1);
    EXPECT_EQ(l.width, 3);
    EXPECT_EQ(l.height, 2);
    // Offsets round half to even: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(l.offset_x, 2);  // ties to even
    EXPECT_EQ(l.offset_y, 4);
    EXPECT_EQ(l.depth, 4);
    EXPECT_EQ(l.scroll_factor, 1.2f);
    EXPECT_EQ(scene_state.last_layer, 2);

    // Loading over it frees the old picture first, so the new one takes
    // the freed handle.
    const rt_image before = l.image;
    std::string other = "bg1c.imf";
    load_layer_image(2, other, 0, 0, 0, -1);
    EXPECT_EQ(l.image, before);
    EXPECT_EQ(l.width, 5);
    // A second load into the same slot raises last_layer from 2 to 3, so the value is not the slot
    // number.
    EXPECT_EQ(scene_state.last_layer, 3);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(LayerFiles, MissingPictureIsStoredAsMinusOne) {
    // One missing file raises error #258 twice, and the slot then holds -1 with width 0.
    headless_answer_errors(true);
    std::string name = "nothing.imf";
    load_layer_image(3, name, 0, 0, 0, 1);
    EXPECT_EQ(layers[3].image, -1);
    EXPECT_EQ(layers[3].width, 0);
    EXPECT_EQ(error_titles(), (std::vector<std::string>{"Unhandled Error #258", "Unhandled Error #258"}));
    // Freeing skips it: no handle -1 reaches the platform.
    free_layer_images();
    EXPECT_EQ(layers[3].image, 0);
    EXPECT_EQ(headless_error_boxes().size(), 2u);
}

TEST_F(RenderScene, FreeLayerImagesWalksSlots1To99) {
    const rt_image one = rt_new_image(2, 2, 32), two = rt_new_image(2, 2, 32), last = rt_new_image(2, 2, 32);
    set_layer(1, one, 1, 0, 0);
    set_layer(2, two, 1, 7, 0, 3);
    set_layer(100, last, 1, 0, 0);

    // With last_layer 0 nothing is freed and last_layer stays 0.
    scene_state.last_layer = 0;  // before the first scene: nothing happens
    free_layer_images();
    EXPECT_EQ(layers[2].image, two);
    EXPECT_EQ(scene_state.last_layer, 0);

    // Slots 1..99 have their pictures freed and their image set to 0 while offsets and depth stay.
    // Slot 100 and the canvas in slot 0 are untouched.
    scene_state.last_layer = 1;
    free_layer_images();
    EXPECT_EQ(layers[1].image, 0);
    EXPECT_EQ(layers[2].image, 0);
    EXPECT_EQ(rt_image_pixels(one), nullptr);
    EXPECT_EQ(rt_image_pixels(two), nullptr);
    EXPECT_EQ(layers[2].offset_x, 7);  // other fields kept
    EXPECT_EQ(layers[100].image, last);
    EXPECT_NE(rt_image_pixels(last), nullptr);
    EXPECT_EQ(layers[0].image < -1, true);  // the canvas is never freed
    EXPECT_EQ(scene_state.last_layer, 1);
}

// ------------------------------------------------------------ bands

class Band : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        // The world is wide and tall enough that the bands below stay inside it.
        scene_state.world_width = 12000;
        scene_state.world_height = 800;
    }
};

TEST_F(Band, WorkedExampleRepeatsThePictureSideways) {
    set_layer(4, tagged_picture(1500, 150), 1.2f, 0, 600);
    set_camera(1000, 260);
    draw_layer(4);
    // Destination rows 340.2..490.2: rows 341..490.
    EXPECT_EQ(canvas_pixel(100, 340), stale);
    EXPECT_NE(canvas_pixel(100, 341), stale);
    EXPECT_NE(canvas_pixel(100, 490), stale);
    EXPECT_EQ(canvas_pixel(100, 491), stale);
    // Source columns 0..2159 over canvas columns -1000..959.
    const struct {
        int x, u;
    } columns[] = {{0, 1102}, {360, 1499}, {361, 0}, {959, 659}};
    // 2160 source columns spread over 1960 canvas columns, about 1.102 each, rounded. Canvas 0
    // sits 1000 columns in, which gives 1102. Canvas 361 gives 1361 x 1.102 ≈ 1500, one past the
    // picture's 1500 columns, so it wraps to 0. Canvas 959 gives 2159 - 1500 = 659.
    for (const auto& c : columns) EXPECT_EQ(tag_x(canvas_pixel(c.x, 400)), c.u) << c.x;
    // Row 490 takes source row 150, one past the picture: row 0 again.
    EXPECT_EQ(tag_y(canvas_pixel(100, 341)), 1);
    EXPECT_EQ(tag_y(canvas_pixel(100, 489)), 149);
    EXPECT_EQ(tag_y(canvas_pixel(100, 490)), 0);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(Band, FactorOneScrollsExactlyWithTheWorld) {
    set_layer(3, tagged_picture(1600, 800), 1.0f, 0, 0);
    set_camera(2000, 260);
    draw_layer(3);
    for (int y = 0; y < 540; y += 7)
        for (int x = 0; x < 960; ++x) {
            // With factor 1 the picture tiles every 1600 columns: canvas x 959 shows source column
            // 2959 % 1600 = 1359.
            ASSERT_EQ(canvas_pixel(x, y), pos_tag((2000 + x) % 1600, 260 + y)) << x << "," << y;
        }
}

TEST_F(Band, BandsOutsideTheViewDrawNothing) {
    struct Case {
        const char* name;
        int offset_x, offset_y;
        float camera_left;
        bool drawn;
    };
    // The first case covers rows 110..260, so its last row only touches the top of a view starting
    // at 260. For a picture starting at x 3000, camera 2041 draws nothing and 2042 draws, so the
    // cut-off lies between those two.
    const Case cases[] = {
        {"bottom row at the view's top", 0, 110, 0, false},  // rows 110..260
        {"top row at the view's bottom", 0, 799, 0, false},
        {"picture begins at the view's right edge", 3000, 600, 2041, false},  // right 3000
        {"one column earlier", 3000, 600, 2042, true},
    };
    for (const Case& c : cases) {
        clear_canvas();
        set_layer(4, tagged_picture(100, 150), 1.0f, c.offset_x, c.offset_y);
        set_camera(c.camera_left, 260);
        draw_layer(4);
        EXPECT_EQ(count_canvas(stale, false) > 0, c.drawn) << c.name;
    }
}

TEST_F(Band, SourcePastTheCoordinateLimitIsRefused) {
    headless_answer_errors(true);
    set_layer(6, tagged_picture(100, 70), 1.6f, 0, 730);
    set_camera(9700, 260);  // source reaches 1.6 x 9700 + 959 = 16479
    draw_layer(6);
    // A source reach beyond the limit raises error #5 twice and leaves the canvas unchanged.
    EXPECT_EQ(error_titles(), (std::vector<std::string>{"Unhandled Error #5", "Unhandled Error #5"}));
    EXPECT_EQ(count_canvas(stale, false), 0);
}

TEST_F(Band, NegativeFactorOtherThanSpreadDrawsNothing) {
    // Only the layer_spread value gets spread handling; any other negative factor draws nothing.
    set_layer(2, tagged_picture(100, 100), -0.5f, 0, 300);
    draw_layer(2);
    EXPECT_EQ(count_canvas(stale, false), 0);
}

// ------------------------------------------------------------ spread

TEST_F(Band, SpreadLayerAtTheWorldsLeftEnd) {
    set_layer(2, tagged_picture(1920, 800), layer_spread, 0, 0);
    set_camera(0, 260);
    draw_layer(2);
    // fx = 0.16: source columns 1 - fx .. 960 - fx, rounded: 1..960.
    for (int x = 0; x < 960; ++x) ASSERT_EQ(tag_x(canvas_pixel(x, 10)), x + 1) << x;
    // Source rows 260..800 onto 540 rows: row 800 lies past the picture,
    // so the canvas's last row keeps what it held.
    EXPECT_EQ(tag_y(canvas_pixel(0, 0)), 260);
    // The 540 canvas rows map onto source rows 260..800. Row 800 is past the picture, so canvas
    // row 539 keeps its old content.
    EXPECT_EQ(tag_y(canvas_pixel(0, 538)), 799);
    EXPECT_EQ(canvas_pixel(0, 539), stale);
}

TEST_F(RenderScene, SpreadLayerInAWorldAsWideAsTheViewIsSkipped) {
    // The test expects a spread layer to draw nothing and raise no error when the world is no
    // wider than the view.
    set_layer(2, tagged_picture(960, 540), layer_spread, 0, 0);
    draw_layer(2);
    EXPECT_EQ(count_canvas(stale, false), 0);
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
}  // namespace render_test
