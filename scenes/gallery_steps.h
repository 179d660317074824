#pragma once
// The gallery's steps (gallery.cpp runs one per call) and the fixed slots
// the scene loader gives its characters.
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t gallery_first_cell = 5;  // cells 1..4 in slots 5..8
inline constexpr std::size_t gallery_cursor = 9;
inline constexpr std::size_t gallery_viewer = 10;  // the viewer panel, once confirmed

// Step 2: the viewer of the selected cell, browsed with left and right.
void run_gallery_viewer();
