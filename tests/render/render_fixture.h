#pragma once
// A bare scene for the renderer on the headless backend: screen, canvas and
// a 960 x 540 camera at the world's origin, no sheets, no scripts, no
// actors. Tests add tagged sprite sheets, frame scripts and actors.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "headless.h"
#include "actors/frame_script.h"
#include "platform/rt_display.h"
#include "platform/rt_image.h"
#include "shell/shared_state.h"

namespace render_test {

inline constexpr std::uint32_t stale = 0xFF203040u;  // what the canvas held before

// A sheet pixel that names its frame and position: frame in the red byte,
// x and y in green and blue (each below 256), opaque.
inline std::uint32_t sheet_tag(int frame, int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(frame) << 16 | static_cast<std::uint32_t>(x) << 8 |
           static_cast<std::uint32_t>(y);
}

inline std::uint32_t canvas_pixel(int x, int y) { return rt_image_pixels(layers[0].image)[y * 960 + x]; }

inline int count_canvas(std::uint32_t colour, bool equal) {
    int n = 0;
    const std::uint32_t* p = rt_image_pixels(layers[0].image);
    for (int i = 0; i < 960 * 540; ++i) n += (p[i] == colour) == equal;
    return n;
}

// The inclusive box of canvas pixels that differ from `stale`; empty
// (left > right) when none do.
struct DrawnBox {
    int left = 960, top = 540, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline DrawnBox drawn_box() {
    DrawnBox b;
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x) {
            if (canvas_pixel(x, y) == stale) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    return b;
}

// Sheet `index` with `frames` frames of fw x fh, each pixel tagged.
inline void make_tagged_sheet(std::int16_t index, int fw, int fh, int frames) {
    const rt_image img = rt_new_image(fw * frames, fh, 32);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) rt_image_pixels(img)[y * fw * frames + f * fw + x] = sheet_tag(f + 1, x, y);
    SpriteSheet& s = sprite_sheets[static_cast<std::size_t>(index)];
    s.frame_width = static_cast<std::int16_t>(fw);
    s.frame_height = static_cast<std::int16_t>(fh);
    s.image = img;
}

// Sheet `index` of one fw x fh frame in a single colour.
inline void make_plain_sheet(std::int16_t index, int fw, int fh, std::uint32_t colour) {
    const rt_image img = rt_new_image(fw, fh, 32);
    std::fill(rt_image_pixels(img), rt_image_pixels(img) + fw * fh, colour);
    SpriteSheet& s = sprite_sheets[static_cast<std::size_t>(index)];
    s.frame_width = static_cast<std::int16_t>(fw);
    s.frame_height = static_cast<std::int16_t>(fh);
    s.image = img;
}

// A frame script whose graphics block holds the given parts, each written
// as "g.. i.. x.. y.. r.. s.. a.. t..".
inline std::string graphics(const std::string& parts) { return "fd s0 t1 a0 fn fc fn fg " + parts + " fn"; }

// The same, parsed, to draw without the animation table.
inline ParsedFrameScript parsed_graphics(const std::string& parts) { return parse_frame_script(graphics(parts)); }

inline std::string part(int g, int i, int x, int y, int r = 0, double s = 0, int a = 0, int t = 0) {
    return "g" + std::to_string(g) + " i" + std::to_string(i) + " x" + std::to_string(x) + " y" + std::to_string(y) +
           " r" + std::to_string(r) + " s" + std::to_string(s) + " a" + std::to_string(a) + " t" + std::to_string(t) +
           " ";
}

// Kind, animation 1, frame 1, at (x, y) with a facing and depth.
inline Actor& put_actor(Actor& a, std::int16_t kind, double x, double y, std::int16_t facing = 2,
                        std::int16_t layer = 1) {
    a = Actor{};
    a.kind = kind;
    a.anim = 1;
    a.frame = 1;
    a.x = x;
    a.y = y;
    a.facing = facing;
    a.layer = layer;
    return a;
}

inline void set_camera(float left, float top, float width = 960, float height = 540) {
    camera.left = left;
    camera.top = top;
    camera.width = width;
    camera.height = height;
    camera.right = left + width - 1;
    camera.bottom = top + height - 1;
}

class RenderScene : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
        view_size = ViewSize{960, 540, 32, 4, {}};
        sprite_zoom = 1.0;
        main_screen = rt_new_image(960, 540, 32);
        rt_screen(main_screen);
        layers[0].image = rt_new_image(960, 540, 32);
        std::fill(rt_image_pixels(layers[0].image), rt_image_pixels(layers[0].image) + 960 * 540, stale);
        scene_state.world_width = 960;
        scene_state.world_height = 540;
        scene_state.last_layer = 1;
        scene_state.scene_id = 1;
        set_camera(0, 0);
    }

    static void clear_canvas() {
        std::fill(rt_image_pixels(layers[0].image), rt_image_pixels(layers[0].image) + 960 * 540, stale);
    }
};

}  // namespace render_test
