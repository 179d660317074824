#pragma once
// The owned-arms list as the menus read it: arm type n is owned when "+n+"
// (n in decimal, no leading zeros or blanks) occurs in GameRecord.arm_list.
#include <cstdint>

bool is_arm_type_owned(std::int16_t type);
// How many of the types 1..25 are owned.
std::int16_t count_owned_arm_types();
