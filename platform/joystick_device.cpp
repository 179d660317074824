// The first joystick through the Linux joystick device, read without
// blocking whenever the game asks for an axis or a button.
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "joystick_state.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto reopen_period = std::chrono::seconds(1);
constexpr double full_deflection = 32767.0;

struct Device {
    bool enabled = true;
    int fd = -1;
    bool tried = false;
    Clock::time_point next_try;
};

Device device;

void close_device() {
    if (device.fd >= 0) close(device.fd);
    device.fd = -1;
    // Resetting the shared state makes the readers see no joystick until a later open succeeds.
    joystick_reset();
}

void try_open() {
    const auto now = Clock::now();
    // A failed open is retried at most once per reopen_period, so polling on every read does not
    // try the device each time.
    if (device.tried && now < device.next_try) return;
    device.tried = true;
    device.next_try = now + reopen_period;
    device.fd = open("/dev/input/js0", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device.fd < 0) return;
    JoystickState& js = joystick_state();
    // Starts from an empty state so axes or buttons of an earlier device do not linger.
    js = JoystickState{};
    js.present = true;
    unsigned char axes = 0, buttons = 0;
    if (ioctl(device.fd, JSIOCGAXES, &axes) == 0) js.axis_count = axes;
    if (ioctl(device.fd, JSIOCGBUTTONS, &buttons) == 0) js.button_count = buttons;
}

void apply(const js_event& e) {
    JoystickState& js = joystick_state();
    const bool initial = (e.type & JS_EVENT_INIT) != 0;
    switch (e.type & ~JS_EVENT_INIT) {
    case JS_EVENT_BUTTON:
        // e.number is a byte, so it always falls inside the 256 slots.
        js.held[e.number] = e.value != 0;
        // The state reported on opening is not a press.
        if (e.value != 0 && !initial) js.pressed[e.number] = true;
        break;
    case JS_EVENT_AXIS:
        // Example: a raw value of -32768 divides to just under -1 and is clamped to -1.
        js.axes[e.number] = std::clamp(e.value / full_deflection, -1.0, 1.0);
        break;
    default:
        break;
    }
}

}  // namespace

void joystick_poll() {
    if (!device.enabled) return;
    if (device.fd < 0) try_open();
    if (device.fd < 0) return;
    js_event e{};
    while (true) {
        const ssize_t got = read(device.fd, &e, sizeof e);
        if (got == static_cast<ssize_t>(sizeof e)) {
            apply(e);
            continue;
        }
        // EAGAIN means no event is waiting; EINTR also ends this poll, leaving any remaining
        // events to the next call.
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        close_device();  // unplugged (ENODEV) or a broken read
        return;
    }
}

void joystick_device_enable(bool on) {
    if (!on) close_device();
    device.enabled = on;
    // Clearing tried lets the next poll open the device at once instead of waiting out the period.
    device.tried = false;
}
