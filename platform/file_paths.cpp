// Whole-file operations on names: existence, atomic replace, removal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "file_table.h"

std::int32_t rt_file_exists(std::string_view name) {
    const std::string path(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return S_ISDIR(info.st_mode) ? 0 : -1;
}

std::string parent_folder(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(name.substr(0, slash));
}

namespace {

// The new entry is only in the folder's own data until that reaches the
// disk. A folder that cannot be synced (some file systems refuse) keeps
// the rename anyway.
void sync_folder_of(const std::string& path) {
    const std::string folder = parent_folder(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool rt_file_rename(std::string_view from, std::string_view to, rt_where where) {
    const std::string source(from);
    const std::string target(to);
    // rename(2) swaps the directory entry in one step.
    if (std::rename(source.c_str(), target.c_str()) == 0) {
        sync_folder_of(target);
        return true;
    }
    const int err = errno;
    rt_error_naming(file_open_error(err, from, false), quoted_name(from) + " to " + quoted_name(to), where);
    return false;
}

bool rt_file_remove(std::string_view name) {
    const std::string path(name);
    return ::unlink(path.c_str()) == 0;
}
