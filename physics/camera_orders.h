#pragma once
// Orders to the camera. Each only writes `camera` (and, where said, the
// caller's variables); update_camera acts on them at its next run. Stores
// into the camera's 16-bit fields round to nearest, ties to even.

// Starts a pan toward left edge x and top edge y at `speed` pixels per step
// on each axis, or ends it (mode PanMode::off). A target outside the level
// is dropped and the field keeps its old value; the pan moves toward both
// stored targets whatever the mode. PanMode::from_player reads x as an
// offset from the player, confines the player on that side and writes the
// mode (1) and the computed target back into `mode` and `x`.
void set_camera_pan(float& mode, float& x, float y, float speed);
// For literal orders: the write-back goes to temporaries.
inline void set_camera_pan(float&& mode, float&& x, float y, float speed) {
    set_camera_pan(mode, x, y, speed);
}

// The player's confinement box; a 0 switches that side off.
void set_camera_bounds(float min_x, float max_x, float min_y, float max_y);

// Custom view bounds, on only when `on` is exactly 1 (then they replace the
// level bounds and also hold during pans).
void set_camera_lock_area(float on, float min_x, float max_x, float min_y, float max_y);

// One step of the view size toward zoom x half the screen (zoom 1 shows a
// quarter of the screen's area, magnified twice), keeping the centre. Caps
// zoom at 1.998 and speed at 1, writing the caps back. Repeated calls reach
// the target size and then change nothing.
void step_camera_zoom(double& zoom, double& speed);
