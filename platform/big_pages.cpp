#include "big_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

constexpr std::size_t large_page = std::size_t{2} << 20;
constexpr std::size_t small_page = 4096;
constexpr std::size_t nearly_full = large_page / 16 * 15;

std::size_t round_up(std::size_t n, std::size_t step) { return (n + step - 1) / step * step; }

// The length mapped for a buffer: its whole large pages, then the last
// block as a large page when nearly full, else in small pages.
std::size_t mapped_length(std::size_t bytes) {
    const std::size_t whole = bytes / large_page * large_page;
    const std::size_t rest = bytes - whole;
    return whole + (rest >= nearly_full ? large_page : round_up(rest, small_page));
}

}  // namespace

bool big_pages_for(std::size_t bytes) { return !sanitized && bytes >= nearly_full; }

void* big_pages_map(std::size_t bytes) {
    if (bytes > SIZE_MAX - 2 * large_page) return nullptr;
    const std::size_t length = mapped_length(bytes);
    // One large page more than needed, then trimmed at both ends so that
    // what is left starts on a boundary.
    void* raw = ::mmap(nullptr, length + large_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto raw_start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = round_up(raw_start, large_page);
    const std::size_t head = start - raw_start;
    if (head != 0) ::munmap(raw, head);
    if (head != large_page) ::munmap(reinterpret_cast<void*>(start + length), large_page - head);
    auto* memory = reinterpret_cast<void*>(start);
    // Only advice: without large pages the buffer works the same.
    const std::size_t large_part = length / large_page * large_page;
    if (large_part != 0) ::madvise(memory, large_part, MADV_HUGEPAGE);
    return memory;
}

void big_pages_unmap(void* memory, std::size_t bytes) {
    if (memory != nullptr) ::munmap(memory, mapped_length(bytes));
}
