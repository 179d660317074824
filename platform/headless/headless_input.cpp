// Key events, typed characters and a joystick made up by the tests.
#include <cstddef>

#include "headless.h"
#include "input_queue.h"
#include "joystick_state.h"
#include "keys_held.h"

namespace {

constexpr int test_axes = 2;
constexpr int test_buttons = 16;

// Off before any test runs, so nothing ever opens the real device.
const bool device_off = (joystick_device_enable(false), true);

}  // namespace

// The real device is switched off again on every reset, not only when the program starts.
void headless_input_reset() {
    (void)device_off;
    input_queue_reset();
    keys_held_reset();
    joystick_device_enable(false);
    joystick_reset();
}

void headless_key(std::uint8_t scan, bool down) {
    // The key is noted as held first, so headless_focus_lost can queue its release. The release is
    // the code plus 128: key 45 queues 45 when pressed and 173 when let go.
    keys_held_note(scan, down);
    input_queue_push_scan(static_cast<std::uint8_t>(down ? scan : scan + 128));
}

void headless_focus_lost() { keys_held_release_all(); }

void headless_type(const std::string& chars) {
    // Each byte is its own entry, so a two-byte UTF-8 character gives two entries.
    for (char c : chars) input_queue_push_typed(std::string_view(&c, 1));
}

void headless_joystick(bool present) {
    // Plugging in and unplugging both reset first, so the axes and buttons start cleared.
    joystick_reset();
    JoystickState& js = joystick_state();
    js.present = present;
    js.axis_count = present ? test_axes : 0;
    js.button_count = present ? test_buttons : 0;
}

void headless_joystick_axis(int axis, double position) {
    joystick_state().axes.at(static_cast<std::size_t>(axis)) = position;
}

void headless_joystick_button(int button, bool down) {
    JoystickState& js = joystick_state();
    // Buttons are numbered from 1: button 1 is index 0, and button 0 wraps to a huge index that
    // at() throws on.
    const auto b = static_cast<std::size_t>(button - 1);
    // A press is latched only going from up to down, so two downs in a row give one press.
    if (down && !js.held.at(b)) js.pressed.at(b) = true;
    js.held.at(b) = down;
}
