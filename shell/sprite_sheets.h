#pragma once
// Pictures of the sprite sheets named in the sheet table.

// Loads every sheet whose name holds "png" in any case, from that name
// with its last three characters turned into "imf"; the others keep the
// image number of the table file. Draws the loading bar per sheet.
void load_sheet_images();

// Frees the pictures load_sheet_images made that the table still holds.
// Offered for completeness; the game never calls it.
void free_sheet_images();
