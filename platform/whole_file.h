#pragma once
// Inside the platform: reads a whole regular file into memory for the
// decoders (pictures, sounds, fonts), refusing anything larger than a limit.
#include <cstdint>
#include <string>
#include <vector>

#include "big_pages.h"

// True with the file's bytes; false with a short reason in `why` when the
// file cannot be opened, is not a regular file, is larger than `max_bytes`
// or cannot be read whole.
bool read_whole_file(const std::string& path, std::int64_t max_bytes, BigVector<unsigned char>& bytes,
                     std::string& why);
