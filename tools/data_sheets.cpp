/*
 * Builds the sprite sheet table and the sheet pictures it names. Each look sheet is one row of
 * equal frames: the poses painted by paint_look come first, then, on the scene panel and banner
 * sheets, extra frames that repeat a pose with a title and an optional prompt over it. The table
 * is a fixed run of records indexed directly by sheet number. It is filled from look_sheets plus
 * the arm sheet, and every other record keeps zero sizes and a space-filled name. Names in the
 * table end in ".png" while the pictures are written under ".imf", and each sheet index is used as
 * an array position, so it must stay below table_records.
 */
#include "tools/data_sheets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/data_art.h"
#include "tools/data_canvas.h"
#include "tools/data_files.h"
#include "tools/data_looks.h"
#include "tools/data_words.h"

namespace {

// Each record is 2 bytes of width, 2 of height, 4 of image number and then the name, so 8 + 259 =
// 267.
constexpr std::size_t record_bytes = 267;
constexpr std::size_t name_bytes = 259;
// Record n starts at byte n * 267, so the whole table is 101 * 267 = 26967 bytes.
constexpr std::size_t table_records = 101;

// Pairs a table record number with the look painted into that sheet; look_of_sheet and frame_count
// search by this index.
struct LookSheet {
    std::int16_t index;
    Look look;
};

// One look per actor kind; the colours keep neighbouring kinds apart.
constexpr std::array<LookSheet, 30> look_sheets{{
    {1, {Shape::hero, Mark::visor, 0xFF3A6FD8u, 0xFFFFD23Au, 80, 120}},
    {3, {Shape::orb, Mark::tip, 0xFFFF6A2Au, 0xFFFFF2A0u, 40, 40}},
    {4, {Shape::humanoid, Mark::none, 0xFF4FA03Cu, 0xFFE8E070u, 70, 90}},
    {5, {Shape::crate, Mark::none, 0xFF9A6A3Au, 0xFF5A5A60u, 200, 200}},
    {6, {Shape::humanoid, Mark::horns, 0xFFA02828u, 0xFFF0E0C0u, 110, 140}},
    {7, {Shape::diamond, Mark::none, 0xFFE0B020u, 0xFFFFFFFFu, 80, 80}},
    {8, {Shape::saucer, Mark::none, 0xFF8A4FC8u, 0xFF80FF80u, 130, 90}},
    {9, {Shape::diamond, Mark::none, 0xFFF08A20u, 0xFF402010u, 100, 90}},
    {sheet_scene_panel, {Shape::panel, Mark::none, 0xFF203A70u, 0xFFE8C050u, 200, 150}},
    {11, {Shape::bat, Mark::none, 0xFF2AA8A0u, 0xFFFF4060u, 110, 100}},
    {12, {Shape::fish, Mark::none, 0xFFF070A8u, 0xFF8040A0u, 160, 110}},
    {13, {Shape::bird, Mark::none, 0xFFF0D030u, 0xFFE06010u, 70, 60}},
    {14, {Shape::humanoid, Mark::spear, 0xFF2E6A3Au, 0xFFD0D0D8u, 100, 130}},
    {15, {Shape::humanoid, Mark::shield, 0xFF7A2038u, 0xFFC0A040u, 90, 160}},
    {16, {Shape::pole, Mark::none, 0xFF8A8A90u, 0xFF40C0F0u, 50, 160}},
    {17, {Shape::humanoid, Mark::hood, 0xFF7A7A30u, 0xFF4A4A20u, 110, 160}},
    {18, {Shape::humanoid, Mark::crest, 0xFF1F8A8Au, 0xFFF06030u, 100, 160}},
    {19, {Shape::humanoid, Mark::cape, 0xFF5A3AA8u, 0xFF9070E0u, 100, 160}},
    {20, {Shape::target, Mark::none, 0xFFD03030u, 0xFFD03030u, 90, 160}},
    {21, {Shape::ghost, Mark::none, 0xFFB8E8F0u, 0xFF203040u, 110, 100}},
    {22, {Shape::humanoid, Mark::visor, 0xFF4A6A8Au, 0xFFFF3030u, 120, 170}},
    {23, {Shape::crab, Mark::none, 0xFFD8502Au, 0xFFF8E0A0u, 180, 170}},
    {24, {Shape::pole, Mark::none, 0xFF50306Au, 0xFFFFE040u, 50, 160}},
    {25, {Shape::golem, Mark::none, 0xFF8A7A66u, 0xFF60E0FFu, 220, 220}},
    {26, {Shape::golem, Mark::none, 0xFF3A3A42u, 0xFFFF4020u, 230, 230}},
    {27, {Shape::humanoid, Mark::hood, 0xFFC040B0u, 0xFF602060u, 80, 120}},
    {28, {Shape::panel, Mark::none, 0xFF101820u, 0xFF80A0C0u, 300, 200}},
    {sheet_banner, {Shape::banner, Mark::none, 0xFFC02020u, 0xFFF0D060u, 480, 100}},
    {sheet_gallery_cursor, {Shape::brackets, Mark::none, 0xFF40E0FFu, 0xFF40E0FFu, 100, 100}},
    {sheet_title_figure, {Shape::humanoid, Mark::cape, 0xFFE8ECF8u, 0xFF3050C0u, 240, 320}},
}};

// What each word frame shows: a pose of the sheet's look with a title and,
// on the screens that wait for a button, a prompt below it.
struct WordFrameLook {
    // frame is 1-based within the sheet's row, so frame 8 of a 200-pixel-wide look starts at x
    // 1400.
    std::int16_t sheet;
    std::int16_t frame;
    std::int16_t pose;
    const char* title;
    // An empty prompt is tested by its first character in paint_word_frame and paints no second
    // line.
    const char* prompt;
};
constexpr const char* press = "press a button";
constexpr std::array<WordFrameLook, 7> word_frames{{
    {sheet_scene_panel, WordFrame::game_over, LookPose::stand, "GAME OVER", ""},
    {sheet_scene_panel, WordFrame::game_over_prompt, LookPose::stand, "GAME OVER", press},
    {sheet_banner, WordFrame::clear_stand, LookPose::stand, "STAGE CLEAR", ""},
    {sheet_banner, WordFrame::clear_stride_a, LookPose::stride_a, "STAGE CLEAR", ""},
    {sheet_banner, WordFrame::clear_stride_b, LookPose::stride_b, "STAGE CLEAR", ""},
    {sheet_banner, WordFrame::final_stride_a, LookPose::stride_a, "STAGE CLEAR", press},
    {sheet_banner, WordFrame::final_stride_b, LookPose::stride_b, "STAGE CLEAR", press},
}};

// A sheet's row length is the pose count, stretched to the highest word frame on that sheet. With
// seven poses the panel's row becomes 9 frames and the banner's 12, while sheets without word
// frames keep the pose count.
int frame_count(std::int16_t sheet) {
    int count = look_pose_count;
    for (const WordFrameLook& w : word_frames) {
        if (w.sheet == sheet) count = std::max(count, static_cast<int>(w.frame));
    }
    return count;
}

// Sizes and baselines of the words, as fractions of the frame height: on
// the board both lie inside its frame, whose lines they replace, in its
// upper part: the game over pins the panel overlay over the board's lower
// middle (from about 0.65 of its height down, shown through the faded
// board), which would cover them; on the banner the title lies on the
// ribbon and the prompt under it.
struct WordLayout {
    double title_size, title_baseline, prompt_size, prompt_baseline;
};

// Only the panel gets small words high up; every other shape gets the banner's larger ones. On a
// 150-pixel panel the title is 30 px on baseline 51 and the prompt 15 px on baseline 78. On a
// 100-pixel banner they are 40 px at 64 and 20 px at 94.
WordLayout word_layout(Shape shape) {
    return shape == Shape::panel ? WordLayout{0.2, 0.34, 0.1, 0.52} : WordLayout{0.4, 0.64, 0.2, 0.94};
}

// The board's inner field, blank: its frame is 3 px in from the picture's
// edges and the field covers 0.85 of its half-width and 0.08 to 0.92 of
// its height.
void blank_board(Canvas& canvas, int left, const Look& look) {
    // For the 200 x 150 panel, half is 97 and h is 144, the centre is left + 100 and the foot is
    // 148. The field then spans x from about left + 17.6 to left + 182.4 and y from about 15.5 to
    // 136.5.
    const double half = (look.frame_width - 6.0) / 2.0, h = look.frame_height - 6.0;
    const double centre = left + look.frame_width / 2.0, foot = look.frame_height - 2.0;
    canvas.fill_rect(centre - 0.85 * half, foot - 0.92 * h, centre + 0.85 * half, foot - 0.08 * h, look.colour);
}

void paint_word_frame(const std::filesystem::path& folder, Canvas& canvas, const Look& look, const WordFrameLook& w) {
    // Each step paints over the last: the plain pose goes into the frame's own slot, the panel's
    // field is blanked, then the words go on top.
    const int left = (w.frame - 1) * look.frame_width;
    paint_look(canvas, left, 0, look, w.pose);
    if (look.shape == Shape::panel) blank_board(canvas, left, look);
    const std::filesystem::path font = folder / "dezuzirar" / "f.ttf";
    const WordLayout at = word_layout(look.shape);
    const double centre = left + look.frame_width / 2.0, h = look.frame_height;
    // Font sizes are whole pixels, truncated: 0.1 of a 150-pixel frame gives 15.
    const auto size = [h](double fraction) { return static_cast<int>(fraction * h); };
    paint_words(canvas, font, w.title, centre, at.title_baseline * h, size(at.title_size), 0xFFFFFFFFu);
    if (*w.prompt != '\0') {
        paint_words(canvas, font, w.prompt, centre, at.prompt_baseline * h, size(at.prompt_size), 0xFFFFF4C0u);
    }
}

// One table record before encoding; the default zero sizes and empty name are what the blank
// entries keep.
struct SheetEntry {
    std::int16_t frame_width = 0;
    std::int16_t frame_height = 0;
    std::string name;  // as the table gives it: "png", loaded from "imf"
};

std::string sheet_base(std::int16_t index) {
    char buf[32];
    // Two-digit zero padding turns sheet 3 into "data/sheet03". The "data/" prefix puts the
    // picture in the data folder below the output folder and is also kept in the table name.
    std::snprintf(buf, sizeof buf, "data/sheet%02d", index);
    return buf;
}

void write_look_sheet(const std::filesystem::path& folder, const LookSheet& sheet) {
    const Look& look = sheet.look;
    // The canvas is one frame high and frame_count frames wide: poses fill slots 1 to
    // look_pose_count, and word frames fill the later ones.
    Canvas canvas(look.frame_width * frame_count(sheet.index), look.frame_height);
    for (int pose = 1; pose <= look_pose_count; ++pose) paint_look(canvas, (pose - 1) * look.frame_width, 0, look, pose);
    for (const WordFrameLook& w : word_frames) {
        if (w.sheet == sheet.index) paint_word_frame(folder, canvas, look, w);
    }
    write_png(folder / (sheet_base(sheet.index) + ".imf"), canvas.pixels, static_cast<unsigned>(canvas.width),
              static_cast<unsigned>(canvas.height));
}

// Arm type t keeps the colour of its icon in the arm icon sheet.
void write_arm_sheet(const std::filesystem::path& folder) {
    // Two 90-pixel frames per type in one row gives 90 * 25 * 2 = 4500 by 90 pixels.
    Canvas canvas(arm_frame_size * arm_type_count * 2, arm_frame_size);
    for (int type = 1; type <= arm_type_count; ++type) {
        // The hue steps by 1/26 per type, so type 1 gets hue 0 and type 25 gets 24/26.
        const std::uint32_t colour = hue_colour(static_cast<double>(type - 1) / 26.0);
        // Type t's false frame starts at x (2t - 2) * 90 and its true frame follows, so type 3
        // uses x 360 and 450.
        paint_arm(canvas, (2 * type - 2) * arm_frame_size, 0, arm_frame_size, colour, false);
        paint_arm(canvas, (2 * type - 1) * arm_frame_size, 0, arm_frame_size, colour, true);
    }
    write_png(folder / (sheet_base(sheet_arms) + ".imf"), canvas.pixels, static_cast<unsigned>(canvas.width),
              static_cast<unsigned>(canvas.height));
}

std::array<SheetEntry, table_records> sheet_entries() {
    std::array<SheetEntry, table_records> entries{};
    for (const LookSheet& sheet : look_sheets) {
        // The sheet number is the array position, so two look_sheets with the same index would
        // leave only the later record.
        SheetEntry& e = entries[static_cast<std::size_t>(sheet.index)];
        e.frame_width = static_cast<std::int16_t>(sheet.look.frame_width);
        e.frame_height = static_cast<std::int16_t>(sheet.look.frame_height);
        e.name = sheet_base(sheet.index) + ".png";
    }
    // The arm sheet has no Look, so its square frame size and its name are set here on their own.
    SheetEntry& arms = entries[sheet_arms];
    arms.frame_width = arm_frame_size;
    arms.frame_height = arm_frame_size;
    arms.name = sheet_base(sheet_arms) + ".png";
    return entries;
}

// Little-endian: byte i gets bits 8i to 8i + 7, so 0x0102 over 2 bytes writes 02 then 01. Bits
// beyond `bytes` are dropped.
void put_int(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Little-endian frame width and height, a stale image number (0) and the
// name padded with spaces, never zero bytes.
std::vector<std::uint8_t> table_bytes(const std::array<SheetEntry, table_records>& entries) {
    // Filling with spaces up front is what pads each name. The numeric fields are then overwritten
    // in every record, blank ones included.
    std::vector<std::uint8_t> out(record_bytes * table_records, static_cast<std::uint8_t>(' '));
    for (std::size_t n = 0; n < table_records; ++n) {
        const SheetEntry& e = entries[n];
        // A name longer than the 259-byte field stops the whole write with an exception instead of
        // spilling into the next record.
        if (e.name.size() > name_bytes) throw std::runtime_error("sheet name too long: " + e.name);
        const std::size_t at = n * record_bytes;
        put_int(out, at, static_cast<std::uint16_t>(e.frame_width), 2);
        put_int(out, at + 2, static_cast<std::uint16_t>(e.frame_height), 2);
        put_int(out, at + 4, 0, 4);
        std::memcpy(out.data() + at + 8, e.name.data(), e.name.size());
    }
    return out;
}

}  // namespace

// Linear search of look_sheets; the pointer refers into the static table, so it stays valid for
// the program's run.
const Look* look_of_sheet(std::int16_t index) {
    for (const LookSheet& sheet : look_sheets) {
        if (sheet.index == index) return &sheet.look;
    }
    return nullptr;
}

// Sets 1 to 29 map to the sheet of the same number, and anything else maps to 0, whose record is
// blank.
std::int16_t sheet_of_set(int set) { return set >= 1 && set <= 29 ? static_cast<std::int16_t>(set) : 0; }

void write_sheets(const std::filesystem::path& folder) {
    // The table lists every look sheet and the arm sheet, and the two lines that follow write
    // exactly those pictures.
    write_file(folder / "data" / "vizedo1.dat", table_bytes(sheet_entries()));
    for (const LookSheet& sheet : look_sheets) write_look_sheet(folder, sheet);
    write_arm_sheet(folder);
}
