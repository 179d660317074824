// rt_read_joystick_axis and rt_read_joystick_button on the joystick state.
#include <algorithm>

#include "joystick_state.h"
#include "rt_input.h"
#include "rt_number.h"

namespace {

constexpr std::int32_t no_joystick_axis = 128;

JoystickState state;

}  // namespace

JoystickState& joystick_state() { return state; }

void joystick_reset() { state = JoystickState{}; }

std::int32_t rt_read_joystick_axis(std::int32_t axis, rt_where where) {
    if (axis < 0) {
        rt_error(rt_err_illegal_function_call, where);
        return no_joystick_axis;
    }
    joystick_poll();
    // Axes the device lacks, or any axis while no joystick is open, read as 128.
    if (!state.present || axis >= state.axis_count || axis >= joystick_slots) return no_joystick_axis;
    const double position = std::clamp(state.axes[static_cast<std::size_t>(axis)], -1.0, 1.0);
    // Maps -1..1 around 127: full one way gives -127 + 127 = 0, raised to 1 by the clamp below;
    // full the other way gives 254; centred gives 127.
    const std::int32_t value = static_cast<std::int32_t>(rt_round(position * 127.0)) + 127;
    return std::clamp(value, 1, 254);
}

std::int32_t rt_read_joystick_button(std::int32_t code, rt_where where) {
    if (code < 0) {
        rt_error(rt_err_illegal_function_call, where);
        return 0;
    }
    joystick_poll();
    // Bit 1 of the code picks the joystick and only the first one answers; bit 0 asks for the held
    // state instead of a press; the bits above are the button number.
    const bool first_joystick = (code & 2) == 0;
    const std::int32_t button = code / 4;  // 0-based
    if (!state.present || !first_joystick || button >= state.button_count || button >= joystick_slots) return 0;
    const auto b = static_cast<std::size_t>(button);
    if ((code & 1) != 0) return state.held[b] ? -1 : 0;
    const bool pressed = state.pressed[b];
    // Reading a press clears it, so each press reports -1 once.
    state.pressed[b] = false;
    return pressed ? -1 : 0;
}
