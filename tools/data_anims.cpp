#include "tools/data_anims.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "tools/data_files.h"
#include "tools/data_frame_text.h"
#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

// What each frame draws.
enum class Rig : std::uint8_t {
    body,    // the sheet's pose at the frame's offset
    player,  // the far arm, the body, the near arm (arms hang at the shoulders)
    arm,     // an arm frame, its shoulder at the attachment point
};

// How an animation ends. Every animation that can be started ends in one
// of these, so no actor ever runs on into empty frames.
enum class End : std::uint8_t {
    loop,     // a link back to its own frame 1
    link,     // a link to another animation
    hold,     // the last frame lasts hold_seconds
    despawn,  // a frame that removes the actor
};

inline constexpr double hold_seconds = 5000.0;  // the title intro ends on such a frame

struct Frame {
    std::int16_t pose;  // frame of the sheet
    double seconds;
    std::int16_t x = 0;  // extra offset of the drawing
    std::int16_t y = 0;
    const char* commands = "";  // this frame's own commands, after the row's
};

struct AnimRow {
    std::int16_t set;
    std::int16_t anim;
    std::int16_t state;  // header "s" of the drawn frames; 0 keeps the state
    Rig rig;
    std::int16_t sheet;
    std::vector<Frame> frames;
    End end;
    std::int16_t link = 0;      // End::link: the animation that follows
    const char* commands = "";  // commands of every drawn frame (hurt boxes...)
};

constexpr std::int16_t set_player = 1;
constexpr std::int16_t set_arm = 2;
constexpr std::int16_t set_prop = 7;
constexpr std::int16_t state_ready = 1;
constexpr std::int16_t state_floating = 4;

// The animations the start-up and the title scene use. Later work adds
// rows here: a set and animation, the state its frames enter, what they
// draw (rig and sheet), the frames (pose of the sheet, seconds, offset,
// commands such as "c2 xa-20 ya-100 xb20 yb0") and how it ends.
std::vector<AnimRow> anim_rows() {
    using P = LookPose;
    std::vector<AnimRow> rows{
        // Player: idle, walk, fall / air, landing.
        {set_player, 1, state_ready, Rig::player, set_player, {{P::stand, 0.45}, {P::breathe, 0.45}}, End::loop},
        {set_player, 2, state_ready, Rig::player, set_player,
         {{P::stride_a, 0.12}, {P::stand, 0.12}, {P::stride_b, 0.12}, {P::stand, 0.12}}, End::loop},
        {set_player, 4, 0, Rig::player, set_player, {{P::air, 0.2}}, End::loop},
        {set_player, 16, state_ready, Rig::player, set_player, {{P::breathe, 0.1}}, End::link, 1},
        // Title figure: rises into view and holds (which ends the intro),
        // then breathes behind the menu.
        {set_prop, 10, state_floating, Rig::body, sheet_title_figure,
         {{P::stand, 0.12, 0, 240}, {P::stand, 0.12, 0, 160}, {P::stand, 0.12, 0, 80}, {P::stand, 0.12, 0, 20},
          {P::stand, 0.0}},
         End::hold},
        {set_prop, 11, state_floating, Rig::body, sheet_title_figure, {{P::stand, 0.6}, {P::breathe, 0.6}}, End::loop},
    };
    // The rest animation of every arm id (the attack animation is id + 1).
    constexpr std::int16_t arm_ids[arm_type_count] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 23, 25, 27,
                                                      29, 31, 33, 35, 39, 41, 43, 45, 48, 50, 52, 54};
    for (int type = 1; type <= arm_type_count; ++type) {
        const auto rest = static_cast<std::int16_t>(2 * type - 1);
        rows.push_back({set_arm, arm_ids[type - 1], 0, Rig::arm, sheet_arms, {{rest, 0.5}}, End::loop});
    }
    return rows;
}

// The shoulder of the player's pose, where an arm actor hangs.
SpritePart shoulder(std::int16_t arm, std::int16_t pose, double u) {
    const Look* look = look_of_sheet(sheet_of_set(set_player));
    const Point at = look_point(*look, pose, u, 0.74);
    return {0, arm, static_cast<std::int16_t>(std::lround(at.x)), static_cast<std::int16_t>(std::lround(at.y))};
}

std::vector<SpritePart> frame_parts(const AnimRow& row, const Frame& frame) {
    switch (row.rig) {
    case Rig::body: return {{row.sheet, frame.pose, frame.x, frame.y}};
    case Rig::player:
        // Arm 2 is the near arm while the player faces right; the drawer
        // swaps the two when it faces left.
        return {shoulder(2, frame.pose, -0.28), {row.sheet, frame.pose, frame.x, frame.y}, shoulder(1, frame.pose, 0.22)};
    case Rig::arm:
        // The shoulder is the centre of the arm frame: its bottom row lies
        // two pixels below the anchor, so lift the frame by half its height.
        return {{row.sheet, frame.pose, frame.x, static_cast<std::int16_t>(arm_frame_size / 2 - 3 + frame.y)}};
    }
    return {};
}

std::size_t field_index(int set, int anim, int frame) {
    return (static_cast<std::size_t>(set) * ani_anims + static_cast<std::size_t>(anim)) * ani_frames +
           static_cast<std::size_t>(frame);
}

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
    const std::size_t extra = row.end == End::hold ? 0 : 1;
    if (row.frames.empty() || row.frames.size() + extra >= ani_frames || row.set >= ani_sets || row.anim >= ani_anims) {
        throw std::runtime_error("animation table row does not fit: set " + std::to_string(row.set) + " anim " +
                                 std::to_string(row.anim));
    }
    if (!fields[field_index(row.set, row.anim, 1)].empty()) {
        throw std::runtime_error("animation written twice: set " + std::to_string(row.set) + " anim " +
                                 std::to_string(row.anim));
    }
    for (std::size_t k = 0; k < row.frames.size(); ++k) {
        const Frame& frame = row.frames[k];
        const bool last = k + 1 == row.frames.size();
        const double seconds = last && row.end == End::hold ? hold_seconds : frame.seconds;
        std::string commands = row.commands;
        if (*frame.commands != '\0') commands += (commands.empty() ? "" : " ") + std::string(frame.commands);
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
    text.reserve(fields.size() * 2 + 64 * 1024);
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
