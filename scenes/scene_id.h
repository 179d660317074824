#pragma once
// SceneState.scene_id values. Ids are 32-bit floats and compared as such:
// the stage clear and the game over are groups (every id from 5 up to
// below 6, from 10 up to below 11; the tenths keep the stage), the others
// exact values.
struct SceneId {
    static constexpr float title = -1.0f;
    static constexpr float arms_menu = 0.0f;
    static constexpr float stage_1 = 1.0f;
    static constexpr float stage_clear_group = 5.0f;
    static constexpr float stage_1_clear = 5.1f;
    static constexpr float game_over_group = 10.0f;
    static constexpr float stage_1_game_over = 10.1f;
    static constexpr float gallery = 100.0f;
    static constexpr float room = 10000.0f;
};
