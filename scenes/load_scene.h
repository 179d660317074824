#pragma once
#include <string>
#include <vector>

// Throws the current scene away and builds the scene with this id
// (SceneId: -1 title, 0 arms menu, 1 stage 1, 100 gallery, 10000 room)
// from nothing: scene state, every actor and block pool, camera, sound
// effects, background pictures, music, then the scene's actors, blocks,
// layers, arms, world size and view. A button down as a menu opens is held
// back until released (physics/menu_button_hold.h).
//
// Any other id builds no scene: the state is still reset, a whole id from
// 1 to 4 still gets its stage banner, the left wall is 0 high, the music
// is left as it was and the player slot stays empty.
void load_scene(float scene_id);

// The picture files load_scene(scene_id) loads, in its order, so that they
// can be decoded ahead.
std::vector<std::string> scene_pictures(float scene_id);
