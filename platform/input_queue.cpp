/*
 * Keeps two bounded rings, one of scan codes and one of typed characters, behind a single mutex
 * shared by the thread that sees key events and the game thread. Each push or take holds the lock
 * only for the ring step. Taking a scan code also stores it, so an empty ring hands back the code
 * taken before.
 */
#include "input_queue.h"

#include <array>
#include <cstddef>
#include <mutex>

namespace {

constexpr std::size_t queue_size = 256;

// A fixed ring; the caller holds the lock.
template <class T>
struct Ring {
    std::array<T, queue_size> items{};
    std::size_t head = 0;
    std::size_t count = 0;

    void push(const T& item) {
        if (count == queue_size) return;
        // The slot wraps: with head 250 and count 10 the item goes to (250 + 10) % 256 = 4.
        items[(head + count) % queue_size] = item;
        ++count;
    }
    bool take(T& item) {
        if (count == 0) return false;
        item = items[head];
        head = (head + 1) % queue_size;
        --count;
        return true;
    }
};

struct Typed {
    char bytes[2];
    std::uint8_t length;
};

struct Queues {
    std::mutex lock;
    Ring<std::uint8_t> scans;
    Ring<Typed> typed;
    std::uint8_t last_scan = 0;  // game thread side, kept under the lock too
};

Queues queues;

}  // namespace

void input_queue_push_scan(std::uint8_t code) {
    std::lock_guard guard(queues.lock);
    queues.scans.push(code);
}

void input_queue_push_typed(std::string_view typed) {
    if (typed.empty()) return;
    Typed entry{{typed[0], typed.size() > 1 ? typed[1] : '\0'}, static_cast<std::uint8_t>(typed.size() > 1 ? 2 : 1)};
    std::lock_guard guard(queues.lock);
    queues.typed.push(entry);
}

std::uint8_t input_queue_take_scan() {
    std::lock_guard guard(queues.lock);
    // An empty ring leaves last_scan as it was, which is what makes the previous code come back.
    queues.scans.take(queues.last_scan);
    return queues.last_scan;
}

std::string input_queue_take_typed() {
    Typed entry{};
    {
        std::lock_guard guard(queues.lock);
        if (!queues.typed.take(entry)) return {};
    }
    return std::string(entry.bytes, entry.length);
}

void input_queue_reset() {
    std::lock_guard guard(queues.lock);
    queues.scans = {};
    queues.typed = {};
    queues.last_scan = 0;
}
