#pragma once
// The sprite sheets of the stand-in set and the sheet table naming them.
//
// Sheet n of sets 1..29 is the look of actor kind n (seven poses, see
// LookPose); sheet 2 holds the arms, two frames per arm type (rest 2t - 1,
// attack 2t); sheet 30 is the gallery's cursor, sheet 31 the title figure. Entry 0 (the attachment key)
// and the unused entries have a blank name and no picture.
#include <cstdint>
#include <filesystem>

inline constexpr std::int16_t sheet_arms = 2;
inline constexpr std::int16_t sheet_scene_panel = 10;
inline constexpr std::int16_t sheet_banner = 29;
inline constexpr std::int16_t sheet_gallery_cursor = 30;
inline constexpr std::int16_t sheet_title_figure = 31;

// Frames after the seven poses of the sheets that carry words: the scene
// panel's game-over board, plain while buttons do not count yet and with a
// prompt once they do, and the stage clear's banner, plain while it waves
// in and out and with a prompt as the final banner that waits.
struct WordFrame {
    enum : std::int16_t {
        game_over = 8,        // scene panel
        game_over_prompt = 9,
        clear_stand = 8,      // banner
        clear_stride_a = 9,
        clear_stride_b = 10,
        final_stride_a = 11,
        final_stride_b = 12,
    };
};
inline constexpr int arm_frame_size = 90;
inline constexpr int arm_type_count = 25;

struct Look;
// The look painted into sheet `index`; nullptr for the arm sheet and the
// blank entries.
const Look* look_of_sheet(std::int16_t index);

// The sheet drawing sprite set `set`'s own look (sets 1..29), else 0.
std::int16_t sheet_of_set(int set);

// "data/vizedo1.dat" (101 records of 267 bytes) and every picture it names,
// as PNG content under the name's "imf" form.
void write_sheets(const std::filesystem::path& folder);
