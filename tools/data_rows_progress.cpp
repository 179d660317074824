// Rows of the scenes after the stage: the stage clear's banners, scene
// panel and pinned picture, the game-over panel, the gallery's opened cell
// 1, its two cursor looks and the viewer's pictures, and the overlay's
// second look that follows the panel's pictures.
#include <cstdint>
#include <vector>

#include "tools/data_anim_rows.h"
#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

using P = LookPose;

constexpr std::int16_t set_prop = 7;
constexpr std::int16_t set_scene_panel = 10;
constexpr std::int16_t set_panel_overlay = 28;
constexpr std::int16_t set_banner = 29;
constexpr std::int16_t state_floating = 4;

AnimRow body_row(std::int16_t set, std::int16_t anim, std::vector<Frame> frames, End end, std::int16_t link = 0) {
    return {set, anim, state_floating, Rig::body, set, std::move(frames), end, link};
}

// The clear banner grows in, waves and leaves by itself, which ends the
// stage clear's first step; the final banner stays until the gallery.
void add_banner_rows(std::vector<AnimRow>& rows) {
    using W = WordFrame;
    rows.push_back(body_row(set_banner, 8,
                            {{W::clear_stand, 0.1, 0, 0, "", 0, -0.6},
                             {W::clear_stand, 0.1, 0, 0, "", 0, -0.3},
                             {W::clear_stride_a, 0.5},
                             {W::clear_stand, 0.5},
                             {W::clear_stride_b, 0.5},
                             {W::clear_stand, 0.3, 0, 0, "", 0, 0, 120}},
                            End::despawn));
    rows.push_back(body_row(set_banner, 6,
                            {{W::final_stride_a, 0.4, 0, 0, "", 0, 0.2}, {W::final_stride_b, 0.4, 0, 0, "", 0, 0.2}},
                            End::loop));
}

// The stage clear's panel (its look after stage 1): rest 1, the pictures
// of the bonus game's points 2 and 3, the third picture 4 (the panel
// itself moves on to 5 after a while), the special sequence 6 -> 8. Drawn
// large at the bottom of the view.
void add_stage_clear_panel_rows(std::vector<AnimRow>& rows) {
    constexpr double large = 1.4;
    const auto panel = [&](std::int16_t anim, std::int16_t pose_a, std::int16_t pose_b) {
        rows.push_back(body_row(set_scene_panel, anim,
                                {{pose_a, 0.5, 0, 0, "", 0, large}, {pose_b, 0.5, 0, 0, "", 0, large}}, End::loop));
    };
    panel(1, P::stand, P::breathe);
    panel(2, P::action, P::stride_a);
    panel(3, P::air, P::stride_b);
    panel(4, P::action, P::air);
    panel(5, P::breathe, P::stand);
    panel(8, P::action, P::action);
    rows.push_back(body_row(set_scene_panel, 6,
                            {{P::hurt, 0.3, 0, 0, "", 0, large}, {P::action, 0.3, 0, 0, "", 4, large},
                             {P::hurt, 0.3, 0, 0, "", -4, large}},
                            End::link, 8));
}

// The game-over board fills the view as the pictures do. Buttons count
// from 200 steps (3.2 s) after the game shows it, so its prompt appears
// only then and stays.
void add_game_over_row(std::vector<AnimRow>& rows, double full_view) {
    constexpr double buttons_after = 3.2;
    constexpr std::int16_t faded = 180;
    rows.push_back(body_row(set_scene_panel, 84,
                            {{WordFrame::game_over, buttons_after, 0, 0, "", 0, full_view, faded},
                             {WordFrame::game_over_prompt, 0.0, 0, 0, "", 0, full_view, faded}},
                            End::hold));
}

// The viewer's pictures fill the view: cell 1's seven in its browsing
// order 9, 10, 13, 11, 14, 12, 15, each in poses and a fade of its own.
void add_full_view_rows(std::vector<AnimRow>& rows) {
    constexpr double full_view = 2.6;  // 200 x 150 -> 720 x 540
    struct Picture {
        std::int16_t anim, pose_a, pose_b, alpha;
    };
    constexpr Picture pictures[] = {
        {9, P::stand, P::breathe, 0},    {10, P::stride_a, P::stride_b, 0}, {11, P::air, P::action, 200},
        {12, P::action, P::hurt, 0},     {13, P::breathe, P::air, 160},     {14, P::hurt, P::stand, 220},
        {15, P::stride_b, P::action, 0},
    };
    for (const Picture& p : pictures) {
        rows.push_back(body_row(set_scene_panel, p.anim,
                                {{p.pose_a, 0.6, 0, 0, "", 0, full_view, p.alpha},
                                 {p.pose_b, 0.6, 0, 0, "", 0, full_view, p.alpha}},
                                End::loop));
    }
    add_game_over_row(rows, full_view);
}

// Props: cell 1 after a clear (17) and after a clear with 8 points (18,
// the one that opens), the cursor on an open cell (28) and elsewhere (29),
// the picture pinned after 8 points with the panel's arm held (13).
void add_prop_rows(std::vector<AnimRow>& rows) {
    rows.push_back(body_row(set_prop, 17, {{P::stand, 0.6, 0, 0, "", 0, 0.2}, {P::breathe, 0.6, 0, 0, "", 0, 0.2}},
                            End::loop));
    rows.push_back(body_row(set_prop, 18, {{P::action, 0.3, 0, 0, "", 0, 0.4}, {P::air, 0.3, 0, 0, "", 0, 0.5}},
                            End::loop));
    // The cursor: corner brackets, nothing like a cell's diamond; round an
    // open cell (grown as the cell is) they pulse, round any other they
    // rest dimmer.
    rows.push_back({set_prop, 28, state_floating, Rig::body, sheet_gallery_cursor,
                    {{P::stand, 0.15, 0, 0, "", 0, 0.3}, {P::action, 0.15, 0, 0, "", 0, 0.3}}, End::loop});
    rows.push_back({set_prop, 29, state_floating, Rig::body, sheet_gallery_cursor,
                    {{P::stand, 0.6, 0, 0, "", 0, 0, 200}, {P::breathe, 0.6, 0, 0, "", 0, 0, 200}}, End::loop});
    rows.push_back(body_row(set_prop, 13, {{P::action, 0.4, 0, 0, "", 0, 1.5}, {P::air, 0.4, 0, 0, "", 0, 1.5}},
                            End::loop));
}

}  // namespace

void add_progress_rows(std::vector<AnimRow>& rows) {
    add_banner_rows(rows);
    add_stage_clear_panel_rows(rows);
    add_full_view_rows(rows);
    add_prop_rows(rows);
    // The overlay's look over the panel's point pictures (2, 3, 4, 6).
    rows.push_back(body_row(set_panel_overlay, 2, {{P::action, 0.4}, {P::air, 0.4}}, End::loop));
}
