/*
 * Reads a regular file whole with one fread, taking its size from fstat on the open handle.
 * Non-regular files and files above the limit are refused.
 */
#include "whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool read_whole_file(const std::string& path, std::int64_t max_bytes, BigVector<unsigned char>& bytes,
                     std::string& why) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) {
        why = "not a file";
    } else if (info.st_size > max_bytes) {
        why = "file too large";
        ok = false;
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        // A short read fails as a read error, and the vector keeps the size fstat gave.
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (!ok) why = "read error";
    }
    std::fclose(f);
    return ok;
}
