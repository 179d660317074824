#include "service_thread.h"

#include <chrono>
#include <thread>

#include "rt_display.h"
#include "rt_sound.h"

namespace {

constexpr auto tick = std::chrono::milliseconds(16);

[[noreturn]] void service_loop() {
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        rt_display_service_tick();
        rt_sound_service();
        next += tick;
        const auto now = std::chrono::steady_clock::now();
        // After a long stall, start afresh instead of ticking in a burst.
        if (now > next + 4 * tick) next = now;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

void service_thread_start() { std::thread(service_loop).detach(); }
