#pragma once
// GLUT keys to PC set-1 make codes by their place on a US keyboard: a key
// gives the same code with or without Shift or Ctrl ('x', 'X' and Ctrl+X
// are all 45; '1' and '!' are 2), so a key held while a modifier changes
// is still let go under its own code. 0 for keys without a place here.
#include <cstdint>

#include "keyboard.h"

std::uint8_t scan_code_of(const GlutKey& key);
