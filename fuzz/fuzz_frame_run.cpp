// Frame scripts run through the game's logic steps and drawn, on the
// headless backend. The input is text, one item a line:
//   line 1: the scene id, then pairs of kind and animation to spawn;
//   line 2: scan codes, one byte a logic step (bit 7: released);
//   further lines: "set anim frame script", putting the script in that
//   cell of the animation table (numbers wrapped into range).
// Sprite sheets 1 to 6 are small pictures of 32 x 32 frames; 7 to 9 hold
// frame sizes a damaged sheet table could give (none, negative, larger
// than the picture). A floor block lies under the spawn point.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "actors/block.h"
#include "actors/data_error.h"
#include "actors/frame_script.h"
#include "actors/spawn_character.h"
#include "fuzz_support.h"
#include "render/frame_render.h"
#include "rt_display.h"
#include "rt_file.h"
#include "rt_number.h"
#include "rt_image.h"
#include "shell/main_loop.h"
#include "shell/shared_state.h"

namespace {

constexpr int logic_steps = 40;
constexpr int frame_every = 20;  // a frame drawn in the middle and at the end
constexpr std::size_t most_spawns = 8;
constexpr int sheets = 6;
constexpr int sheet_frame = 32;

struct OddSheet {
    std::int16_t frame_width;
    std::int16_t frame_height;
};
constexpr std::array<OddSheet, 3> odd_sheets{{{0, 0}, {-3, -25536}, {200, 90}}};

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Reads whole numbers off the front of `text`, as many as asked or found.
std::vector<long> numbers_of(std::string_view& text, std::size_t most) {
    std::vector<long> out;
    const std::string copy(text);
    const char* at = copy.c_str();
    while (out.size() < most) {
        char* end = nullptr;
        const long n = std::strtol(at, &end, 10);
        if (end == at) break;
        out.push_back(n);
        at = end;
    }
    text.remove_prefix(static_cast<std::size_t>(at - copy.c_str()));
    return out;
}

std::int64_t wrapped(long n, std::int64_t range) {
    const std::int64_t r = static_cast<std::int64_t>(n % range);
    return r < 0 ? r + range : r;
}

// The screen, the canvas and the sheets live across inputs: new pictures
// of that size for every input would cost more than the run itself. The
// game never frees them; should an input do so, they are made again.
struct Pictures {
    rt_image screen = 0;
    rt_image canvas = 0;
    std::array<rt_image, sheets + 1 + odd_sheets.size()> sheet{};
};
Pictures pictures;

rt_image fresh_or_kept(rt_image image, std::int32_t width, std::int32_t height) {
    if (image != 0 && rt_image_pixels(image) != nullptr) return image;
    return rt_new_image(width, height, rt_mode_software);
}

void make_pictures() {
    pictures.screen = fresh_or_kept(pictures.screen, 960, 540);
    pictures.canvas = fresh_or_kept(pictures.canvas, 960, 540);
    std::fill_n(rt_image_pixels(pictures.screen), 960 * 540, 0u);
    std::fill_n(rt_image_pixels(pictures.canvas), 960 * 540, 0u);
    for (int k = 1; k <= sheets; ++k) {
        rt_image& image = pictures.sheet[static_cast<std::size_t>(k)];
        image = fresh_or_kept(image, sheet_frame * 4, sheet_frame);
        std::uint32_t* p = rt_image_pixels(image);
        for (int i = 0; i < sheet_frame * 4 * sheet_frame; ++i) p[i] = 0xFF000000u | static_cast<std::uint32_t>(i * k);
        SpriteSheet& s = sprite_sheets[static_cast<std::size_t>(k)];
        s.frame_width = sheet_frame;
        s.frame_height = sheet_frame;
        s.image = image;
    }
    for (std::size_t k = 0; k < odd_sheets.size(); ++k) {
        const std::size_t n = sheets + 1 + k;
        pictures.sheet[n] = fresh_or_kept(pictures.sheet[n], sheet_frame, sheet_frame);
        SpriteSheet& s = sprite_sheets[n];
        s.frame_width = odd_sheets[k].frame_width;
        s.frame_height = odd_sheets[k].frame_height;
        s.image = pictures.sheet[n];
    }
}

// The backend as at start for every input, but for the pictures above:
// the clock, the random generator, keys, sounds and files.
void reset_backend() {
    static const bool started = [] {
        fuzz_reset();
        return true;
    }();
    (void)started;
    headless_set_clock_ms(36'000'000);
    rt_rnd_reset();
    headless_input_reset();
    headless_seams_reset();
    headless_sound_fake_files(true);
    rt_close_all();
}

void set_up_world(float scene_id) {
    view_size = ViewSize{960, 540, 32, 4, {}};
    sprite_zoom = 1.0;
    gravity = 2000.0f;
    ground_friction = 0.6f;
    frame_period = 0.016;
    step_dt = 0.016f;
    game_clock = 100.0;
    color_black = rt_make_rgba32(0, 0, 0, 255);
    color_white = rt_make_rgba32(255, 255, 255, 255);
    color_red = rt_make_rgba32(255, 0, 0, 255);
    make_pictures();
    main_screen = pictures.screen;
    rt_screen(main_screen);
    layers[0].image = pictures.canvas;
    hurt_boxes.assign(2, Box{});
    attack_boxes.assign(2, Box{});
    scene_state.scene_id = scene_id;
    scene_state.world_width = 1920;
    scene_state.world_height = 800;
    scene_state.last_layer = 1;
    camera.left = 0;
    camera.top = 0;
    camera.width = 960;
    camera.height = 540;
    camera.right = 959;
    camera.bottom = 539;
    add_block(BlockType::solid, 0, 1920, 600, 640, 600, 640);
}

void put_scripts(const std::vector<std::string_view>& lines) {
    for (std::size_t k = 2; k < lines.size(); ++k) {
        std::string_view line = lines[k];
        const std::vector<long> cell = numbers_of(line, 3);
        if (cell.size() < 3) continue;
        set_anim_script(wrapped(cell[0], anim_sets), wrapped(cell[1], anim_per_set), wrapped(cell[2], frames_per_anim),
                        line);
    }
}

// Everything back to zero, the animation table empty.
void reset_state() {
    reset_game_state();
    forget_frame_data_errors();
}

void spawn_listed(const std::vector<long>& first_line) {
    for (std::size_t k = 1; k + 1 < first_line.size(); k += 2) {
        const auto kind = static_cast<std::int16_t>(wrapped(first_line[k], 34));
        spawn_character(kind, 480.0f, 600.0f, 2.0f, static_cast<float>(wrapped(first_line[k + 1], anim_per_set)), 0.0f);
    }
}

void run_steps(std::string_view keys) {
    for (int step = 0; step < logic_steps; ++step) {
        if (!keys.empty()) {
            const auto code = static_cast<std::uint8_t>(keys[static_cast<std::size_t>(step) % keys.size()]);
            headless_key(code & 0x7F, (code & 0x80) == 0);
        }
        game_clock += 0.016;
        run_logic_steps();
        if (step % frame_every == frame_every - 1) render_frame();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> lines = lines_of(std::string_view(reinterpret_cast<const char*>(data), size));
    if (lines.empty()) return 0;
    reset_backend();
    reset_state();
    std::string_view first = lines[0];
    const std::vector<long> first_line = numbers_of(first, 1 + 2 * most_spawns);
    fuzz_run([&] {
        set_up_world(first_line.empty() ? 1.0f : static_cast<float>(first_line[0] % 100000));
        put_scripts(lines);
        spawn_listed(first_line);
        run_steps(lines.size() > 1 ? lines[1] : std::string_view());
    });
    return 0;
}
