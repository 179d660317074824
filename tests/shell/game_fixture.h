#pragma once
// A started game on the headless backend, run in this process's copy of the
// stand-in data set that the data tool (TEST_DATA_TOOL, else this build's
// make_data) writes once.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

inline constexpr std::int64_t start_clock_ms = 36'000'000;  // 10:00

// The data folder of this run (empty, with a test failure, when it cannot
// be made).
const std::filesystem::path& stand_in_data_folder();

// A new copy of the stand-in data set of its own, in a temporary folder
// named after `name`, for runs that must start from untouched files; the
// caller removes it. Empty when it cannot be made.
std::filesystem::path fresh_stand_in_data(const std::string& name);

class StartedGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::filesystem::path previous_folder_;
};
