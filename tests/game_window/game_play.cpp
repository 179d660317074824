/*
 * Drives the game window by what it shows: one check reads pixels in the second menu label's box,
 * the waits poll grabbed pictures until a condition holds or a time limit passes, and a press
 * sends a key and then pauses. press_until combines the two, pressing again whenever a 1500 ms
 * wait goes by without the condition.
 */
#include "game_play.h"

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace game_play {

using namespace std::chrono_literals;

bool title_menu_open(const Picture& shot) {
    int label = 0;
    for (int y = 375; y <= 440; ++y)
        for (int x = 370; x <= 640; ++x) {
            const std::uint32_t p = shot[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
            const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255), b = static_cast<int>(p & 255);
            // A pixel counts when every channel is within 6 of RGB(120, 140, 160); 40 such pixels
            // in the box mean the label shows.
            label += std::abs(r - 120) <= 6 && std::abs(g - 140) <= 6 && std::abs(b - 160) <= 6;
        }
    return label >= 40;
}

Picture wait_for(Display* x, Window w, const std::function<bool(const Picture&)>& seen) {
    return x11_test::wait_for_picture(x, w, width, height, seen);
}

void press(Display* x, Window w, KeySym key, std::chrono::milliseconds then) {
    x11_test::send_key(x, w, key, 0ms);
    XFlush(x);
    std::this_thread::sleep_for(then);
}

Picture press_until(Display* x, Window w, KeySym key, const std::function<bool(const Picture&)>& seen) {
    const auto end = std::chrono::steady_clock::now() + x11_test::hang_limit;
    while (std::chrono::steady_clock::now() < end) {
        press(x, w, key, 0ms);
        Picture shot = x11_test::wait_for_picture(x, w, width, height, seen, 1500ms);
        if (!shot.empty()) return shot;
    }
    return {};
}

}  // namespace game_play
