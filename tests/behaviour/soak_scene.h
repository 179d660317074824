#pragma once
// A test-only scene (not one of the game's): a 3000 x 800 world with a
// floor, a platform and walls, the player with arm ids 1 and 3, and one
// character of every enemy, shot, prop and scene-actor kind (several
// variants of some), for long runs on the stand-in data set.
#include <cstdint>
#include <vector>

inline constexpr float soak_scene_id = 77;  // no block of the director runs on it

struct SoakPlacement {
    std::int16_t kind;
    float x, y, anim, param;
};

// Every character the scene would place, in placing order.
const std::vector<SoakPlacement>& soak_placements();

// Builds the scene from nothing (the scene loader's reset first). A
// character whose start animation the data set lacks (a kind whose stand-in
// data is still to come) is left out: it could only run into empty frames.
// Returns the kinds left out.
std::vector<std::int16_t> build_soak_scene();
