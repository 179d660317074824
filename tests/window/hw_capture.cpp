// The game's own start-up and frame render on the real backend, driven on
// a fixed clock, then the window as the X server shows it written to
// "frame<mode>.ppm" in the working directory (mode 32: game, 33: game_hw).
// It is a test program: the game itself has no such switch.
// Built once per image mode; hw_compare runs both and compares the files.
//
// After the title scene's frames it adds scenery of its own so that every
// path of the hardware canvas shows: a spread layer and a parallax band,
// sprites plain, mirrored, turned, scaled and faded, and then, with no
// background covering the canvas, sprites moving over many frames presented
// faster than the window shows them, whose trails stay on the canvas.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "physics/active_lists.h"
#include "platform/rt_program.h"
#include "render/frame_render.h"
#include "render/layers.h"
#include "scenes/load_scene.h"
#include "shell/image_mode.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"
#include "presented_frame.h"

namespace {

using namespace std::chrono_literals;

constexpr int title_frames = 40;
constexpr int scenery_frames = 6;
constexpr int trail_frames = 40;
constexpr int screen_w = 960, screen_h = 540;

// Frames go out in bursts faster than the window shows them, so it skips
// most of them, but with pauses that let it keep up with their drawing.
constexpr int burst = 4;
constexpr auto burst_pause = 100ms;

void present(int frame_number) {
    render_frame();
    if (frame_number % burst == burst - 1) std::this_thread::sleep_for(burst_pause);
}

// One main-loop iteration with the pacer's clock replaced by a fixed one.
void fixed_frame(int frame_number) {
    if (characters[1].kind == 0) load_scene(0.0f);
    frame_period = 0.016;
    step_dt = 0.016;
    game_clock += 0.016;
    run_logic_steps();
    present(frame_number);
}

void place_camera(float left, float top) {
    camera.left = left;
    camera.top = top;
    camera.width = screen_w;
    camera.height = screen_h;
    camera.right = left + camera.width - 1.0f;
    camera.bottom = top + camera.height - 1.0f;
}

// The first loaded sheets with frames.
std::vector<int> usable_sheets() {
    std::vector<int> found;
    for (int g = 1; g < static_cast<int>(sprite_sheets.size()) && found.size() < 6; ++g) {
        const SpriteSheet& s = sprite_sheets[static_cast<std::size_t>(g)];
        if (s.image < -1 && s.frame_width > 0 && s.frame_height > 0) found.push_back(g);
    }
    return found;
}

struct Sprite {
    double x, y;
    std::int16_t facing, layer;
    const char* keys;  // r, s, a and t of the part
};

// Characters of a kind with frame scripts of their own: one part each.
constexpr std::int16_t sprite_kind = 20;
constexpr std::int16_t sprite_anim = 100;
constexpr std::size_t first_slot = 40;

void add_sprites(const std::vector<int>& sheets) {
    const Sprite sprites[] = {
        {700, 300, Facing::right, 0, "r0 s0 a0 t0"},     {820, 320, Facing::left, 0, "r0 s0 a0 t0"},
        {950, 330, Facing::right, 1, "r30 s0 a0 t0"},    {1080, 340, Facing::left, 1, "r30 s0.5 a0 t0"},
        {1200, 360, Facing::right, 2, "r0 s0 a128 t0"},  {1320, 380, Facing::right, 3, "r-45 s1 a200 t0"},
        {1430, 420, Facing::left, 3, "r90 s0.25 a0 t1"}, {760, 470, Facing::right, 4, "r0 s1.5 a0 t0"},
    };
    for (std::size_t k = 0; k < std::size(sprites); ++k) {
        const Sprite& s = sprites[k];
        const int sheet = sheets[k % sheets.size()];
        const std::int16_t frame = static_cast<std::int16_t>(k + 1);
        set_anim_script(sprite_kind, sprite_anim, frame,
                        "fd s0 t0 a0 fn fc fn fg g" + std::to_string(sheet) + " i1 x0 y0 " + s.keys + " fn");
        Actor& a = characters[first_slot + k];
        a = Actor{};
        a.kind = sprite_kind;
        a.slot = static_cast<std::int16_t>(first_slot + k);
        a.anim = sprite_anim;
        a.frame = frame;
        a.x = s.x;
        a.y = s.y;
        a.facing = s.facing;
        a.layer = s.layer;
    }
    build_active_lists();
}

void add_scenery() {
    scene_state.world_width = 4000;
    scene_state.world_height = screen_h;
    free_layer_images();
    std::string spread = "bg1a.imf", band = "bg1b.imf";
    load_layer_image(2.0f, spread, 0.0f, 0.0f, -1.0f, -1.0f);
    load_layer_image(3.0f, band, 0.0f, 330.0f, 2.0f, 1.2f);
    const std::vector<int> sheets = usable_sheets();
    if (!sheets.empty()) add_sprites(sheets);
    for (int i = 0; i < scenery_frames; ++i) {
        place_camera(500.0f + 11.0f * static_cast<float>(i), 0.0f);
        present(i);
    }
}

// No picture covers the whole canvas any more: what the sprites leave
// behind stays, so the last frame shows every earlier frame's drawing.
void draw_trails() {
    free_layer_images();
    std::string band = "bg1c.imf";
    load_layer_image(2.0f, band, 300.0f, 40.0f, 1.0f, 0.7f);
    for (int i = 0; i < trail_frames; ++i) {
        place_camera(560.0f + 7.0f * static_cast<float>(i), 3.0f * static_cast<float>(i % 5));
        present(i);
    }
}

// The window once it shows the last frame presented: the trail frames
// before it differ from it only a little, so only the frame's order number
// tells that the window has caught up.
std::vector<std::uint32_t> last_frame_shown() {
    Display* x = XOpenDisplay(nullptr);
    if (!x) return {};
    const Window window = x11_test::wait_for_titled(x, "DEZUZI RAR");
    std::vector<std::uint32_t> shown;
    if (window != 0) shown = x11_test::grab_presented_frame(x, window, screen_w, screen_h);
    XCloseDisplay(x);
    return shown;
}

bool write_ppm(const std::string& name, const std::vector<std::uint32_t>& rgb) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", screen_w, screen_h);
    for (const std::uint32_t p : rgb) {
        const unsigned char bytes[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                        static_cast<unsigned char>(p)};
        std::fwrite(bytes, 1, 3, f);
    }
    return std::fclose(f) == 0;
}

}  // namespace

void game_main() {
    start_up();
    for (int i = 0; i < title_frames; ++i) fixed_frame(i);
    add_scenery();
    draw_trails();
    const std::vector<std::uint32_t> shown = last_frame_shown();
    const std::string name = "frame" + std::to_string(canvas_image_mode) + ".ppm";
    const bool written = shown.size() == static_cast<std::size_t>(screen_w) * screen_h && write_ppm(name, shown);
    if (!written) std::fputs("hw_capture: no picture of the window\n", stderr);
    rt_end(written ? 0 : 1);
}
