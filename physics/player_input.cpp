/*
 * Turns one step of keyboard and joystick state into eight control values and hands them to the
 * menu or to the player. read_control_values first sets input_time, then reads one scan code into
 * key_state, expires stale double-tap windows, samples every control and runs the tap timers. Each
 * PadControl in input_pad has a tap_time that is zero when idle, a press start while held, or a
 * future deadline after a short press; buttons also count hold_steps. read_player_input routes the
 * result by scene_state.input_mode.
 */
#include "physics/player_input.h"

#include <cmath>

#include "physics/menu_commands.h"
#include "physics/player_control.h"
#include "platform/rt_checked.h"
#include "platform/rt_input.h"
#include "platform/rt_number.h"
#include "scenes/scene_state.h"
#include "shell/shared_state.h"

float input_time = 0.0f;

namespace {

constexpr std::int32_t keyboard_port = 0x60;
constexpr std::int32_t axis_x = 0;
constexpr std::int32_t axis_y = 1;
constexpr std::int32_t axis_low = 1;    // full left or up
constexpr std::int32_t axis_high = 254;  // full right or down

constexpr int scan_x = 45;
constexpr int scan_c = 46;
constexpr int scan_s = 31;
constexpr int scan_d = 32;
constexpr int scan_left = 75;
constexpr int scan_right = 77;
constexpr int scan_up = 72;
constexpr int scan_down = 80;

// The span measured at release is the press length plus 0.1 s, so presses lasting from 0 to 0.25 s
// open a window.
constexpr float tap_min = 0.1f;
constexpr float tap_max = 0.35f;

bool key_held(int scan) { return rt_at(key_state, scan) == 1.0f; }

// Both questions are asked every step, so a press that came and went
// between two steps still counts once.
std::int16_t button_value(const PadControl& pad, int scan) {
    const bool pressed = rt_read_joystick_button(pad.joy_button) != 0;
    const bool held = rt_read_joystick_button(pad.joy_button + 1) != 0;
    return pressed || held || key_held(scan) ? 1 : 0;
}

std::int16_t direction_value(int scan, std::int32_t axis, std::int32_t full) {
    // Only the axis's extreme value, 1 or 254, counts; any position in between reads as not
    // pressed.
    const bool joystick = rt_read_joystick_axis(axis) == full;
    return key_held(scan) || joystick ? 1 : 0;
}

// A, left, right, up and down lose a double-tap window 0.15 s after the
// release: their deadline then lies within 0.1 s of now.
void expire_tap(PadControl& pad) {
    if (static_cast<float>(std::fabs(static_cast<double>(input_time) - pad.tap_time)) < 0.1f) pad.tap_time = 0.0;
}

void take_key_code() {
    // Codes above 127 are releases: 203 clears key 75 (left), while 75 sets it.
    const std::int16_t code = rt_cint16(rt_inp(keyboard_port));
    if (code > 127) {
        rt_at(key_state, code - 128) = 0.0f;
    } else {
        rt_at(key_state, code) = 1.0f;
    }
}

ControlValues read_controls() {
    ControlValues v{};
    v.a = button_value(input_pad.button_a, scan_x);
    v.b = button_value(input_pad.button_b, scan_c);
    v.c = button_value(input_pad.button_c, scan_s);
    v.d = button_value(input_pad.button_d, scan_d);
    v.left = direction_value(scan_left, axis_x, axis_low);
    v.right = direction_value(scan_right, axis_x, axis_high);
    v.down = direction_value(scan_down, axis_y, axis_high);
    v.up = direction_value(scan_up, axis_y, axis_low);
    return v;
}

enum class ControlKind { direction, up, button };

void update_held(PadControl& pad, std::int16_t& value, ControlKind kind) {
    if (kind == ControlKind::button) pad.hold_steps = static_cast<std::int16_t>(pad.hold_steps + 1);
    // The first held step stamps the start 0.1 s back. A press at 1.00 thus stores 0.90, and a
    // release at 1.05 measures 0.15 s.
    if (pad.tap_time == 0.0) pad.tap_time = static_cast<double>(input_time) - 0.1;
    // Continuing the example, the release at 1.05 set a deadline of 1.30. A press at 1.20 finds
    // that deadline still ahead, so this control reports 2 for that one step.
    if (static_cast<float>(pad.tap_time) > input_time) {
        value = 2;
        // Up cannot open a new window with the press that closed one.
        pad.tap_time = kind == ControlKind::up ? static_cast<double>(input_time) - 1.0 : 0.0;
    }
}

void update_released(PadControl& pad, ControlKind kind) {
    if (kind == ControlKind::button) pad.hold_steps = 0;
    // Only a press start in the past is measured; with no press, or with a deadline still ahead,
    // the timer stays as it is.
    if (pad.tap_time == 0.0 || !(static_cast<float>(pad.tap_time) < input_time)) return;
    const float d = static_cast<float>(static_cast<double>(input_time) - pad.tap_time);
    pad.tap_time = d >= tap_min && d <= tap_max ? static_cast<double>(input_time) + 0.25 : 0.0;
}

void update_tap(PadControl& pad, std::int16_t& value, ControlKind kind) {
    if (value == 1) {
        update_held(pad, value, kind);
    } else if (value == 0) {
        update_released(pad, kind);
    }
}

void update_taps(ControlValues& v) {
    update_tap(input_pad.left, v.left, ControlKind::direction);
    update_tap(input_pad.right, v.right, ControlKind::direction);
    update_tap(input_pad.up, v.up, ControlKind::up);
    update_tap(input_pad.down, v.down, ControlKind::direction);
    update_tap(input_pad.button_a, v.a, ControlKind::button);
    update_tap(input_pad.button_b, v.b, ControlKind::button);
    update_tap(input_pad.button_c, v.c, ControlKind::button);
    update_tap(input_pad.button_d, v.d, ControlKind::button);
}

}  // namespace

bool read_control_values(ControlValues& values) {
    input_time = static_cast<float>(game_clock);
    const std::int16_t state = characters[1].state;
    // In these states the scan code and the typed character stay queued, and values keeps what the
    // caller passed.
    if (state == ActorState::immune || state == ActorState::despawn) return false;
    rt_inkey();
    take_key_code();
    expire_tap(input_pad.button_a);
    expire_tap(input_pad.left);
    expire_tap(input_pad.right);
    expire_tap(input_pad.up);
    expire_tap(input_pad.down);
    values = read_controls();
    // Tap timers run after sampling because update_held rewrites a sampled 1 to 2.
    update_taps(values);
    return true;
}

void read_player_input() {
    ControlValues values{};
    if (!read_control_values(values)) return;
    switch (scene_state.input_mode) {
    case GameMode::menu:
        write_menu_command(values);
        break;
    case GameMode::play:
        control_player(values);
        break;
    // In other modes the timers still advance, but the values are dropped.
    default:
        break;
    }
}
