/*
 * Exercises the file layer behind rt_open: text fields and numbers, text output, binary reads,
 * file-number and mode checks, error reports that name the file, existence, rename, remove, and
 * the clean-up of leftover temporary files. Each test starts with a fresh temporary folder, a
 * reset headless recorder and no open files, and closes all files again afterwards. Error
 * expectations compare the codes raised inside a lambda, through errors_during, against a Codes
 * list that is empty when no error may occur.
 */
#include "rt_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "file_table.h"
#include "headless.h"
#include "process_ids.h"
#include "temp_folder.h"

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        rt_close_all();
    }
    void TearDown() override { rt_close_all(); }

    // Opens `content` as input file 2.
    void open_text(std::string_view content) {
        folder.write("in.txt", content);
        // Any error while opening fails the test at once, since the later reads would only report
        // a bad file number.
        ASSERT_EQ(errors_during([&] { rt_open(folder / "in.txt", RtOpenMode::input, 2); }), Codes{});
    }

    TempFolder folder;
};

// The content of one input file and the fields rt_file_input_string must yield, in order, before
// the past-the-end report.
struct FieldCase {
    const char* name;
    std::string content;
    std::vector<std::string> fields;
};

TEST_F(Files, TextFieldsFollowTheFieldRulesThenReportInputPastEnd) {
    // An empty line counts as one empty field, whereas a file holding only blanks, or nothing at
    // all, has no field and reports the end at once.
    const FieldCase cases[] = {
        {"quoted comma is one field", "\"a,b\",c\r\n", {"a,b", "c"}},
        {"unquoted comma splits", "a,b\r\n", {"a", "b"}},
        {"blanks around unquoted text go, inside quotes stay", "  a b \t, \"  c  \" \r\n", {"a b", "  c  "}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"LF CR is one line end", "a\n\rb", {"a", "b"}},
        {"an empty line is one empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"CR CR is two line ends", "a\r\rb", {"a", "", "b"}},
        {"empty fields between commas", "a,,b", {"a", "", "b"}},
        {"text after the closing quote is dropped", "\"ab\"cd,e", {"ab", "e"}},
        {"line ends inside quotes belong to the text", "\"a\r\nb\"\r\nc", {"a\r\nb", "c"}},
        {"an unclosed quote runs to the end", "\"ab,c\r\nd", {"ab,c\r\nd"}},
        {"the end of the file ends a field", "abc", {"abc"}},
        {"a trailing comma begins no field", "a,", {"a"}},
        {"byte 26 is the end of the file", std::string("a,b\x1a,c\r\n", 9), {"a", "b"}},
        {"an empty quoted field", "\"\",x", {"", "x"}},
        {"only blanks", "  \t ", {}},
        {"empty file", "", {}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_text(c.content);
        for (const std::string& expected : c.fields) {
            // Seeded with "old" so that a field read as empty shows it was really overwritten.
            std::string field = "old";
            bool ok = false;
            EXPECT_EQ(errors_during([&] { ok = rt_file_input_string(2, field); }), Codes{});
            EXPECT_TRUE(ok);
            EXPECT_EQ(field, expected);
        }
        std::string field = "old";
        bool ok = true;
        // One read past the last field raises error 62, returns false and clears the string.
        EXPECT_EQ(errors_during([&] { ok = rt_file_input_string(2, field); }), Codes{rt_err_input_past_end});
        EXPECT_FALSE(ok);
        EXPECT_EQ(field, "");
        // Closed so that the next case can open number 2 again without an already-open error.
        rt_close(2);
    }
}

TEST_F(Files, ReadsPastTheEndReportEveryTimeAndNumbersBecomeZero) {
    // After the single field "5", every further read raises 62 again, returns false and sets the
    // number to 0 rather than keeping 9.
    open_text("5");
    std::int16_t n = 9;
    EXPECT_TRUE(rt_file_input_number(2, n));
    EXPECT_EQ(n, 5);
    for (int i = 0; i < 3; ++i) {
        n = 9;
        EXPECT_EQ(errors_during([&] { EXPECT_FALSE(rt_file_input_number(2, n)); }), Codes{rt_err_input_past_end});
        EXPECT_EQ(n, 0);
    }
}

struct NumberCase {
    const char* field;
    std::int16_t value;
};

// Rounding goes to the nearest even integer: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Blanks
// inside a number are dropped, so "1 2" is 12. &HFF reads as 255, and text that is no number reads
// as 0 without an error.
TEST_F(Files, NumberFieldsRoundToNearestEven) {
    const NumberCase cases[] = {
        {"4", 4},          {" 12 ", 12},          {"2.5", 2},        {"3.5", 4},     {"-2.5", -2},
        {"-32768", -32768}, {"32767.4", 32767},   {"\"7\"", 7},      {"&HFF", 255},  {"1 2", 12},
        {"abc", 0},        {"", 0},               {"1e3", 1000},
    };
    std::string content;
    // One field per line, each line ended by CR LF.
    for (const NumberCase& c : cases) content += std::string(c.field) + "\r\n";
    open_text(content);
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.field);
        std::int16_t n = 99;
        EXPECT_EQ(errors_during([&] { EXPECT_TRUE(rt_file_input_number(2, n)); }), Codes{});
        EXPECT_EQ(n, c.value);
    }
}

TEST_F(Files, NumbersOutsideSixteenBitsReportOverflowAndKeepTheValue) {
    // 32767.5 rounds to 32768, which is past the int16 range, as are 32768, -32769 and 1E10, so
    // the first four fields overflow.
    open_text("32768,32767.5,-32769,1E10,3");
    for (int i = 0; i < 4; ++i) {
        std::int16_t n = 77;
        EXPECT_EQ(errors_during([&] { EXPECT_FALSE(rt_file_input_number(2, n)); }), Codes{rt_err_overflow});
        // On overflow the call returns false and leaves n at its earlier 77.
        EXPECT_EQ(n, 77);
    }
    std::int16_t n = 0;
    EXPECT_TRUE(rt_file_input_number(2, n));  // the next field is read as usual
    EXPECT_EQ(n, 3);
}

TEST_F(Files, OutputWritesBytesUnchangedWithCrLfAndReadsBack) {
    const std::string list = "+1+2+" + std::string(195, ' ');
    auto save = [&](std::int16_t lives, std::int16_t fullscreen) {
        rt_open(folder / "veltor.dat", RtOpenMode::output, 1);
        // Passing false continues the line; the final print with true ends it with CR LF.
        rt_file_print(1, std::to_string(lives) + ",", false);
        rt_file_print(1, "\"" + list + "\",", false);
        rt_file_print(1, std::to_string(fullscreen), true);
        EXPECT_TRUE(rt_close(1));
    };
    EXPECT_EQ(errors_during([&] { save(12, 1); }), Codes{});
    // The first save is 210 bytes, because "12" and "1" are each one character longer, so the
    // shorter second save measures 208 only if the file was emptied on open.
    save(4, 0);  // saving again empties the file first
    const std::string bytes = folder.read("veltor.dat");
    // The list is 5 + 195 = 200 characters, so the file is 2 + 1 + 200 + 1 + 1 + 1 + 2 = 208
    // bytes.
    EXPECT_EQ(bytes.size(), 208u);
    EXPECT_EQ(bytes, "4,\"" + list + "\",0\r\n");

    rt_open(folder / "veltor.dat", RtOpenMode::input, 2);
    std::int16_t lives = 0;
    std::int16_t fullscreen = 9;
    std::string text;
    EXPECT_TRUE(rt_file_input_number(2, lives));
    EXPECT_TRUE(rt_file_input_string(2, text));
    EXPECT_TRUE(rt_file_input_number(2, fullscreen));
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(text, list);
    EXPECT_EQ(fullscreen, 0);
}

TEST_F(Files, BinaryReadsZerosPastTheEndAndCreatesAMissingFile) {
    std::string record(267, 'x');
    record[0] = 3;
    folder.write("table.dat", record);
    std::vector<char> table(26'967, 'z');
    EXPECT_EQ(errors_during([&] {
                  rt_open(folder / "table.dat", RtOpenMode::binary, 1);
                  // A 267-byte file read into 26967 bytes fills the first 267 and zeros the rest,
                  // and the short file raises no error.
                  rt_file_get(1, table.data(), table.size());
                  rt_close(1);
              }),
              Codes{});
    EXPECT_EQ(std::string(table.data(), 267), record);
    EXPECT_TRUE(std::all_of(table.begin() + 267, table.end(), [](char c) { return c == 0; }));

    // The position moves on with every read.
    folder.write("short.dat", "abcdef");
    std::array<char, 4> part{};
    rt_open(folder / "short.dat", RtOpenMode::binary, 1);
    rt_file_get(1, part.data(), 4);
    EXPECT_EQ(std::string(part.data(), 4), "abcd");
    rt_file_get(1, part.data(), 4);
    // The second read gets the last two bytes and zeros for the two bytes past the end.
    EXPECT_EQ(std::string(part.data(), 4), std::string("ef\0\0", 4));
    rt_close(1);

    EXPECT_EQ(rt_file_exists(folder / "missing.dat"), 0);
    std::fill(table.begin(), table.end(), 'z');
    EXPECT_EQ(errors_during([&] {
                  rt_open(folder / "missing.dat", RtOpenMode::binary, 1);
                  rt_file_get(1, table.data(), table.size());
                  rt_close(1);
              }),
              Codes{});
    // Opening a missing file in binary mode creates it empty, so exists now gives -1 and the read
    // yields only zeros.
    EXPECT_EQ(rt_file_exists(folder / "missing.dat"), -1);
    EXPECT_EQ(folder.read("missing.dat"), "");
    EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](char c) { return c == 0; }));
}

TEST_F(Files, AFailedOpenReportsAndLaterOperationsReportBadFileNumber) {
    std::array<char, 8> bytes{};
    bytes.fill('k');
    std::string field = "kept";
    std::int16_t n = 5;
    EXPECT_EQ(errors_during([&] { rt_open(folder / "nofolder/vizedo1.dat", RtOpenMode::binary, 1); }),
              Codes{rt_err_path_not_found});
    // File number 1 never opened, so the read reports 52 and leaves the buffer as it was.
    EXPECT_EQ(errors_during([&] { rt_file_get(1, bytes.data(), bytes.size()); }), Codes{rt_err_bad_file_name_or_number});
    EXPECT_EQ(bytes[0], 'k');
    // A missing file in an existing folder is 53; a missing folder is 76.
    EXPECT_EQ(errors_during([&] { rt_open(folder / "vizedo1.ani", RtOpenMode::input, 2); }),
              Codes{rt_err_file_not_found});
    EXPECT_EQ(errors_during([&] { rt_open(folder / "nofolder/vizedo1.ani", RtOpenMode::input, 2); }),
              Codes{rt_err_path_not_found});
    EXPECT_EQ(errors_during([&] { EXPECT_FALSE(rt_file_input_string(2, field)); }),
              Codes{rt_err_bad_file_name_or_number});
    EXPECT_EQ(errors_during([&] { EXPECT_FALSE(rt_file_input_number(2, n)); }), Codes{rt_err_bad_file_name_or_number});
    EXPECT_EQ(field, "kept");
    EXPECT_EQ(n, 5);
    EXPECT_EQ(errors_during([&] { rt_open(folder / "nofolder/veltor.dat", RtOpenMode::output, 1); }),
              Codes{rt_err_path_not_found});
    EXPECT_EQ(errors_during([&] { rt_file_print(1, "x", true); }), Codes{rt_err_bad_file_name_or_number});
    EXPECT_EQ(errors_during([&] { EXPECT_FALSE(rt_close(1)); }), Codes{});  // closing nothing is quiet
    // folder / "" names the folder itself, and opening a folder for input gives the path/file
    // access error.
    EXPECT_EQ(errors_during([&] { rt_open(std::string(folder / ""), RtOpenMode::input, 2); }),
              Codes{rt_err_path_file_access});  // a folder
}

TEST_F(Files, NumbersAndModesAreChecked) {
    folder.write("a.txt", "1");
    std::array<char, 2> bytes{};
    // Numbers 1 to 255 are accepted; 0 and 256 report 52.
    EXPECT_EQ(errors_during([&] { rt_open(folder / "a.txt", RtOpenMode::input, 0); }),
              Codes{rt_err_bad_file_name_or_number});
    EXPECT_EQ(errors_during([&] { rt_open(folder / "a.txt", RtOpenMode::input, 256); }),
              Codes{rt_err_bad_file_name_or_number});
    EXPECT_EQ(errors_during([&] { rt_open(folder / "a.txt", RtOpenMode::input, 255); }), Codes{});
    EXPECT_EQ(errors_during([&] { rt_open(folder / "a.txt", RtOpenMode::input, 255); }),
              Codes{rt_err_file_already_open});
    // 255 is open for input, so binary reads and prints report bad file mode, yet it stays open
    // and closes with true.
    EXPECT_EQ(errors_during([&] { rt_file_get(255, bytes.data(), bytes.size()); }), Codes{rt_err_bad_file_mode});
    EXPECT_EQ(errors_during([&] { rt_file_print(255, "x", false); }), Codes{rt_err_bad_file_mode});
    EXPECT_TRUE(rt_close(255));
}

// A file under a path whose parent is a regular file cannot be made, by
// root either.
TEST_F(Files, AFileThatCannotBeMadeIsReported) {
    folder.write("plain", "");
    EXPECT_EQ(errors_during([&] { rt_open(folder / "plain/veltor.dat", RtOpenMode::output, 1); }),
              Codes{rt_err_path_not_found});
    EXPECT_EQ(errors_during([&] { rt_open(folder / "plain/vizedo1.dat", RtOpenMode::binary, 1); }),
              Codes{rt_err_path_not_found});
    // Refusals of the system, which root does not meet in a test folder.
    EXPECT_EQ(file_open_error(EACCES, "veltor.dat", true), rt_err_permission_denied);
    EXPECT_EQ(file_open_error(EROFS, "veltor.dat", true), rt_err_permission_denied);
}

// Each report names its file on stderr; a number that is not open says
// what became of it.
TEST_F(Files, ReportsNameTheirFileOnStderr) {
    const std::string missing = folder / "nofolder/vizedo1.ani";
    const std::string present = folder / "a.txt";
    folder.write("a.txt", "1");
    std::string field;
    testing::internal::CaptureStderr();
    rt_open(missing, RtOpenMode::input, 2);
    rt_file_input_string(2, field);
    rt_open(present, RtOpenMode::input, 3);
    rt_file_input_string(3, field);
    rt_file_input_string(3, field);  // past the end
    rt_close(3);
    rt_file_input_string(3, field);
    rt_file_input_string(9, field);
    rt_open(present, RtOpenMode::input, 300);
    const std::string err = testing::internal::GetCapturedStderr();

    // Each report line says what became of the number: it failed to open, was closed, or was never
    // opened. An open with a number past 255 names both the file and the number.
    const std::string lines[] = {
        "Unhandled Error #76: \"" + missing + "\"\n",
        "Unhandled Error #52: file number 2, which did not open \"" + missing + "\"\n",
        "Unhandled Error #62: \"" + present + "\" (file number 3)\n",
        "Unhandled Error #52: file number 3, which closed \"" + present + "\"\n",
        "Unhandled Error #52: file number 9, never opened\n",
        "Unhandled Error #52: \"" + present + "\" as file number 300\n",
    };
    for (const std::string& line : lines) EXPECT_NE(err.find(line), std::string::npos) << line << "in:\n" << err;
}

TEST_F(Files, ExistsRenameAndRemove) {
    folder.write("new.tmp", "new");
    folder.write("veltor.dat", "old");
    std::filesystem::create_directories(folder / "sub");
    // Exists gives -1 for a regular file and 0 for a folder or a missing name.
    EXPECT_EQ(rt_file_exists(folder / "new.tmp"), -1);
    EXPECT_EQ(rt_file_exists(folder / "sub"), 0);
    EXPECT_EQ(rt_file_exists(folder / "none"), 0);

    // Renaming onto an existing name replaces its contents.
    EXPECT_TRUE(rt_file_rename(folder / "new.tmp", folder / "veltor.dat"));
    EXPECT_EQ(folder.read("veltor.dat"), "new");
    EXPECT_EQ(rt_file_exists(folder / "new.tmp"), 0);
    // The source is gone after the first rename, so a second rename reports 53 and leaves the
    // target untouched.
    EXPECT_EQ(errors_during([&] { EXPECT_FALSE(rt_file_rename(folder / "new.tmp", folder / "veltor.dat")); }),
              Codes{rt_err_file_not_found});
    EXPECT_EQ(folder.read("veltor.dat"), "new");

    EXPECT_TRUE(rt_file_remove(folder / "veltor.dat"));
    // Removing the same name again finds nothing and returns false.
    EXPECT_FALSE(rt_file_remove(folder / "veltor.dat"));
}

// The leftovers are looked for in the target's own folder, for its name
// only. No process has number 0 or a number past pid_t; leading zeros name
// the same number. A leftover that cannot be removed (here a folder
// holding a file) stays without a report.
TEST_F(Files, DeadTempsAreRemovedInTheFolderOfTheTarget) {
    // ended_process supplies the number of a process that has ended. still_ended later checks that
    // the number was not handed out again, and the test is skipped if it was.
    const pid_t ended = ended_process();
    ASSERT_GT(ended, 0);
    const std::string dead = std::to_string(ended);
    const std::string own = std::to_string(::getpid());
    std::filesystem::create_directories(folder / "game");
    const std::string leftovers[] = {"veltor.dat." + dead + ".new", "veltor.dat.0.new",
                                     "veltor.dat.99999999999999999999.new", "veltor.dat." + own + ".new"};
    for (const std::string& name : leftovers) {
        folder.write("game/" + name, "x");
    }
    folder.write("veltor.dat." + dead + ".new", "another folder");
    folder.write("game/other.dat." + dead + ".new", "another target");
    // The zero-padded dead number names the same process, but this leftover is a folder holding a
    // file, so it cannot be removed and stays.
    std::filesystem::create_directories(folder / ("game/veltor.dat.00" + dead + ".new/inside"));

    EXPECT_EQ(errors_during([&] { rt_file_remove_dead_temps(folder / "game/veltor.dat"); }), Codes{});

    if (!still_ended(ended)) GTEST_SKIP() << "process number " << dead << " was given out again";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "game")) {
        names.insert(entry.path().filename().string());
    }
    // The survivors are the live process's leftover, the other target's leftover and the
    // undeletable folder; the copy in the parent folder is untouched too.
    EXPECT_EQ(names, (std::set<std::string>{"veltor.dat." + own + ".new", "other.dat." + dead + ".new",
                                            "veltor.dat.00" + dead + ".new"}));
    EXPECT_EQ(folder.read("veltor.dat." + dead + ".new"), "another folder");
}

}  // namespace
