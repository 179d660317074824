/*
 * Builds one frame's script text: a header with the state, time and next animation, then a command
 * block and a graphics block in which each part is written with all eight keys; link_frame and
 * despawn_frame are fixed frames built through frame_text.
 */
#include "tools/data_frame_text.h"

#include <charconv>

namespace {

constexpr std::int16_t state_despawn = 10;

// Shortest fixed notation (0.04, 5000, -0.5): never an exponent, which a
// hand-edited script would not hold either.
std::string number(double v) {
    char buf[352];
    // Fixed format keeps the shortest form without an exponent, so 0.04 is written "0.04" and 5000
    // is written "5000".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, end);
}

}  // namespace

std::string frame_text(std::int16_t state, double seconds, std::int16_t next_anim, const std::string& commands,
                       const std::vector<SpritePart>& parts) {
    std::string text = "fd s" + std::to_string(state) + " t" + number(seconds) + " a" + std::to_string(next_anim) +
                       " fn fc ";
    // An empty command string adds nothing, so that frame's blocks read "fn fc fn fg".
    if (!commands.empty()) text += commands + " ";
    text += "fn fg ";
    const auto key = [&text](const char* name, const std::string& value) { text.append(name).append(value).append(" "); };
    for (const SpritePart& p : parts) {
        key("g", std::to_string(p.g));
        key("i", std::to_string(p.i));
        key("x", std::to_string(p.x));
        key("y", std::to_string(p.y));
        key("r", std::to_string(p.r));
        key("s", number(p.s));
        key("a", std::to_string(p.a));
        key("t", std::to_string(p.t));
    }
    text += "fn";
    return text;
}

std::string link_frame(std::int16_t anim) { return frame_text(0, 0.0, anim, "", {}); }

std::string despawn_frame() { return frame_text(state_despawn, 0.0, 0, "", {}); }
