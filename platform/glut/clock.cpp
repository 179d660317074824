// The system clock as the time of day, and sleeping.
#include <chrono>
#include <ctime>
#include <thread>

#include "backend.h"

std::int64_t backend_clock_ms() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // A leap second (tm_sec 60) is held at the day's last second.
    const std::int64_t seconds =
        local.tm_hour * 3600LL + local.tm_min * 60LL + (local.tm_sec > 59 ? 59 : local.tm_sec);
    return seconds * 1000 + now.tv_nsec / 1'000'000;
}

void backend_sleep_ms(std::int32_t ms) {
    if (ms <= 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
