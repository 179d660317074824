// The file numbers: open, close and the table behind them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "file_table.h"

namespace {

// Indexed by the file number itself; every lookup checks the number against rt_file_first and
// rt_file_last first.
std::array<OpenFile, rt_file_last + 1> files;

bool valid_number(std::int32_t file) { return file >= rt_file_first && file <= rt_file_last; }

bool is_folder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads the whole file behind `fd`; false with errno set on failure.
bool read_whole(int fd, std::vector<char>& text) {
    // st_size only sizes the reservation, and a negative size counts as zero. Reading goes on
    // until read returns 0, so a file whose reported size is wrong is still read whole.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    // A folder can be opened read-only, so it is refused here with EISDIR; file_open_error maps
    // that to a path/file access error.
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return false;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is left as read set it. The caller throws away whatever text was read before
            // the failure.
            return false;
        }
        text.insert(text.end(), chunk, chunk + n);
    }
}

int open_fd(const std::string& path, RtOpenMode mode) {
    switch (mode) {
        case RtOpenMode::binary: {
            // Binary files are created when missing. The read-only retry happens only if the name
            // exists, so a missing file in a read-only folder still fails with the original errno.
            int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            // Data shipped read-only still opens, for reading.
            if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && ::access(path.c_str(), F_OK) == 0)
                fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            return fd;
        }
        case RtOpenMode::input:
            return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        case RtOpenMode::output:
            return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    // Reached only for a value outside the three modes; rt_open already turns those away through
    // valid_mode.
    errno = EINVAL;
    return -1;
}

bool valid_mode(RtOpenMode mode) {
    return mode == RtOpenMode::binary || mode == RtOpenMode::input || mode == RtOpenMode::output;
}

}  // namespace

// creating says whether the failed open could have made the file. For example, ENOENT on
// "data/a.txt" opened for input gives file not found when "data" is a folder, and path not found
// when it is not.
int file_open_error(int err, std::string_view name, bool creating) {
    switch (err) {
        case ENOENT:
            // Opening for input tells a missing file from a missing folder;
            // a create can only fail so when the folder is missing.
            if (!creating && is_folder(parent_folder(name))) return rt_err_file_not_found;
            return rt_err_path_not_found;
        case ENOTDIR:
            return rt_err_path_not_found;
        case EACCES:
        case EPERM:
        case EROFS:
            return rt_err_permission_denied;
        default:
            return rt_err_path_file_access;
    }
}

// ENOSPC and EDQUOT count as a full disk; every other errno counts as a device I/O error.
int file_write_error(int err) { return err == ENOSPC || err == EDQUOT ? rt_err_disk_full : rt_err_device_io; }

std::string quoted_name(std::string_view name) {
    std::string quoted(1, '"');
    quoted.append(name).push_back('"');
    return quoted;
}

// A name that did not open, with the folder it was looked for in when the
// name is relative to the working directory.
std::string opened_subject(std::string_view name) {
    // If the working directory cannot be found, the subject falls back to the quoted name alone.
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::current_path(failed);
    if (name.starts_with('/') || failed) return quoted_name(name);
    return quoted_name(name) + " in " + folder.string();
}

// The checks run in this order because a slot keeps its name after it closes or fails to open. For
// example, a closed file 3 that held "a.txt" reads: file number 3, which closed "a.txt".
std::string file_subject(std::int32_t file) {
    const std::string number = "file number " + std::to_string(file);
    if (!valid_number(file)) return number;
    const OpenFile& f = files[static_cast<std::size_t>(file)];
    if (f.open) return quoted_name(f.name) + " (" + number + ")";
    if (f.open_failed) return number + ", which did not open " + quoted_name(f.name);
    if (!f.name.empty()) return number + ", which closed " + quoted_name(f.name);
    return number + ", never opened";
}

OpenFile* file_checked(std::int32_t file, RtOpenMode mode, rt_where where) {
    // A bad or unopened number is reported before any mode mismatch, so a closed file never
    // reports a bad mode.
    if (!valid_number(file) || !files[static_cast<std::size_t>(file)].open) {
        rt_error_naming(rt_err_bad_file_name_or_number, file_subject(file), where);
        return nullptr;
    }
    OpenFile& f = files[static_cast<std::size_t>(file)];
    if (f.mode != mode) {
        rt_error_naming(rt_err_bad_file_mode, file_subject(file), where);
        return nullptr;
    }
    return &f;
}

namespace {

// The record of a number about to open `name`, emptied and marked as not
// opened yet; nullptr (reported) when the number is bad or already open.
OpenFile* number_to_open(std::string_view name, std::int32_t file, bool mode_valid, rt_where where) {
    if (!valid_number(file) || !mode_valid) {
        rt_error_naming(rt_err_bad_file_name_or_number, quoted_name(name) + " as " + file_subject(file), where);
        return nullptr;
    }
    OpenFile& f = files[static_cast<std::size_t>(file)];
    if (f.open) {
        rt_error_naming(rt_err_file_already_open, quoted_name(name) + " as " + file_subject(file), where);
        return nullptr;
    }
    // The slot is wiped and marked failed before the open is tried. If the open then fails,
    // file_subject says the number did not open this name.
    f = OpenFile{};
    f.name = std::string(name);
    f.open_failed = true;
    return &f;
}

// A name left by an earlier process of the same number, stopped in the
// middle of a save, is free to take: no running process can own it.
int create_exclusive(const std::string& path) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0644);
    // O_EXCL makes the descriptor belong to a new file. After EEXIST, the stale file is unlinked
    // and the open is tried exactly once more.
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0644);
    return fd;
}

}  // namespace

bool rt_open_temp(std::string_view target, std::int32_t file, std::string& temp_name, rt_where where) {
    temp_name = rt_file_temp_name(target);
    OpenFile* f = number_to_open(temp_name, file, true, where);
    if (f == nullptr) return false;
    const int fd = create_exclusive(temp_name);
    if (fd < 0) {
        const int err = errno;
        // The error names the target rather than the temporary name.
        rt_error_naming(file_open_error(err, target, true), opened_subject(target), where);
        return false;
    }
    f->mode = RtOpenMode::output;
    f->fd = fd;
    f->open_failed = false;
    f->open = true;
    return true;
}

bool rt_open(std::string_view name, RtOpenMode mode, std::int32_t file, rt_where where) {
    OpenFile* opening = number_to_open(name, file, valid_mode(mode), where);
    if (opening == nullptr) return false;
    OpenFile& f = *opening;
    const std::string path(name);
    const int fd = open_fd(path, mode);
    if (fd < 0) {
        const int err = errno;
        rt_error_naming(file_open_error(err, name, mode != RtOpenMode::input), opened_subject(name), where);
        return false;
    }
    f.mode = mode;
    if (mode == RtOpenMode::input) {
        const bool ok = read_whole(fd, f.text);
        // errno is saved before close, which may change it. An input file is read completely and
        // its descriptor closed at once, so it holds no descriptor while open.
        const int err = errno;
        ::close(fd);
        if (!ok) {
            f.text = {};
            rt_error_naming(file_open_error(err, name, false), opened_subject(name), where);
            return false;
        }
        // Byte 26 marks the end of a text file.
        f.end = f.text.size();
        for (std::size_t i = 0; i < f.text.size(); ++i) {
            if (f.text[i] == 26) {
                f.end = i;
                break;
            }
        }
    } else {
        f.fd = fd;
    }
    f.open_failed = false;
    f.open = true;
    return true;
}

bool rt_close(std::int32_t file, rt_where where) {
    if (!valid_number(file)) return false;
    OpenFile& f = files[static_cast<std::size_t>(file)];
    if (!f.open) return false;
    // After a failed write, close returns false but reports nothing more. Only the first fsync or
    // close failure is reported.
    bool ok = !f.write_failed;
    if (f.fd >= 0) {
        // An fsync that fails with EINVAL, meaning the descriptor cannot be synced, does not count
        // as a failure.
        if (f.mode == RtOpenMode::output && ::fsync(f.fd) != 0 && errno != EINVAL) {
            const int err = errno;
            if (ok) rt_error_naming(file_write_error(err), file_subject(file), where);
            ok = false;
        }
        if (::close(f.fd) != 0 && f.mode == RtOpenMode::output) {
            const int err = errno;
            if (ok) rt_error_naming(file_write_error(err), file_subject(file), where);
            ok = false;
        }
    }
    // The name is kept in the wiped slot so file_subject can later say which file the number
    // closed.
    std::string name = std::move(f.name);
    f = OpenFile{};
    f.name = std::move(name);
    return ok;
}

void rt_close_all() {
    // Descriptors are closed with no sync and no report, and names are dropped as well, so these
    // numbers later read as never opened.
    for (OpenFile& f : files) {
        if (f.fd >= 0) ::close(f.fd);
        f = OpenFile{};
    }
}
