#pragma once
// Inside the platform: memory for the large buffers (pictures, frames, whole
// files). A buffer of at least 15/16 of 2 MiB is mapped on its own, starting
// on a 2 MiB boundary, and its whole 2 MiB blocks are offered to the kernel
// as large pages: writing it the first time then costs a page fault per
// 2 MiB instead of one per 4 KiB (a picture of the screen's size is one large
// page). Only a last block filled to 15/16 is taken whole, so a buffer
// wastes less than 1/16 of a large page. Smaller buffers come from the heap,
// and so does every buffer in a build with the address or thread sanitizer,
// so that they watch each one.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <vector>

// Whether a buffer of this many bytes is mapped on its own.
bool big_pages_for(std::size_t bytes);
// Maps a buffer of this many bytes (zeroed); nullptr when the system refuses.
void* big_pages_map(std::size_t bytes);
// Gives back a buffer big_pages_map made with the same size.
void big_pages_unmap(void* memory, std::size_t bytes);

template <class T>
struct BigPageAllocator {
    using value_type = T;

    BigPageAllocator() noexcept = default;
    template <class U>
    BigPageAllocator(const BigPageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        if (!big_pages_for(n * sizeof(T))) return std::allocator<T>{}.allocate(n);
        void* memory = big_pages_map(n * sizeof(T));
        if (memory == nullptr) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t n) noexcept {
        if (big_pages_for(n * sizeof(T))) {
            big_pages_unmap(memory, n * sizeof(T));
        } else {
            std::allocator<T>{}.deallocate(memory, n);
        }
    }

    template <class U>
    bool operator==(const BigPageAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using BigVector = std::vector<T, BigPageAllocator<T>>;

// Pixels, 0xAARRGGBB, row after row.
using PixelBuffer = BigVector<std::uint32_t>;
