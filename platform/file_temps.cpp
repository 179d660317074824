// The names of the files a save writes first, and the ones left behind by
// processes that died before their rename.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "file_table.h"

namespace {

constexpr std::string_view temp_end = ".new";

// The process number in `name` when it is exactly `base`.<digits>.new.
std::optional<std::string_view> temp_number(std::string_view name, std::string_view base) {
    if (!name.starts_with(base) || !name.ends_with(temp_end)) return std::nullopt;
    name.remove_prefix(base.size());
    name.remove_suffix(temp_end.size());
    if (!name.starts_with('.')) return std::nullopt;
    name.remove_prefix(1);
    if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return name;
}

// No process has number 0 or one beyond pid_t (and kill() must not be
// asked about them: 0 means this process's group). EPERM is a process of
// another user; any other failure leaves the file alone too.
bool process_runs(std::string_view number) {
    pid_t pid = 0;
    const auto [end, failed] = std::from_chars(number.data(), number.data() + number.size(), pid);
    if (failed != std::errc() || end != number.data() + number.size() || pid <= 0) return false;
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string rt_file_temp_name(std::string_view target) {
    return std::string(target) + "." + std::to_string(::getpid()) + std::string(temp_end);
}

void rt_file_remove_dead_temps(std::string_view target) {
    const std::string folder = parent_folder(target);
    const std::size_t slash = target.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? target : target.substr(slash + 1);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        const auto number = temp_number(entry->d_name, base);
        if (number && !process_runs(*number)) ::unlink((folder + "/" + entry->d_name).c_str());
    }
    ::closedir(listing);
}
