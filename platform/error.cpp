// The error report: a box once per place in the code, stderr once per
// place, number and subject, with repeats counted.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "backend.h"
#include "rt_error.h"

namespace {

struct MessageEntry {
    int code;
    const char* text;
};

constexpr MessageEntry messages[] = {
    {rt_err_illegal_function_call, "Illegal function call"},
    {rt_err_overflow, "Overflow"},
    {rt_err_out_of_memory, "Out of memory"},
    {rt_err_subscript_out_of_range, "Subscript out of range"},
    {rt_err_bad_file_name_or_number, "Bad file name or number"},
    {rt_err_file_not_found, "File not found"},
    {rt_err_bad_file_mode, "Bad file mode"},
    {rt_err_file_already_open, "File already open"},
    {rt_err_device_io, "Device I/O error"},
    {rt_err_disk_full, "Disk full"},
    {rt_err_input_past_end, "Input past end of file"},
    {rt_err_permission_denied, "Permission denied"},
    {rt_err_path_file_access, "Path/File access error"},
    {rt_err_path_not_found, "Path not found"},
    {rt_err_invalid_handle, "Invalid handle"},
};

struct Place {
    const char* file;
    unsigned line;
};

// The same file may be named by different pointers in different
// translation units, so the names are compared.
bool same_place(const Place& p, const rt_where& where) {
    return p.line == where.line() && std::strcmp(p.file, where.file_name()) == 0;
}

// A report stderr has shown, and how often it came again since.
struct Printed {
    Place place;
    int code;
    std::string subject;
    std::int64_t repeats;
};

// Guarded because a platform thread may report too; the game itself raises
// errors on its own thread only.
std::mutex places_lock;
std::vector<Place> shown_places;  // places that showed their box
std::vector<Printed> printed;

// True the first time a place reports; later calls from it answer false.
bool first_report_from(const rt_where& where) {
    std::lock_guard hold(places_lock);
    for (const Place& p : shown_places) {
        if (same_place(p, where)) return false;
    }
    shown_places.push_back({where.file_name(), where.line()});
    return true;
}

// True the first time this report reaches stderr; a repeat is counted.
bool first_print_of(const rt_where& where, int code, std::string_view subject) {
    std::lock_guard hold(places_lock);
    for (Printed& p : printed) {
        if (p.code == code && same_place(p.place, where) && p.subject == subject) {
            ++p.repeats;
            return false;
        }
    }
    printed.push_back({{where.file_name(), where.line()}, code, std::string(subject), 0});
    return true;
}

void to_stderr(const char* title, std::string_view subject, std::string_view text) {
    if (subject.empty()) {
        std::fprintf(stderr, "%s\n%.*s\n", title, static_cast<int>(text.size()), text.data());
    } else {
        std::fprintf(stderr, "%s: %.*s\n%.*s\n", title, static_cast<int>(subject.size()), subject.data(),
                     static_cast<int>(text.size()), text.data());
    }
    std::fflush(stderr);
}

void report(int code, std::string_view subject, const rt_where& where) {
    char title[48];
    std::snprintf(title, sizeof title, "Unhandled Error #%d", code);
    char buf[256];
    std::string_view text = rt_format_error_text(buf, sizeof buf, code, where.line());
    if (first_print_of(where, code, subject)) to_stderr(title, subject, text);
    if (!first_report_from(where)) return;
    if (!backend_ask_continue(title, text)) backend_exit(1);
}

}  // namespace

const char* rt_error_message(int code) {
    for (const MessageEntry& m : messages) {
        if (m.code == code) return m.text;
    }
    return "Unprintable error";
}

std::string_view rt_format_error_text(char* buf, std::size_t size, int code, unsigned line) {
    int n = std::snprintf(buf, size, "Line: %u (in %s)\n%s%s", line, "main module", rt_error_message(code),
                          "\nContinue?");
    if (n < 0) n = 0;
    std::size_t len = static_cast<std::size_t>(n);
    if (size == 0) return {};
    if (len >= size) len = size - 1;
    return {buf, len};
}

void rt_error(int code, rt_where where) { report(code, {}, where); }

void rt_error_naming(int code, std::string_view subject, rt_where where) { report(code, subject, where); }

void rt_critical(int code, std::string_view message) {
    char title[48];
    std::snprintf(title, sizeof title, "Critical Error #%d", code);
    to_stderr(title, {}, message);
    backend_show_fatal(title, message);
    backend_exit(1);
}

std::string rt_error_repeat_summary() {
    std::lock_guard hold(places_lock);
    std::int64_t repeats = 0;
    std::int64_t reports = 0;
    for (const Printed& p : printed) {
        repeats += p.repeats;
        if (p.repeats > 0) ++reports;
    }
    if (repeats == 0) return {};
    return "DEZUZI RAR: " + std::to_string(repeats) + (repeats == 1 ? " error report" : " error reports") +
           " not printed again: repeats of " + std::to_string(reports) +
           (reports == 1 ? " report shown above" : " reports shown above");
}

void rt_error_print_repeat_summary() {
    const std::string line = rt_error_repeat_summary();
    if (line.empty()) return;
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void rt_error_forget_places() {
    std::lock_guard hold(places_lock);
    shown_places.clear();
    printed.clear();
}
