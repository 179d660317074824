// The error report: stderr always, a box once per place in the code.
#include <cstdio>
#include <cstring>
#include <mutex>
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

// Places that already showed their box. Guarded because a platform thread
// may report too; the game itself raises errors on its own thread only.
std::mutex places_lock;
std::vector<Place> shown_places;

// True the first time a place reports; later calls from it answer false.
bool first_report_from(const rt_where& where) {
    std::lock_guard hold(places_lock);
    for (const Place& p : shown_places) {
        // The same file may be named by different pointers in different
        // translation units, so the names are compared.
        if (p.line == where.line() && std::strcmp(p.file, where.file_name()) == 0) return false;
    }
    shown_places.push_back({where.file_name(), where.line()});
    return true;
}

void to_stderr(const char* title, std::string_view text) {
    std::fprintf(stderr, "%s\n%.*s\n", title, static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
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

void rt_error(int code, rt_where where) {
    char title[48];
    std::snprintf(title, sizeof title, "Unhandled Error #%d", code);
    char buf[256];
    std::string_view text = rt_format_error_text(buf, sizeof buf, code, where.line());
    to_stderr(title, text);
    if (!first_report_from(where)) return;
    if (!backend_ask_continue(title, text)) backend_exit(1);
}

void rt_critical(int code, std::string_view message) {
    char title[48];
    std::snprintf(title, sizeof title, "Critical Error #%d", code);
    to_stderr(title, message);
    backend_show_fatal(title, message);
    backend_exit(1);
}

void rt_error_forget_places() {
    std::lock_guard hold(places_lock);
    shown_places.clear();
}
