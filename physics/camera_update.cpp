#include "physics/camera_update.h"

#include <cmath>

#include "shell/shared_state.h"

namespace {

// A zero limit is switched off.
void confine_player() {
    Actor& player = characters[1];
    if (camera.player_min_x != 0 && player.x < camera.player_min_x) player.x = camera.player_min_x;
    if (camera.player_max_x != 0 && player.x > camera.player_max_x) player.x = camera.player_max_x;
    if (camera.player_min_y != 0 && player.y < camera.player_min_y) player.y = camera.player_min_y;
    if (camera.player_max_y != 0 && player.y > camera.player_max_y) player.y = camera.player_max_y;
}

// One axis of a pan: at most `speed` per step, landing exactly on the target.
float pan_axis(float edge, std::int16_t target, float speed) {
    float d = target - edge;
    if (std::fabs(d) > speed) return edge + speed * d / std::fabs(d);
    return target;
}

// Each limit comes with the opposite edge it puts the view at.
struct ViewLimits {
    float least_left, its_right;
    float most_right, its_left;
    float least_top, its_bottom;
    float most_bottom, its_top;
};

ViewLimits custom_limits(float w, float h) {
    float least_left = camera.bounds_min_x;
    float most_right = camera.bounds_max_x;
    float least_top = camera.bounds_min_y;
    float most_bottom = camera.bounds_max_y;
    return {least_left, least_left + w - 1.0f,
            most_right, most_right - w + 1.0f,
            least_top, least_top + h - 1.0f,
            most_bottom, most_bottom - h + 1.0f};
}

// A margin of 25 at the sides and 10 at the top; the bottom limit puts the
// top a whole height above it, one pixel more than the other limits do.
ViewLimits level_limits(float w, float h) {
    float most_right = scene_state.world_width - 25.0f;
    float most_bottom = scene_state.world_height - 1.0f;
    return {25.0f, 25.0f + w - 1.0f,
            most_right, most_right - w + 1.0f,
            10.0f, 10.0f + h - 1.0f,
            most_bottom, most_bottom - h};
}

// In this order, so a later limit wins where they cross.
void clamp_view(const ViewLimits& l) {
    if (camera.left < l.least_left) { camera.left = l.least_left; camera.right = l.its_right; }
    if (camera.right > l.most_right) { camera.right = l.most_right; camera.left = l.its_left; }
    if (camera.top < l.least_top) { camera.top = l.least_top; camera.bottom = l.its_bottom; }
    if (camera.bottom > l.most_bottom) { camera.bottom = l.most_bottom; camera.top = l.its_top; }
}

void pan() {
    camera.left = pan_axis(camera.left, camera.pan_x, camera.pan_speed);
    camera.top = pan_axis(camera.top, camera.pan_y, camera.pan_speed);
    camera.right = camera.left + camera.width - 1.0f;
    camera.bottom = camera.top + camera.height - 1.0f;
    if (camera.bounds_on == 1) clamp_view(custom_limits(camera.width, camera.height));
}

// Skipped while zoomed in. Note the edges set here are a full view size
// apart, one more than everywhere else.
void fit_view_to_level() {
    float vw = view_size.width;
    float vh = view_size.height;
    if (!(camera.width >= vw || camera.height >= vh)) return;
    camera.width = vw;
    camera.height = vh;
    if (camera.left <= 0.0f) { camera.left = 0.0f; camera.right = vw; }
    if (camera.right >= scene_state.world_width - 1.0f) {
        camera.right = scene_state.world_width - 1.0f;
        camera.left = camera.right - vw;
    }
    if (camera.top <= 0.0f) { camera.top = 0.0f; camera.bottom = vh; }
    if (camera.bottom >= scene_state.world_height - 1.0f) {
        camera.bottom = scene_state.world_height - 1.0f;
        camera.top = camera.bottom - vh;
    }
}

// Horizontally the second test fires after the first, so the player ends
// centred; vertically the view holds still between half and three quarters.
void follow_player() {
    float px = static_cast<float>(characters[1].x);
    float py = static_cast<float>(characters[1].y);
    float w = camera.width;
    float h = camera.height;
    if (px < camera.left + std::floor(w * 0.5f)) {
        camera.left = px - w * 0.5f;
        camera.right = camera.left + w - 1.0f;
    }
    if (px > camera.right - std::floor(w * 0.5f)) {
        camera.right = px + w * 0.5f;
        camera.left = camera.right - w + 1.0f;
    }
    if (py < camera.top + std::floor(h * 0.5f)) {
        camera.top = py - h * 0.5f;
        camera.bottom = camera.top + h - 1.0f;
    }
    if (py > camera.bottom - std::floor(h * 0.25f)) {
        camera.bottom = py + h * 0.25f;
        camera.top = camera.bottom - h + 1.0f;
    }
    clamp_view(camera.bounds_on == 1 ? custom_limits(w, h) : level_limits(w, h));
}

}  // namespace

void update_camera() {
    confine_player();
    if (camera.pan_mode != PanMode::off) {
        pan();  // a pan is not clamped to the level
        return;
    }
    fit_view_to_level();
    follow_player();
}
