/*
 * Turns a step's control values into at most one menu command: held-back buttons are zeroed first,
 * then every rule in table order writes its command when its control is exactly 1, so the last
 * match stands.
 */
#include "physics/menu_commands.h"

#include "physics/menu_button_hold.h"
#include "physics/menu_input.h"
#include "platform/rt_time.h"
#include "shell/shared_state.h"

namespace {

constexpr double move_pause = 0.2;

struct MenuRule {
    std::int16_t ControlValues::*control;
    std::int16_t command;
    bool pause;
};

constexpr MenuRule menu_rules[] = {
    {&ControlValues::a, MenuCommand::button_a, false},
    {&ControlValues::b, MenuCommand::button_b, false},
    {&ControlValues::c, MenuCommand::button_c, false},
    {&ControlValues::d, MenuCommand::button_d, false},
    {&ControlValues::left, MenuCommand::left, true},
    {&ControlValues::right, MenuCommand::right, true},
    {&ControlValues::up, MenuCommand::up, false},
    {&ControlValues::down, MenuCommand::down, false},
};

}  // namespace

void write_menu_command(ControlValues values) {
    apply_menu_button_hold(values);
    for (const MenuRule& rule : menu_rules) {
        if (values.*rule.control != 1) continue;
        menu_input.command = rule.command;
        // Pauses for each matching left or right rule, even if a later rule overwrites the
        // command.
        if (rule.pause) rt_delay(move_pause);
    }
}
