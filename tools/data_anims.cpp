/*
 * Turns the animation rows into the flat field table of the animation file and writes it.
 * anim_fields starts with one empty string per set, animation and frame; put_row fills frames 1..n
 * of each row's slot with frame_text scripts, then a closing link or despawn frame. Frame 0 of
 * every animation stays empty. write_anims joins the fields as quoted, comma-separated text, one
 * line per set and animation. A row that does not fit, or that repeats a set and animation, stops
 * the run with an exception instead of overwriting.
 */
#include "tools/data_anims.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "tools/data_anim_rows.h"
#include "tools/data_files.h"
#include "tools/data_frame_text.h"
#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

constexpr std::int16_t set_player = 1;

// The shoulder of the player's pose, where an arm actor hangs.
SpritePart shoulder(std::int16_t arm, std::int16_t pose, double u) {
    // Both shoulders use the same 0.74 and differ only in u (-0.28 for the far arm, 0.22 for the
    // near one in frame_parts). The part names sheet 0 and puts the arm number where sheet_part
    // puts the pose.
    const Look* look = look_of_sheet(sheet_of_set(set_player));
    const Point at = look_point(*look, pose, u, 0.74);
    return {0, arm, static_cast<std::int16_t>(std::lround(at.x)), static_cast<std::int16_t>(std::lround(at.y))};
}

// The frame's sheet part at offset (x, y), turned, grown and faded as the
// frame asks.
SpritePart sheet_part(const AnimRow& row, const Frame& frame, std::int16_t y) {
    // y comes in separately so Rig::arm can lift the frame, while Rig::body passes frame.y
    // unchanged.
    return {row.sheet, frame.pose, frame.x, y, frame.turn, frame.grow, frame.alpha, 0};
}

// The parts come in drawing order, so for the player the body covers the far arm and the near arm
// covers the body.
std::vector<SpritePart> frame_parts(const AnimRow& row, const Frame& frame) {
    switch (row.rig) {
    case Rig::body: return {sheet_part(row, frame, frame.y)};
    case Rig::player:
        // Arm 2 is the near arm while the player faces right; the drawer
        // swaps the two when it faces left.
        return {shoulder(2, frame.pose, -0.28), sheet_part(row, frame, frame.y), shoulder(1, frame.pose, 0.22)};
    case Rig::arm:
        // The shoulder is the centre of the arm frame: its bottom row lies
        // two pixels below the anchor, so lift the frame by half its height.
        return {sheet_part(row, frame, static_cast<std::int16_t>(arm_frame_size / 2 - 3 + frame.y))};
    }
    // Reached only by a Rig value outside the enum; such a frame draws nothing.
    return {};
}

// The frame index runs fastest: set 1, animation 2, frame 3 gives (1 * 101 + 2) * 101 + 3 = 10406.
std::size_t field_index(int set, int anim, int frame) {
    return (static_cast<std::size_t>(set) * ani_anims + static_cast<std::size_t>(anim)) * ani_frames +
           static_cast<std::size_t>(frame);
}

// put_row never calls this for End::hold, so the empty result is never written.
std::string end_frame(const AnimRow& row) {
    switch (row.end) {
    case End::loop: return link_frame(row.anim);
    case End::link: return link_frame(row.link);
    case End::despawn: return despawn_frame();
    case End::hold: break;
    }
    return {};
}

void put_row(std::vector<std::string>& fields, const AnimRow& row) {
    // A non-hold row needs one more slot for its end frame. Frames fill 1..n and the end frame
    // goes to n + 1, so n + extra must stay below 101: 100 frames with a loop are rejected.
    const std::size_t extra = row.end == End::hold ? 0 : 1;
    if (row.frames.empty() || row.frames.size() + extra >= ani_frames || row.set >= ani_sets || row.anim >= ani_anims) {
        throw std::runtime_error("animation table row does not fit: set " + std::to_string(row.set) + " anim " +
                                 std::to_string(row.anim));
    }
    // A row always writes frame 1, so a filled frame 1 means an earlier row already took this set
    // and animation.
    if (!fields[field_index(row.set, row.anim, 1)].empty()) {
        throw std::runtime_error("animation written twice: set " + std::to_string(row.set) + " anim " +
                                 std::to_string(row.anim));
    }
    for (std::size_t k = 0; k < row.frames.size(); ++k) {
        const Frame& frame = row.frames[k];
        const bool last = k + 1 == row.frames.size();
        // The title rise's last frame has 0.0 seconds and is written with hold_seconds instead.
        const double seconds = last && row.end == End::hold ? hold_seconds : frame.seconds;
        // The row's text comes first: row "A" with frame "B" gives "A B"; an empty row text gives
        // just "B".
        std::string commands = row.commands;
        if (*frame.commands != '\0') {
            if (!commands.empty()) commands += ' ';
            commands += frame.commands;
        }
        fields[field_index(row.set, row.anim, static_cast<int>(k) + 1)] =
            frame_text(row.state, seconds, 0, commands, frame_parts(row, frame));
    }
    if (extra != 0) fields[field_index(row.set, row.anim, static_cast<int>(row.frames.size()) + 1)] = end_frame(row);
}

}  // namespace

std::vector<std::string> anim_fields() {
    std::vector<std::string> fields(static_cast<std::size_t>(ani_sets) * ani_anims * ani_frames);
    for (const AnimRow& row : anim_rows()) put_row(fields, row);
    return fields;
}

void write_anims(const std::filesystem::path& folder) {
    const std::vector<std::string> fields = anim_fields();
    std::string text;
    // This is only a capacity hint; the text grows past it if needed.
    text.reserve(fields.size() * 2 + 64 * 1024);
    // Each line holds the 101 frames of one set and animation; an all-empty line is just 100
    // commas.
    for (std::size_t line = 0; line < fields.size() / ani_frames; ++line) {
        for (std::size_t f = 0; f < ani_frames; ++f) {
            const std::string& field = fields[line * ani_frames + f];
            if (f != 0) text += ',';
            if (!field.empty()) text += '"' + field + '"';
        }
        text += "\r\n";
    }
    write_file(folder / "data" / "vizedo1.ani", std::vector<std::uint8_t>(text.begin(), text.end()));
}
