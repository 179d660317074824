// Text output: bytes as given, CR LF line ends on every system.
#include <unistd.h>

#include <cerrno>

#include "file_table.h"

namespace {

// Loops because write may take fewer bytes than asked, and retries when a signal interrupts it.
// Any other failure stores errno in err and returns false, leaving the bytes already written in
// the file.
bool write_all(int fd, const char* bytes, std::size_t size, int& err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void rt_file_print(std::int32_t file, std::string_view text, bool line_end, rt_where where) {
    OpenFile* f = file_checked(file, RtOpenMode::output, where);
    if (f == nullptr) return;
    int err = 0;
    bool ok = write_all(f->fd, text.data(), text.size(), err);
    // The line end is written only after all of the text went out.
    if (ok && line_end) ok = write_all(f->fd, "\r\n", 2, err);
    if (!ok) {
        // The flag makes the later rt_close return false without reporting a second error.
        f->write_failed = true;
        rt_error_naming(file_write_error(err), file_subject(file), where);
    }
}
