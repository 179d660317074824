#include "file_preloader.h"

// The cores but one, for the game thread goes on meanwhile; and at most
// three. Each worker decodes into a malloc arena of its own and keeps what
// its decoding freed there, about one picture's buffers, for good: more
// workers would cost the game more memory than the time they save it.
std::size_t preload_worker_count(std::size_t files) {
    const std::size_t cores = std::max<std::size_t>(2, std::thread::hardware_concurrency());
    return std::min({files, cores - 1, std::size_t{3}});
}
