#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "headless.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t ten_o_clock_ms = 36'000'000;

void remove_folder() {
    std::error_code ignored;
    fs::remove_all(fuzz_folder(), ignored);
}

}  // namespace

void fuzz_reset() { headless_reset(ten_o_clock_ms); }

// Under /dev/shm when there is one: files written for every input should
// not wear a disk. The name is never destroyed: the folder's removal at
// exit runs after the destructors of statics.
const std::string& fuzz_folder() {
    static const std::string& folder = *new std::string([] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path path = base / ("dezuzirar_fuzz_" + std::to_string(::getpid()));
        fs::remove_all(path, ec);
        fs::create_directories(path, ec);
        if (ec) {
            std::fprintf(stderr, "fuzz: cannot make %s: %s\n", path.c_str(), ec.message().c_str());
            std::abort();
        }
        std::atexit(remove_folder);
        return path.string();
    }());
    return folder;
}

void fuzz_enter_folder() {
    static const bool entered = [] {
        std::error_code ec;
        fs::current_path(fuzz_folder(), ec);
        return !ec;
    }();
    if (!entered) std::abort();
}

std::string fuzz_write_file(std::string_view name, const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_folder() + "/" + std::string(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) std::abort();
    return path;
}
