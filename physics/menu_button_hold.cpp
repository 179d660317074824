/*
 * Holds buttons A to D back from menu commands while a press from before a scene load lasts: the
 * loader marks each button whose hold counter runs, and each menu step unmarks a button reading 0
 * and zeroes one still marked.
 */
#include "physics/menu_button_hold.h"

#include <cstddef>
#include <cstdint>

#include "scenes/scene_state.h"
#include "shell/shared_state.h"

MenuButtonHold menu_button_hold{};

namespace {

struct HeldButton {
    PadControl InputPad::*pad;
    std::int16_t ControlValues::*value;
};

constexpr std::array<HeldButton, 4> buttons{{
    {&InputPad::button_a, &ControlValues::a},
    {&InputPad::button_b, &ControlValues::b},
    {&InputPad::button_c, &ControlValues::c},
    {&InputPad::button_d, &ControlValues::d},
}};

}  // namespace

void hold_back_buttons_down_at_load() {
    const bool menu = scene_state.input_mode == GameMode::menu;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        menu_button_hold.held_back[k] = menu && (input_pad.*buttons[k].pad).hold_steps != 0;
    }
}

void apply_menu_button_hold(ControlValues& values) {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        bool& held_back = menu_button_hold.held_back[k];
        std::int16_t& value = values.*buttons[k].value;
        // Unmarking before zeroing lets a single step at 0 end the hold.
        if (value == 0) held_back = false;
        if (held_back) value = 0;
    }
}
