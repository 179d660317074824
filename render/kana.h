#pragma once
// Romaji syllable lists to UTF-8 kana, for the title menu's labels: a
// syllable in lower case ("ka") gives hiragana, in upper case ("KA")
// katakana, a leading "l" a small kana ("ltsu", "lya"), and "-" the
// prolonged-sound mark. One key per kana, no combined syllables.
#include <string>
#include <string_view>

// Syllables are separated by commas (a leading or trailing comma is
// optional) and compared exactly: case counts, nothing is stripped. Every
// item read gives three bytes; an item that is no key (other case, spaces,
// an empty item) repeats the kana of the last key, or gives E3 00 00 while
// none has matched yet. Never fails.
std::string romaji_to_kana(std::string_view list);
