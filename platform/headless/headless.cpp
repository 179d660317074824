// The headless backend: the platform's backend calls answered in memory.
#include "headless.h"

#include <algorithm>
#include <string>

#include "backend.h"
#include "font_store.h"
#include "image_store.h"
#include "rt_display.h"
#include "rt_error.h"
#include "rt_file.h"
#include "rt_number.h"
#include "sound_preload.h"

namespace {

constexpr std::int64_t day_ms = 86'400'000;
// As many as the window's hand-off has buffers, so presenting touches as
// much memory there as here.
constexpr std::size_t frames_kept = 3;

// All headless backend state sits in one value, so headless_reset can replace it whole.
struct HeadlessState {
    std::int64_t clock_ms = 0;
    std::vector<std::int32_t> sleeps;
    bool answer_yes = true;
    std::vector<HeadlessErrorBox> boxes;
    std::vector<HeadlessFrame> frames;
    std::int64_t frame_count = 0;
    std::string title;
    std::int32_t fullscreen = 0;
    bool mouse_hidden = false;
    bool key_pending = false;
};

HeadlessState state;

// C++ % keeps the dividend's sign, so a negative rest is moved up a day: -1 gives 86,399,999, and
// 86,400,500 gives 500.
std::int64_t wrap_day(std::int64_t ms) {
    ms %= day_ms;
    return ms < 0 ? ms + day_ms : ms;
}

}  // namespace

void headless_reset(std::int64_t clock_ms) {
    state = HeadlessState{};
    // The start clock is wrapped as every later setting is, so headless_reset(-1) starts at
    // 86,399,999.
    state.clock_ms = wrap_day(clock_ms);
    rt_close_all();
    rt_display_reset();
    rt_images_reset();
    sound_preload_clear();  // open sounds stay: tests reset those apart
    font_store_reset();
    rt_error_forget_places();
    rt_rnd_reset();
    headless_input_reset();
    headless_seams_reset();
}

std::int64_t headless_clock_ms() { return state.clock_ms; }
void headless_set_clock_ms(std::int64_t ms) { state.clock_ms = wrap_day(ms); }
void headless_advance_ms(std::int64_t ms) { state.clock_ms = wrap_day(state.clock_ms + ms); }
const std::vector<std::int32_t>& headless_sleeps() { return state.sleeps; }

void headless_answer_errors(bool yes) { state.answer_yes = yes; }
const std::vector<HeadlessErrorBox>& headless_error_boxes() { return state.boxes; }

const std::vector<HeadlessFrame>& headless_frames() { return state.frames; }
std::int64_t headless_frame_count() { return state.frame_count; }

const std::string& headless_title() { return state.title; }
std::int32_t headless_fullscreen() { return state.fullscreen; }
bool headless_mouse_hidden() { return state.mouse_hidden; }
void headless_press_key() { state.key_pending = true; }

// --- backend.h ---

std::int64_t backend_clock_ms() { return state.clock_ms; }

// Every request is logged in order, zero and negative ones too, but only a positive one moves the
// clock.
void backend_sleep_ms(std::int32_t ms) {
    state.sleeps.push_back(ms);
    if (ms > 0) headless_advance_ms(ms);
}

// Each box is recorded in order and gets the same stored answer, until the test changes it with
// headless_answer_errors.
bool backend_ask_continue(std::string_view title, std::string_view text) {
    state.boxes.push_back({std::string(title), std::string(text)});
    return state.answer_yes;
}

void backend_show_fatal(std::string_view title, std::string_view text) {
    state.boxes.push_back({std::string(title), std::string(text)});
}

// The throw unwinds the game's stack back to the test instead of ending the process, so nothing
// after backend_exit runs.
void backend_exit(int status) { throw HeadlessExit(status); }

void backend_present(const std::uint32_t* pixels, std::int32_t width, std::int32_t height) {
    ++state.frame_count;
    // The oldest kept frame's buffer takes the new one: presenting copies,
    // as the window's hand-off does, and allocates only while filling up.
    HeadlessFrame frame;
    // With 3 frames kept, the oldest is moved out and its vector refilled, so its capacity is
    // reused. Erasing the front shifts the other two down, and the vector stays ordered oldest
    // first.
    if (state.frames.size() == frames_kept) {
        frame = std::move(state.frames.front());
        state.frames.erase(state.frames.begin());
    }
    frame.width = width;
    frame.height = height;
    frame.pixels.clear();
    // A null or empty image is kept as its size with no pixels, and it still counts in
    // frame_count. For 4 by 2 pixels, 8 values are copied.
    if (pixels && width > 0 && height > 0) {
        frame.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    state.frames.push_back(std::move(frame));
}

void backend_set_title(std::string_view title) { state.title = std::string(title); }
// The smooth flag is dropped; only the mode is kept and read back.
void backend_request_fullscreen(std::int32_t mode, bool) { state.fullscreen = mode; }
std::int32_t backend_get_fullscreen() { return state.fullscreen; }
void backend_hide_mouse() { state.mouse_hidden = true; }

bool backend_key_pressed() {
    bool pressed = state.key_pending;
    state.key_pending = false;
    return pressed;
}
