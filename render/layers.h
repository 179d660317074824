#pragma once
// The current scene's background pictures in the `layers` table: loading,
// freeing and drawing them onto the composition canvas.
#include <string>
#include <string_view>

// The file a layer picture is loaded from: "./dezuzirar/" + name, trailing
// blanks dropped.
std::string layer_picture_file(std::string_view name);

// Loads "./dezuzirar/" + name (trailing blanks dropped) into slot n, which
// it frees first, and counts it in SceneState.last_layer. The full path is
// left in `name`. Numbers are rounded to nearest, ties to even.
void load_layer_image(float n, std::string& name, float x, float y, float depth, float scroll);

// Frees every scene picture of slots 1..99 and sets SceneState.last_layer
// back to 1; does nothing before the first scene (last_layer 0).
void free_layer_images();

// Draws slot n onto the canvas: a spread picture or a parallax band.
void draw_layer(float n);
