/*
 * Writes notices to stderr, and library messages too when the DEZUZI_VERBOSE environment variable
 * holds anything but an empty text or "0", flushing after each line.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rt_log.h"

void rt_log_notice(std::string_view text) {
    std::fprintf(stderr, "DEZUZI RAR: %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

bool rt_log_verbose() {
    // The variable is read once, on the first call; later changes to it are not seen.
    static const bool verbose = [] {
        const char* value = std::getenv("DEZUZI_VERBOSE");
        return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
    }();
    return verbose;
}

void rt_log_library(std::string_view library, std::string_view text) {
    if (!rt_log_verbose()) return;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(library.size()), library.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}
