/*
 * TempFolder builds a directory path from the process id, the test suite and the test name, clears
 * any leftover copy, creates it, and deletes the tree on destruction without throwing; files are
 * addressed with operator/ and written or read as raw bytes. errors_during clears the error-place
 * memory, notes the current box count, runs the action, and turns each new box title into the
 * number after its '#'.
 */
#pragma once
// A fresh folder for one test's files, removed afterwards; and the error
// numbers a statement reported, read from the headless error boxes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "headless.h"
#include "rt_error.h"

class TempFolder {
public:
    TempFolder() {
        // Must be constructed while a test runs, because the folder name comes from
        // current_test_info.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("dezuzirar_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name());
        // A folder of the same name left by an earlier run is removed first, so each test starts
        // empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Not copyable, so only one object ever removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Gives the full path string of a file in the folder, e.g. folder / "oto1.ogg".
    std::string operator/(std::string_view name) const { return (path_ / name).string(); }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void write(std::string_view name, const std::vector<unsigned char>& bytes) const {
        write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    std::string read(std::string_view name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

// The error numbers reported while `act` ran, each report counted (the
// once-per-place rule of the boxes is reset first).
template <class Act>
std::vector<int> errors_during(Act act) {
    rt_error_forget_places();
    const std::size_t before = headless_error_boxes().size();
    act();
    std::vector<int> codes;
    const auto& boxes = headless_error_boxes();
    for (std::size_t i = before; i < boxes.size(); ++i) {
        const std::string& title = boxes[i].title;
        const std::size_t hash = title.find('#');
        // A title without '#' is recorded as -1; otherwise the digits after it are parsed, so
        // "Unhandled Error #258" gives 258.
        codes.push_back(hash == std::string::npos ? -1 : std::stoi(title.substr(hash + 1)));
    }
    return codes;
}

using Codes = std::vector<int>;
