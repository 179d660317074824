/*
 * Holds draw_scene_overlay, which tests each section against SceneState and GameRecord, and draws
 * the play gauge and stage-clear bars itself as boxes.
 */
#include "render/scene_overlay.h"

#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "scenes/scene_id.h"
#include "scenes/scene_state.h"
#include "shell/shared_state.h"

void draw_play_gauge() {
    if (game_record.gauge > 400) {
        // The fill grows 1.5 pixels per point above 400, starting at x 600: gauge 500 ends at 750,
        // and gauge 600 ends at the frame's right edge, 900.
        const float x2 = static_cast<float>(game_record.gauge - 400) * 1.5f + 600.0f;
        rt_line(600, 30, rt_cint32(x2), 33, rt_make_rgb(230, 230, 200), RtLineMode::filled_box);
    }
    rt_line(600, 30, 900, 33, rt_make_rgb(160, 160, 220), RtLineMode::box);
}

// The director leaves step 1 before the gauge has drained to 180 or the
// counter passes 7, so both fills stay right of x 180 while this draws.
void draw_stage_clear_bars() {
    rt_line(178, 12, 782, 28, rt_make_rgb(160, 160, 220), RtLineMode::filled_box);
    rt_line(180, 14, 780, 26, rt_make_rgb(0, 0, 0), RtLineMode::filled_box);
    // The white fill ends at gauge + 180 minus the step timer, so it shrinks one pixel per step.
    rt_line(180, 14, game_record.gauge + 180 - scene_state.step_timer, 26, rt_make_rgb(240, 240, 220),
            RtLineMode::filled_box);
    // Counter 0 reaches x 780, the full bar; counter 2 ends at 630; counter 8 leaves nothing past
    // 180.
    const float missing = static_cast<float>(8 - scene_state.script_var5) / 8.0f * 600.0f + 180.0f;
    rt_line(180, 18, rt_cint32(missing), 22, rt_make_rgb(195, 120, 120), RtLineMode::filled_box);
}

void draw_scene_overlay() {
    const float id = scene_state.scene_id;
    if (scene_state.input_mode == GameMode::play) draw_play_gauge();
    // Taking the floor matches every stage-clear sub-scene; the other ids are compared exactly.
    if (rt_floor(id) == SceneId::stage_clear_group && scene_state.step == 1) draw_stage_clear_bars();
    if (id == SceneId::title && scene_state.step == 1 && scene_state.step_timer > 60) draw_title_labels();
    if (id == SceneId::gallery && scene_state.step == 2) draw_gallery_strip();
    if (id == SceneId::room) draw_arm_viewer();
}
