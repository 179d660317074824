#pragma once
// One entry of the sprite-sheet table. The table is read from its file as a
// whole, so the record is packed to the file's 267 bytes.
#include <cstdint>

#include "shell/fixed_text.h"

#pragma pack(push, 1)
struct SpriteSheet {
    std::int16_t frame_width;
    std::int16_t frame_height;
    std::int32_t image;  // handle; as stored in the file until the sheet is loaded
    FixedText<259> file_name;
};
#pragma pack(pop)
static_assert(sizeof(SpriteSheet) == 267);
