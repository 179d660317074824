#pragma once
// A descriptor of a block of image memory handed out by the platform. The
// game never takes one; the descriptors exist only so the records that carry
// them keep their fields, and so shutdown can release any that were set.
#include <cstdint>

struct MemBlock {
    void* data = nullptr;  // nullptr: no block taken
    std::int64_t size = 0;
};

// Releases the descriptor; the memory it views stays with its owner.
void free_mem_block(MemBlock& block);
