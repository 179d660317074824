#pragma once
// Pictures of the sprite sheets named in the sheet table.
#include <string>
#include <vector>

// Loads every sheet whose name holds "png" in any case, from that name
// with its last three characters turned into "imf"; the others keep the
// image number of the table file. Draws the loading bar per sheet.
// `then` names pictures loaded after the sheets, decoded ahead with them.
void load_sheet_images(std::vector<std::string> then = {});

// Frees the pictures load_sheet_images made that the table still holds.
// Offered for completeness; the game never calls it.
void free_sheet_images();

// Forgets which pictures load_sheet_images made, without freeing them.
void forget_sheet_images();
