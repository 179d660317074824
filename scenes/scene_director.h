#pragma once
// The scene director: one step of the running scene's script.
void run_scene_script();
