/*
 * Maps GLUT key events to keyboard scan codes. ASCII keys go through a 128-entry table built at
 * compile time from US layout rows, with Ctrl+letter copies and control-key overrides added on
 * top. Special keys are found by a linear search of a list of pairs. Unknown keys, and codes
 * outside 0–127, give 0, which the callers treat as no key.
 */
#include "scan_codes.h"

#include <GL/freeglut.h>

#include <array>
#include <string_view>

namespace {

// Rows of the US layout: each character, shifted or not, and its key.
struct KeyRow {
    std::string_view plain;
    std::string_view shifted;
    // This is the scan code of the row's first key; each next character adds one. For example, 'w'
    // is second in the row at 16, so it gets 17.
    std::uint8_t first_code;
};

constexpr KeyRow key_rows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 2},
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
};

struct CodePair {
    int key;
    std::uint8_t code;
};

// Keys that type control characters; these come before the Ctrl+letter
// rule (Backspace is also Ctrl+H, Tab Ctrl+I, Enter Ctrl+M, Esc Ctrl+[).
constexpr CodePair control_keys[] = {
    {8, 14}, {9, 15}, {13, 28}, {27, 1}, {32, 57}, {127, 83},
    {0, 3}, {28, 43}, {29, 27}, {30, 7}, {31, 12},  // Ctrl+2, \, ], 6, -
};

constexpr CodePair special_keys[] = {
    {GLUT_KEY_F1, 59},        {GLUT_KEY_F2, 60},         {GLUT_KEY_F3, 61},       {GLUT_KEY_F4, 62},
    {GLUT_KEY_F5, 63},        {GLUT_KEY_F6, 64},         {GLUT_KEY_F7, 65},       {GLUT_KEY_F8, 66},
    {GLUT_KEY_F9, 67},        {GLUT_KEY_F10, 68},        {GLUT_KEY_F11, 87},      {GLUT_KEY_F12, 88},
    {GLUT_KEY_HOME, 71},      {GLUT_KEY_UP, 72},         {GLUT_KEY_PAGE_UP, 73},  {GLUT_KEY_LEFT, 75},
    {GLUT_KEY_BEGIN, 76},     {GLUT_KEY_RIGHT, 77},      {GLUT_KEY_END, 79},      {GLUT_KEY_DOWN, 80},
    {GLUT_KEY_PAGE_DOWN, 81}, {GLUT_KEY_INSERT, 82},     {GLUT_KEY_DELETE, 83},   {GLUT_KEY_NUM_LOCK, 69},
    {GLUT_KEY_SHIFT_L, 42},   {GLUT_KEY_SHIFT_R, 54},    {GLUT_KEY_CTRL_L, 29},   {GLUT_KEY_CTRL_R, 29},
    {GLUT_KEY_ALT_L, 56},     {GLUT_KEY_ALT_R, 56},      {GLUT_KEY_SUPER_L, 91},  {GLUT_KEY_SUPER_R, 92},
};

constexpr std::array<std::uint8_t, 128> make_ascii_codes() {
    std::array<std::uint8_t, 128> codes{};
    for (const KeyRow& row : key_rows) {
        for (std::size_t i = 0; i < row.plain.size(); ++i) {
            const auto code = static_cast<std::uint8_t>(row.first_code + i);
            codes[static_cast<unsigned char>(row.plain[i])] = code;
            codes[static_cast<unsigned char>(row.shifted[i])] = code;
        }
    }
    // This must run after the rows are filled. Code 1 (Ctrl+A) takes the code of 'a', which is 30.
    for (int c = 1; c <= 26; ++c) codes[c] = codes['a' + c - 1];  // Ctrl+letter
    // This runs last so it overrides the Ctrl+letter codes. For example, 8 becomes Backspace's 14
    // instead of 'h''s 35.
    for (const CodePair& p : control_keys) codes[p.key] = p.code;
    return codes;
}

constexpr std::array<std::uint8_t, 128> ascii_codes = make_ascii_codes();

}  // namespace

std::uint8_t scan_code_of(const GlutKey& key) {
    // A negative code, or one of 128 or more, returns 0 without indexing the table. Characters
    // found in no row and no override keep the table's initial 0.
    if (!key.special) return key.code >= 0 && key.code < 128 ? ascii_codes[static_cast<std::size_t>(key.code)] : 0;
    // The first match wins. Both Ctrl keys give 29 and both Alt keys give 56, so left and right
    // cannot be told apart.
    for (const CodePair& p : special_keys)
        if (p.key == key.code) return p.code;
    return 0;
}
