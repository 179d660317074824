#include "tools/data_frame_text.h"

#include <charconv>

namespace {

constexpr std::int16_t state_despawn = 10;

std::string number(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

}  // namespace

std::string frame_text(std::int16_t state, double seconds, std::int16_t next_anim, const std::string& commands,
                       const std::vector<SpritePart>& parts) {
    std::string text = "fd s" + std::to_string(state) + " t" + number(seconds) + " a" + std::to_string(next_anim) +
                       " fn fc ";
    if (!commands.empty()) text += commands + " ";
    text += "fn fg ";
    for (const SpritePart& p : parts) {
        text += "g" + std::to_string(p.g) + " i" + std::to_string(p.i) + " x" + std::to_string(p.x) + " y" +
                std::to_string(p.y) + " r0 s0 a0 t0 ";
    }
    text += "fn";
    return text;
}

std::string link_frame(std::int16_t anim) { return frame_text(0, 0.0, anim, "", {}); }

std::string despawn_frame() { return frame_text(state_despawn, 0.0, 0, "", {}); }
