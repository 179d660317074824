// Byte access: reads at the current position, zeros past the end.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_table.h"

void rt_file_get(std::int32_t file, void* dest, std::size_t size, rt_where where) {
    OpenFile* f = file_checked(file, RtOpenMode::binary, where);
    if (f == nullptr) return;
    auto* out = static_cast<char*>(dest);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(f->fd, out + got, size - got, static_cast<off_t>(f->position) + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the end of the file, or nothing more to be had
        got += static_cast<std::size_t>(n);
    }
    std::memset(out + got, 0, size - got);
    f->position += static_cast<std::int64_t>(size);
}
