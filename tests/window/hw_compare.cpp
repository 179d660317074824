// Runs the capture program of `game` (software canvas and sheets) and of
// `game_hw` (hardware images drawn on OpenGL) in one stand-in data folder
// under the same X server, and checks that the two windows showed the same
// picture within a small tolerance.
//
//   hw_compare <make_data> <capture 32> <capture 33>     (under xvfb-run)
//
// Tolerance: the display side blends on the GPU, whose rounding may put a
// channel a step or two off where sprites are faded or edges soft; and it
// works out the edges and source positions of turned and scaled sprites in
// single precision, so a pixel exactly on a slanted edge or exactly halfway
// between two source pixels may go the other way (software's fixed-point
// steps go either way there too). So a pixel counts as apart only when a
// channel differs by more than 6, and a few such pixels, 0.05 % of the
// picture, are allowed, with a mean difference under a quarter step. A
// wrong order, a lost frame's drawing, a missing layer or a shifted copy
// changes thousands of pixels.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "x11_test_util.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using x11_test::read_text;

constexpr int width = 960, height = 540;
constexpr int close_channel = 6;          // counts as the same colour
constexpr double max_far_share = 0.0005;  // pixels further apart than that
constexpr double max_mean_difference = 0.25;
constexpr double min_lit_share = 0.3;     // the picture must show something

int fail(const std::string& what) {
    std::fprintf(stderr, "hw_compare: %s\n", what.c_str());
    return 1;
}

// Runs a capture program in `folder`; its stderr goes to `log`.
bool run_capture(const std::string& program, const fs::path& folder, const fs::path& log) {
    x11_test::Child capture = x11_test::start_child(program, folder, log);
    const bool ended = x11_test::wait_for_exit(capture, 120s);
    x11_test::stop_child(capture);
    return ended && capture.status == 0;
}

std::vector<unsigned char> read_ppm(const fs::path& path) {
    const std::string text = read_text(path);
    const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    const std::size_t size = static_cast<std::size_t>(width) * height * 3;
    if (text.size() != header.size() + size || text.compare(0, header.size(), header) != 0) return {};
    return std::vector<unsigned char>(text.begin() + static_cast<std::ptrdiff_t>(header.size()), text.end());
}

struct Difference {
    long far = 0;        // pixels with a channel apart by more than close_channel
    long lit = 0;        // pixels of the software picture that are not black
    double mean = 0.0;   // over every channel of every pixel
    int largest = 0;
};

Difference compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    Difference d;
    long total = 0;
    for (std::size_t p = 0; p < a.size(); p += 3) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int diff = std::abs(static_cast<int>(a[p + c]) - static_cast<int>(b[p + c]));
            total += diff;
            worst = std::max(worst, diff);
        }
        if (worst > close_channel) ++d.far;
        if (a[p] != 0 || a[p + 1] != 0 || a[p + 2] != 0) ++d.lit;
        d.largest = std::max(d.largest, worst);
    }
    d.mean = static_cast<double>(total) / static_cast<double>(a.size());
    return d;
}

int check(const fs::path& folder) {
    const fs::path data = folder / "data";
    const std::vector<unsigned char> software = read_ppm(data / "frame32.ppm");
    const std::vector<unsigned char> hardware = read_ppm(data / "frame33.ppm");
    if (software.empty() || hardware.empty()) return fail("a capture is missing or not a 960 x 540 picture");
    const std::string hw_log = read_text(folder / "log33.txt");
    if (hw_log.find("drawn in software") != std::string::npos) {
        return fail("game_hw did not draw on the display side:\n" + hw_log);
    }
    const Difference d = compare(software, hardware);
    const double pixels = static_cast<double>(width) * height;
    std::printf("hw_compare: %ld pixels lit, %ld pixels apart (largest channel difference %d), mean %.3f\n", d.lit,
                d.far, d.largest, d.mean);
    if (d.lit < min_lit_share * pixels) return fail("the software picture is mostly black");
    if (d.far > max_far_share * pixels || d.mean > max_mean_difference) {
        return fail("game and game_hw showed different pictures");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: hw_compare <make_data> <capture 32> <capture 33>");
    const fs::path folder = x11_test::make_temp_folder("hw_compare");
    if (folder.empty()) return fail("cannot make a temporary folder");
    int result = 0;
    if (!x11_test::make_data(argv[1], folder / "data")) {
        result = fail("make_data failed");
    } else if (!run_capture(fs::absolute(argv[2]).string(), folder / "data", folder / "log32.txt")) {
        result = fail("the game capture failed:\n" + read_text(folder / "log32.txt"));
    } else if (!run_capture(fs::absolute(argv[3]).string(), folder / "data", folder / "log33.txt")) {
        result = fail("the game_hw capture failed:\n" + read_text(folder / "log33.txt"));
    } else {
        result = check(folder);
    }
    if (result == 0) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    } else {
        std::fprintf(stderr, "hw_compare: pictures and logs kept in %s\n", folder.c_str());
    }
    return result;
}
