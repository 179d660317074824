#include "physics/camera_orders.h"

#include <cmath>

#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// The order's mode is a float, compared exactly.
constexpr float mode_off = PanMode::off;
constexpr float mode_both = PanMode::both;
constexpr float mode_horizontal = PanMode::horizontal;
constexpr float mode_vertical = PanMode::vertical;
constexpr float mode_from_player = PanMode::from_player;

bool pans_x(float mode) { return mode == mode_both || mode == mode_horizontal; }
bool pans_y(float mode) { return mode == mode_both || mode == mode_vertical; }

// Left of the player: confines the player to the right of the view's
// current left edge, and the target left edge never passes that limit.
float target_left_of_player(float offset) {
    double px = characters[1].x;
    if (camera.player_min_x < camera.left) camera.player_min_x = rt_cint16(camera.left);
    if (px + offset < camera.player_min_x) return camera.player_min_x;
    return static_cast<float>(px + offset);
}

// Right of the player: the target right edge is the smaller of px + offset
// and the player's right limit, which is set here when there was none and
// kept inside the current view.
float target_right_of_player(float offset) {
    double px = characters[1].x;
    if (camera.player_max_x == 0) camera.player_max_x = rt_cint16(px + offset);
    if (camera.player_max_x > camera.right) camera.player_max_x = rt_cint16(camera.right);
    if (px + offset > camera.player_max_x) return camera.player_max_x - (camera.width - 1.0f);
    return static_cast<float>(px + offset - (camera.width - 1.0f));
}

}  // namespace

void set_camera_pan(float& mode, float& x, float y, float speed) {
    if (mode == mode_from_player) {
        x = x < 0.0f ? target_left_of_player(x) : target_right_of_player(x);
        mode = mode_both;
    }
    if (mode == mode_off) {
        camera.pan_mode = 0;
        camera.pan_x = 0;
        camera.pan_y = 0;
        camera.pan_speed = 0.0f;
        return;
    }
    bool drop_x = pans_x(mode) && (x > scene_state.world_width - camera.width || x < 0.0f);
    bool drop_y = pans_y(mode) && (y > scene_state.world_height - camera.height || y < 0.0f);
    camera.pan_mode = rt_cint16(mode);
    if (pans_x(mode) && !drop_x) camera.pan_x = rt_cint16(x);
    if (pans_y(mode) && !drop_y) camera.pan_y = rt_cint16(y);
    camera.pan_speed = speed;
}

void set_camera_bounds(float min_x, float max_x, float min_y, float max_y) {
    camera.player_min_x = rt_cint16(min_x);
    camera.player_max_x = rt_cint16(max_x);
    camera.player_min_y = rt_cint16(min_y);
    camera.player_max_y = rt_cint16(max_y);
}

void set_camera_lock_area(float on, float min_x, float max_x, float min_y, float max_y) {
    camera.bounds_on = 0;
    camera.bounds_min_x = 0;
    camera.bounds_max_x = 0;
    camera.bounds_min_y = 0;
    camera.bounds_max_y = 0;
    if (on != 1.0f) return;
    camera.bounds_on = 1;
    camera.bounds_min_x = rt_cint16(min_x);
    camera.bounds_max_x = rt_cint16(max_x);
    camera.bounds_min_y = rt_cint16(min_y);
    camera.bounds_max_y = rt_cint16(max_y);
}

void step_camera_zoom(double& zoom, double& speed) {
    if (static_cast<float>(zoom) > 1.998f) zoom = 1.998;  // keeps the target below full size
    if (speed > 1.0) speed = 1.0;
    float hw = view_size.width * 0.5f;
    float hh = view_size.height * 0.5f;
    if (std::fabs(camera.width - hw * zoom) <= 1.0) return;
    bool shrinking = camera.width > static_cast<float>(hw * zoom);
    if (shrinking) {
        hw = -hw;
        hh = -hh;
    }
    camera.width = static_cast<float>(camera.width + hw / 40.0f * speed);
    camera.height = static_cast<float>(camera.height + hh / 40.0f * speed);
    camera.left = static_cast<float>(camera.left - hw / 80.0f * speed);
    camera.right = static_cast<float>(camera.right + hw / 80.0f * speed);
    camera.top = static_cast<float>(camera.top - hh / 80.0f * speed);
    camera.bottom = static_cast<float>(camera.bottom + hh / 80.0f * speed);
    // An overshoot is cut back to the target size; the edges are left.
    if (shrinking && camera.width < std::fabs(hw * zoom)) {
        camera.width = static_cast<float>(std::fabs(hw) * zoom);
        camera.height = static_cast<float>(std::fabs(hh) * zoom);
    } else if (!shrinking && camera.width > hw * zoom) {
        camera.width = static_cast<float>(hw * zoom);
        camera.height = static_cast<float>(hh * zoom);
    }
}
