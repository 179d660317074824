#pragma once
// Error reporting of the runtime.
//
// rt_error reports a recoverable error raised by a statement of the game:
// the user is asked through a modal Yes/No box titled
// "Unhandled Error #<code>" whose text is
//   "Line: <line> (in main module)\n<message>\nContinue?".
// Yes returns to the caller, which goes on with its next statement; No ends
// the program. A box is shown once per place in the code (file and line),
// so a per-frame fault cannot bury the player under boxes.
//
// The same title and text go to stderr, after the title the file (or other
// thing) the statement was about when the service names one. A report that
// stderr has shown already (same place, number and file) is counted instead
// of printed again, and the program's end sums up the counted ones in one
// line: a per-frame fault cannot flood stderr either.
//
// rt_critical reports a fatal condition in an OK box titled
// "Critical Error #<code>" and ends the program.
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

using rt_where = std::source_location;

enum RtErrorCode : int {
    rt_err_illegal_function_call = 5,
    rt_err_overflow = 6,
    rt_err_out_of_memory = 7,
    rt_err_subscript_out_of_range = 9,
    rt_err_bad_file_name_or_number = 52,
    rt_err_file_not_found = 53,
    rt_err_bad_file_mode = 54,
    rt_err_file_already_open = 55,
    rt_err_device_io = 57,
    rt_err_disk_full = 61,
    rt_err_input_past_end = 62,
    rt_err_permission_denied = 70,
    rt_err_path_file_access = 75,
    rt_err_path_not_found = 76,
    rt_err_invalid_handle = 258,
};

// The message the game shows for an error number ("Unprintable error" for
// numbers it does not know).
const char* rt_error_message(int code);

// Reports the error; returns when the user chose to continue.
void rt_error(int code, rt_where where = rt_where::current());
// The same, about a file: `subject` names it on stderr (the box is as above).
void rt_error_naming(int code, std::string_view subject, rt_where where = rt_where::current());

[[noreturn]] void rt_critical(int code, std::string_view message);

// The text of the Yes/No box, as the game formats it.
std::string_view rt_format_error_text(char* buf, std::size_t size, int code, unsigned line);

// The line that sums up the reports counted instead of printed; empty when
// there were none.
std::string rt_error_repeat_summary();
// Prints that line, if any, on stderr; the real backend does at the end.
void rt_error_print_repeat_summary();

// Forgets which places already showed their box and which reports stderr
// has shown, with their counts (the headless reset).
void rt_error_forget_places();
