#pragma once
// Throws the current scene away and builds the scene with this id (SceneId:
// -1 title, 0 arms menu, 1 stage 1, 100 gallery, 10000 room; any other id
// builds nothing and leaves the player slot empty).
void load_scene(float scene_id);
