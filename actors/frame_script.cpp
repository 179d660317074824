// Reading a frame script: blocks by tag, keys by first occurrence, values
// through rt_val. Positions are counted from 1 as the format defines them;
// 0 means "not found".
#include "actors/frame_script.h"

#include "platform/rt_number.h"

namespace {

// 1-based position of `what` at or after 1-based `start`, 0 when absent.
std::size_t find_from(std::string_view text, std::string_view what, std::size_t start) {
    std::size_t at = text.find(what, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The number after a key name found at `pos`. A key that is absent
// (pos 0) reads from character `name_length` of the block on, which is
// the block's first character for one-letter names and its second for
// two-letter ones.
double value_after(std::string_view block, std::size_t pos, std::size_t name_length) {
    std::size_t from = pos + name_length - 1;  // 0-based start of the value
    if (from >= block.size()) return rt_val({});
    return rt_val(block.substr(from));
}

double read_key(std::string_view block, std::string_view name, std::size_t start) {
    return value_after(block, find_from(block, name, start), name.size());
}

std::int16_t read_int(std::string_view block, std::string_view name, std::size_t start) {
    return frame_script_int(read_key(block, name, start));
}

void read_header(std::string_view block, FrameHeader& h) {
    h.s = read_key(block, "s", 1);
    h.t = read_key(block, "t", 1);
    h.a = read_int(block, "a", 1);
}

void read_command(std::string_view block, std::size_t c, FrameScriptCommand& cmd) {
    cmd.code = frame_script_int(value_after(block, c, 1));
    cmd.xa = read_int(block, "xa", c);
    cmd.ya = read_int(block, "ya", c);
    cmd.xb = read_int(block, "xb", c);
    cmd.yb = read_int(block, "yb", c);
    if (cmd.code < frame_command_first_z_code) return;
    cmd.z1 = read_int(block, "z1", c);
    cmd.z2 = read_int(block, "z2", c);
    cmd.z3 = read_int(block, "z3", c);
    cmd.z4 = read_int(block, "z4", c);
    cmd.z5 = read_int(block, "z5", c);
    cmd.z6 = read_int(block, "z6", c);
}

void read_part(std::string_view block, std::size_t g, FrameScriptPart& part) {
    part.g = frame_script_int(value_after(block, g, 1));
    part.i = read_int(block, "i", g);
    part.x = read_int(block, "x", g);
    part.y = read_int(block, "y", g);
    part.r = read_int(block, "r", g);
    part.s = read_key(block, "s", g);
    part.a = read_int(block, "a", g);
    part.t = read_int(block, "t", g);
}

// Each further command (part) starts at the next opening letter searched
// from one position after the previous one.
void read_commands(std::string_view block, std::vector<FrameScriptCommand>& out) {
    for (std::size_t c = find_from(block, "c", 1); c != 0; c = find_from(block, "c", c + 1)) {
        read_command(block, c, out.emplace_back());
    }
}

void read_parts(std::string_view block, std::vector<FrameScriptPart>& out) {
    for (std::size_t g = find_from(block, "g", 1); g != 0; g = find_from(block, "g", g + 1)) {
        read_part(block, g, out.emplace_back());
    }
}

}  // namespace

std::int16_t frame_script_int(double value) {
    return rt_cint16(static_cast<float>(value));
}

std::string_view frame_script_block(std::string_view text, std::string_view tag) {
    std::size_t p = find_from(text, tag, 1);
    std::size_t n = find_from(text, "fn", p + 1);
    if (n == 0) return {};
    // From right after the tag (1-based p + 2) for n - p characters, so the
    // closing "fn" ends the block; with no tag (p 0) from the 2nd character.
    return text.substr(p + 1, n - p);
}

ParsedFrameScript parse_frame_script(std::string_view text) {
    ParsedFrameScript out;
    read_header(frame_script_block(text, "fd"), out.header);
    read_commands(frame_script_block(text, "fc"), out.commands);
    read_parts(frame_script_block(text, "fg"), out.parts);
    return out;
}
