#pragma once
// Writing frame scripts: the header, command and graphics blocks in the
// game's frame-script language, every key written out so none falls
// through to a later command or part.
#include <cstdint>
#include <string>
#include <vector>

// One sprite part: sheet g (0: an arm attachment), frame i, offset x, y
// from the actor's position, authored facing right; then the turn in
// degrees (clockwise), the extra scale (0: natural size; it scales the
// offset from the actor's feet too), the alpha (0: the sheet's own, else
// 1..255) and t = 1 to flip the part. A part with r, s and a all 0 is
// copied plainly.
struct SpritePart {
    std::int16_t g;
    std::int16_t i;
    std::int16_t x;
    std::int16_t y;
    std::int16_t r = 0;
    double s = 0.0;
    std::int16_t a = 0;
    std::int16_t t = 0;
};

// A frame: the state it enters (0: unchanged), its time in seconds, the
// animation its entry starts (0: none), its commands ("c..." keys, may be
// empty) and its parts in drawing order.
std::string frame_text(std::int16_t state, double seconds, std::int16_t next_anim, const std::string& commands,
                       const std::vector<SpritePart>& parts);

// A frame never shown: on entry it starts `anim` at frame 1.
std::string link_frame(std::int16_t anim);
// A frame whose entry removes the actor.
std::string despawn_frame();
