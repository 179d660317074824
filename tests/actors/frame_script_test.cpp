// The frame-script reader: blocks, keys, fall-through and the odd rules
// that the interpreter and the sprite drawer rely on.
#include "actors/frame_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const FrameScriptCommand& c, std::ostream* os) {
    *os << "{c" << c.code << " xa" << c.xa << " ya" << c.ya << " xb" << c.xb << " yb" << c.yb
        << " z" << c.z1 << ',' << c.z2 << ',' << c.z3 << ',' << c.z4 << ',' << c.z5 << ',' << c.z6
        << '}';
}

void PrintTo(const FrameScriptPart& p, std::ostream* os) {
    *os << "{g" << p.g << " i" << p.i << " x" << p.x << " y" << p.y << " r" << p.r << " s" << p.s
        << " a" << p.a << " t" << p.t << '}';
}

namespace {

using Commands = std::vector<FrameScriptCommand>;
using Parts = std::vector<FrameScriptPart>;

struct ReadCase {
    const char* name;
    std::string text;
    FrameHeader header;
    Commands commands;
    Parts parts;
};

const std::string worked_commands =
    "fc c1 xa300 ya-150 xb0 yb0 c2 xa-20 ya-100 xb20 yb0 c3 xa10 ya-70 xb80 yb-40 "
    "c4 xa12 ya1 xb0 yb0 fn";
const std::string worked_graphics = "fg g5 i2 x0 y-50 r0 s0 a0 t0 fn";
const Commands worked_command_values = {
    {1, 300, -150, 0, 0}, {2, -20, -100, 20, 0}, {3, 10, -70, 80, -40}, {4, 12, 1, 0, 0}};
const Parts worked_part_values = {{5, 2, 0, -50, 0, 0.0, 0, 0}};

const ReadCase read_cases[] = {
    {"worked_example", "fd s1 t0.08 a0 fn " + worked_commands + " " + worked_graphics,
     {1, 0.08, 0}, worked_command_values, worked_part_values},
    // The header is read from the 2nd character to the first "fn": "s" and
    // "t" are absent and read the "c" of "fc" (0); "a" is found in "xa300".
    {"worked_example_without_header", worked_commands + " " + worked_graphics,
     {0, 0, 300}, worked_command_values, worked_part_values},
    {"empty_text", "", {0, 0, 0}, {}, {}},
    // Upper-case tags are no tags: both blocks read the header's stretch,
    // which holds no "c" and no "g".
    {"upper_case_command_and_graphics_tags",
     "fd s1 t0.5 a0 fn FC c1 xa5 fn FG g1 i1 x0 y0 r0 s0 a0 t0 fn", {1, 0.5, 0}, {}, {}},
    {"upper_case_header_tag_after_commands", "fc c1 xa5 fn FD s2 t0.1 fn",
     {0, 0, 5}, {{1, 5, 0, 0, 0}}, {}},
    {"command_keys_fall_through_to_later_commands",
     "fd fn fc c2 xa1 ya2 xb3 c2 xa4 ya5 xb6 yb7 c2 xa8 ya9 xb10 fn", {},
     {{2, 1, 2, 3, 7}, {2, 4, 5, 6, 7}, {2, 8, 9, 10, 0}}, {}},
    // z keys are read only for codes of 80 and up, and fall through too;
    // the code-4 command's "ya" comes from the code-81 command.
    {"z_keys_for_codes_80_and_up",
     "fd fn fc c80 xa40 ya0 xb60 yb-30 z1 4 z2 1 c4 xa3 z3 9 "
     "c81 xa-50 ya-20 xb50 yb0 z1 1 z2 0 z5 0 z6 1 fn",
     {},
     {{80, 40, 0, 60, -30, 4, 1, 9, 0, 0, 1},
      {4, 3, -20, 50, 0},
      {81, -50, -20, 50, 0, 1, 0, 0, 0, 0, 1}},
     {}},
    {"graphics_keys_fall_through_to_later_parts",
     "fd fn fg g1 i1 x5 y6 r0 s0.5 a0 g2 i2 x7 y8 r9 s1 a200 t1 fn", {}, {},
     {{1, 1, 5, 6, 0, 0.5, 0, 1}, {2, 2, 7, 8, 9, 1.0, 200, 1}}},
    // Absent keys read the number at the block start: the 1st character for
    // header and graphics keys, the 2nd for command keys.
    {"absent_keys_read_the_block_start", "fd96 t0.5 fn fc57 c2 xa1 fn fg79 g1 i2 fn",
     {96, 0.5, 96}, {{2, 1, 7, 7, 7}}, {{1, 2, 79, 79, 79, 79.0, 79, 79}}},
    // Single precision first, then nearest with ties to even: 2.50000001 is
    // 2.5 as a float (2), 5.49999999 is 5.5 (6).
    {"integer_keys_round_through_single_precision",
     "fd fn fc c1 xa2.5 ya3.5 xb-0.4 yb-2.5 c2.5 xa2.50000001 ya5.49999999 xb-1.5 yb0.5 fn", {},
     {{1, 2, 4, 0, -2}, {2, 2, 6, -2, 0}}, {}},
    // "s" and "t" of the header stay as read; "a" is an integer key.
    {"header_values_as_read", "fd s0.3 t0.1 5 a2.5 fn", {0.3, 0.15, 2}, {}, {}},
    {"letter_ends_a_value", "fd t0.1a2 fn", {0, 0.1, 2}, {}, {}},
    {"blanks_inside_numbers", "fd fn fc c 80 xa 12 ya1 2 xb- 3 yb 4 z1 0 fn", {},
     {{80, 12, 12, -3, 4}}, {}},
    // Every "c" of the block starts a command, the hex digit c included:
    // "c0 ya5" is a command of code 0 that shares "ya5".
    {"hexadecimal_with_a_letter_c", "fd fn fc c1 xa&Hc0 ya5 fn", {},
     {{1, 0xc0, 5, 0, 0}, {0, 0, 5, 0, 0}}, {}},
    // A block ends at the first "fn" after its own tag, whatever lies
    // between; a later "fd" is ignored.
    {"first_tag_and_first_fn_count", "fd s1 fc c1 xa5 fn t0.2 fn fd s2 t0.3 fn",
     {1, 0, 5}, {{1, 5, 0, 0, 0}}, {}},
    {"command_block_without_fn_is_empty", "fd s1 t0.1 a3 fn fc c1 xa5", {1, 0.1, 3}, {}, {}},
    {"text_without_fn_is_empty", "fd s1 t0.1 a3", {0, 0, 0}, {}, {}},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FrameScriptRead : public testing::TestWithParam<ReadCase> {};

TEST_P(FrameScriptRead, ReadsAsWritten) {
    const ReadCase& c = GetParam();
    const ParsedFrameScript fresh = parse_frame_script(c.text);
    EXPECT_DOUBLE_EQ(fresh.header.s, c.header.s);
    EXPECT_DOUBLE_EQ(fresh.header.t, c.header.t);
    EXPECT_EQ(fresh.header.a, c.header.a);
    EXPECT_EQ(fresh.commands, c.commands);
    EXPECT_EQ(fresh.parts, c.parts);
}

INSTANTIATE_TEST_SUITE_P(FrameScript, FrameScriptRead, testing::ValuesIn(read_cases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FrameScriptBlock, SpansTagToClosingFn) {
    struct Row {
        std::string_view text, tag, block;
    } rows[] = {
        {"fd s1 t0.08 a0 fn fc c1 fn", "fd", " s1 t0.08 a0 fn"},
        {"fd s1 t0.08 a0 fn fc c1 fn", "fc", " c1 fn"},
        {"fc c1 xa3 fn fd s1 fn", "fg", "c c1 xa3 fn"},  // missing: 2nd char on
        {"fd s1 fn fc c1", "fc", ""},
        {"f", "fd", ""},
        {"", "fd", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(frame_script_block(r.text, r.tag), r.block) << r.text << " / " << r.tag;
    }
}

}  // namespace
