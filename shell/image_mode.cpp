/*
 * Sets the canvas and sprite-sheet image mode from the GAME_IMAGE_MODE build definition.
 */
#include "shell/image_mode.h"

#ifndef GAME_IMAGE_MODE
#error "GAME_IMAGE_MODE selects the deliverable (32: game, 33: game_hw)"
#endif

const std::int32_t canvas_image_mode = GAME_IMAGE_MODE;
