#include "shell/settings.h"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/rt_display.h"
#include "platform/rt_error.h"
#include "platform/rt_file.h"
#include "platform/rt_log.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int32_t input_file_no = 2;
constexpr std::int32_t output_file_no = 1;

constexpr std::int16_t default_start_lives = 4;
constexpr std::string_view default_arm_list = "+1+2+";
constexpr std::int16_t default_fullscreen = 0;

void set_joystick_buttons() {
    input_pad.button_a.joy_button = 8;
    input_pad.button_b.joy_button = 4;
    input_pad.button_c.joy_button = 12;
    input_pad.button_d.joy_button = 0;
}

// The three saved fields, in file order.
enum class SavedField { start_lives, arm_list, fullscreen };
constexpr SavedField saved_fields[] = {SavedField::start_lives, SavedField::arm_list, SavedField::fullscreen};

void set_default(SavedField field) {
    switch (field) {
    case SavedField::start_lives: game_record.start_lives = default_start_lives; break;
    case SavedField::arm_list: set_fixed_text(game_record.arm_list, default_arm_list); break;
    case SavedField::fullscreen: game_record.fullscreen = default_fullscreen; break;
    }
}

// A number field by the platform's number rule (rt_val, to nearest with
// ties to even, error 6 outside 16 bits leaving the value as it was). It
// is read as text so that a missing field can be told from an overflow.
void store_number(const std::string& text, std::int16_t& value, rt_where where = rt_where::current()) {
    const double rounded = rt_round(rt_val(text));
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        rt_error(rt_err_overflow, where);
        return;
    }
    value = static_cast<std::int16_t>(rounded);
}

// False when the field could not be read (the platform has reported why).
bool read_field(SavedField field) {
    std::string text;
    if (!rt_file_input_string(input_file_no, text)) return false;
    switch (field) {
    case SavedField::start_lives: store_number(text, game_record.start_lives); break;
    case SavedField::arm_list: set_fixed_text(game_record.arm_list, text); break;
    case SavedField::fullscreen: store_number(text, game_record.fullscreen); break;
    }
    return true;
}

// A file that ends early (empty, cut short, not a settings file at all)
// is reported once, by the first field it lacks; that field and the ones
// after it take their defaults, so the next save writes a whole line.
void read_settings_file() {
    rt_open(settings_file, RtOpenMode::input, input_file_no);
    std::size_t read = 0;
    while (read < std::size(saved_fields) && read_field(saved_fields[read])) ++read;
    for (std::size_t k = read; k < std::size(saved_fields); ++k) set_default(saved_fields[k]);
    rt_close(input_file_no);
}

void apply_fullscreen() {
    if (game_record.fullscreen != 0) {
        rt_set_fullscreen(RtFullscreen::square_pixels, true);
    } else {
        rt_set_fullscreen(RtFullscreen::off, false);
    }
}

std::string decimal(std::int16_t value) { return std::to_string(value); }

// A folder that takes no new file (read-only, for one): the failed open
// has been reported; this says what it means for the player.
void tell_not_writable() {
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::current_path(failed);
    rt_log_notice("the settings file " + std::string(settings_file) + " cannot be written in " +
                  (failed ? std::string("this folder") : folder.string()) +
                  ": the game goes on with the settings it holds and saves no progress");
}

// The line replaces the settings file only once all of it is on the disk,
// written to a file of its own first: a crash or a full disk keeps the
// previous progress instead of leaving a short or empty file, and two
// games saving in one folder at once each write their own file. Files of
// games killed before their rename would pile up in the player's folder:
// each save clears those first. True when the settings file holds the
// line. A folder that takes no file (or no rename) is reported once,
// naming the settings file, and told to the player.
bool write_settings() {
    rt_file_remove_dead_temps(settings_file);
    std::string temp;
    if (!rt_open_temp(settings_file, output_file_no, temp)) {
        tell_not_writable();
        return false;
    }
    rt_file_print(output_file_no, decimal(game_record.start_lives) + ",", false);
    rt_file_print(output_file_no, "\"", false);
    rt_file_print(output_file_no, fixed_text_view(game_record.arm_list), false);
    rt_file_print(output_file_no, "\",", false);
    rt_file_print(output_file_no, decimal(game_record.fullscreen), true);
    const bool written = rt_close(output_file_no);
    if (written && rt_file_rename(temp, settings_file)) return true;
    rt_file_remove(temp);
    if (written) tell_not_writable();
    return false;
}

}  // namespace

// A first start whose settings file could not be made goes on with the
// defaults in memory: there is no file to read them back from.
void load_settings() {
    set_joystick_buttons();
    if (rt_file_exists(settings_file) == 0) {
        set_default(SavedField::start_lives);
        set_default(SavedField::arm_list);
        if (!write_settings()) {
            apply_fullscreen();
            return;
        }
    }
    read_settings_file();
    apply_fullscreen();
}

void save_settings() { write_settings(); }
