// The sound libraries' messages, through the game's log.
//
// ALSA, which OpenAL Soft loads for its output, takes a handler for its
// messages: the game's log gets them. OpenAL Soft itself (1.19, Debian
// 12's) has no such handler; it prints to stderr, or to a file whose lines
// it holds back in a buffer, at the level its own variable ALSOFT_LOGLEVEL
// names. So unless the log is verbose it is told to keep quiet (a level the
// player set is left alone), and when verbose it prints as it always does.
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "rt_log.h"
#include "rt_sound.h"

namespace {

using AlsaHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using AlsaSetHandler = int (*)(AlsaHandler);

void alsa_message(const char* file, int line, const char* function, int err, const char* format, ...) {
    if (!rt_log_verbose()) return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    char whole[1024];
    std::snprintf(whole, sizeof whole, "%s:%d:(%s) %s%s%s", file ? file : "?", line, function ? function : "?", text,
                  err != 0 ? ": " : "", err != 0 ? std::strerror(err < 0 ? -err : err) : "");
    rt_log_library("ALSA", whole);
}

void route() {
    if (!rt_log_verbose()) ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Kept loaded for good: the library holds the handler, and OpenAL Soft
    // opening the same library gets this copy.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    if (auto set = reinterpret_cast<AlsaSetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(alsa_message);
}

}  // namespace

void rt_sound_route_library_messages() {
    static std::once_flag once;
    std::call_once(once, route);
}
