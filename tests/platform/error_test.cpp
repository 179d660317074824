/*
 * Checks the error reports from rt_error, rt_error_naming and rt_critical as they appear in
 * headless boxes and on stderr, along with the checked index rt_at and rt_end. A box title carries
 * the error number, and its text gives the caller's line, the message and a Continue? prompt. A
 * Yes answer goes on; a No answer or a critical error ends the program by throwing HeadlessExit.
 * Repeated reports from one place are counted instead of printed, and headless_reset forgets them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "headless.h"
#include "rt_checked.h"
#include "rt_error.h"
#include "rt_program.h"

namespace {

// Builds the expected box text for an error at the given line: location, message, then the
// question.
std::string box_text(unsigned line, const char* message) {
    return "Line: " + std::to_string(line) + " (in main module)\n" + message + "\nContinue?";
}

// Counts occurrences of what in text. Each search starts one character past the last find, so
// overlapping matches count as well.
int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(ErrorReport, MessagesOfTheNumbers) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {5, "Illegal function call"},   {6, "Overflow"},           {7, "Out of memory"},
        {9, "Subscript out of range"},  {52, "Bad file name or number"}, {53, "File not found"},
        {62, "Input past end of file"}, {70, "Permission denied"}, {76, "Path not found"},
        {258, "Invalid handle"},        {1, "Unprintable error"},  {259, "Unprintable error"},
    };
    // Numbers without a message of their own, such as 1 and 259 here, give Unprintable error.
    for (const Case& c : cases) EXPECT_STREQ(rt_error_message(c.code), c.text) << c.code;
}

TEST(ErrorReport, YesBoxGoesOnAndStderrGetsTheSameText) {
    headless_reset();
    testing::internal::CaptureStderr();
    // Records this line so that the box text can be predicted exactly.
    const rt_where here = rt_where::current();
    rt_error(rt_err_file_not_found, here);
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(headless_error_boxes().size(), 1u);
    const HeadlessErrorBox& box = headless_error_boxes()[0];
    EXPECT_EQ(box.title, "Unhandled Error #53");
    EXPECT_EQ(box.text, box_text(here.line(), "File not found"));
    EXPECT_NE(err.find(box.title), std::string::npos);
    EXPECT_NE(err.find(box.text), std::string::npos);
}

TEST(ErrorReport, NoEndsTheProgram) {
    headless_reset();
    // Makes the headless box answer No.
    headless_answer_errors(false);
    testing::internal::CaptureStderr();
    try {
        rt_error(rt_err_invalid_handle);
        FAIL() << "a No answer must end the program";
    } catch (const HeadlessExit& e) {
        EXPECT_NE(e.status, 0);
    }
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #258");
}

TEST(ErrorReport, OneBoxPerPlaceAndRepeatsCountedNotPrinted) {
    headless_reset();
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) rt_error(rt_err_illegal_function_call);  // one place
    rt_error(rt_err_illegal_function_call);                                          // another place
    const std::string err = testing::internal::GetCapturedStderr();

    // The two places give two boxes whose texts differ by line number.
    ASSERT_EQ(headless_error_boxes().size(), 2u);
    EXPECT_NE(headless_error_boxes()[0].text, headless_error_boxes()[1].text);
    // Each place printed once; the two repeats of the first are counted.
    EXPECT_EQ(count_of(err, "Unhandled Error #5\n"), 2);
    // The two suppressed calls are repeats of one shown report.
    EXPECT_EQ(rt_error_repeat_summary(), "DEZUZI RAR: 2 error reports not printed again: repeats of 1 report shown above");

    // A place handed over explicitly is remembered like any other.
    const rt_where first = rt_where::current();
    testing::internal::CaptureStderr();
    // The first overflow at first is a new place and gets a box. The second is a repeat, bringing
    // the suppressed total to 3 across 2 shown reports.
    rt_error(rt_err_overflow, first);
    rt_error(rt_err_overflow, first);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(headless_error_boxes().size(), 3u);
    EXPECT_EQ(rt_error_repeat_summary(), "DEZUZI RAR: 3 error reports not printed again: repeats of 2 reports shown above");

    // A reset forgets the places and the counts.
    headless_reset();
    EXPECT_EQ(rt_error_repeat_summary(), "");
    testing::internal::CaptureStderr();
    rt_error(rt_err_overflow, first);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(headless_error_boxes().size(), 1u);
}

// From one place, another number or another file is another report: it is
// printed, though the place's box was shown already.
TEST(ErrorReport, ANamedFileGoesToStderrAndTheBoxKeepsItsText) {
    headless_reset();
    const rt_where here = rt_where::current();
    testing::internal::CaptureStderr();
    // 999 of these 1000 calls repeat one report. The b.ani call and the path-not-found call are
    // new reports and are printed, but the place already had its box, so only one box is shown.
    for (int frame = 0; frame < 1000; ++frame) rt_error_naming(rt_err_file_not_found, "\"data/a.ani\"", here);
    rt_error_naming(rt_err_file_not_found, "\"data/b.ani\"", here);
    rt_error_naming(rt_err_path_not_found, "\"data/b.ani\"", here);
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #53");
    EXPECT_EQ(headless_error_boxes()[0].text, box_text(here.line(), "File not found"));
    EXPECT_EQ(err, "Unhandled Error #53: \"data/a.ani\"\n" + box_text(here.line(), "File not found") + "\n" +
                       "Unhandled Error #53: \"data/b.ani\"\n" + box_text(here.line(), "File not found") + "\n" +
                       "Unhandled Error #76: \"data/b.ani\"\n" + box_text(here.line(), "Path not found") + "\n");
    EXPECT_EQ(rt_error_repeat_summary(), "DEZUZI RAR: 999 error reports not printed again: repeats of 1 report shown above");

    testing::internal::CaptureStderr();
    rt_error_print_repeat_summary();
    // The printed summary is the summary text followed by a newline.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), rt_error_repeat_summary() + "\n");
}

// A critical error shows a box titled Critical Error that carries only the given text, and it ends
// the program without asking.
TEST(ErrorReport, CriticalShowsOkBoxAndEnds) {
    headless_reset();
    testing::internal::CaptureStderr();
    try {
        rt_critical(rt_err_out_of_memory, "Out of memory");
        FAIL() << "a critical error must end the program";
    } catch (const HeadlessExit& e) {
        EXPECT_NE(e.status, 0);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Critical Error #7");
    EXPECT_EQ(headless_error_boxes()[0].text, "Out of memory");
    EXPECT_NE(err.find("Critical Error #7\nOut of memory"), std::string::npos);
}

TEST(ErrorReport, FormattedTextFitsTheBuffer) {
    char small[16];
    // A 16-byte buffer holds 15 characters and the terminator, and "Line: 1234 (in " is exactly
    // 15.
    EXPECT_EQ(rt_format_error_text(small, sizeof small, 9, 1234), "Line: 1234 (in ");
    char buf[128];
    // The largest 32-bit unsigned line number, 4294967295, fits a 128-byte buffer in full.
    EXPECT_EQ(rt_format_error_text(buf, sizeof buf, 9, 4294967295u), box_text(4294967295u, "Subscript out of range"));
}

TEST(CheckedIndex, OutsideRaisesNineAndUsesTheFirstElement) {
    headless_reset();
    std::array<int, 3> table{10, 20, 30};
    const std::array<int, 3>& fixed = table;
    // Stderr is captured only to keep the reports out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(rt_at(table, 2), 30);
    EXPECT_TRUE(headless_error_boxes().empty());
    const rt_where here = rt_where::current();
    // Index 3 is past the three elements. Error 9 is raised and the returned reference is element
    // 0, so 99 is written there.
    rt_at(table, 3, here) = 99;  // the write lands in element 0
    // The const overload also falls back to element 0 for -1, reading the 99 just written, and its
    // report comes from another line, which makes the second box.
    EXPECT_EQ(rt_at(fixed, -1), 99);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(table[0], 99);
    ASSERT_EQ(headless_error_boxes().size(), 2u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
    EXPECT_EQ(headless_error_boxes()[0].text, box_text(here.line(), "Subscript out of range"));
}

TEST(Program, EndEndsWithItsStatus) {
    headless_reset();
    try {
        // In headless runs, rt_end surfaces as HeadlessExit carrying the status it was given.
        rt_end(3);
        FAIL();
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.status, 3);
    }
}
