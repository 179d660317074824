#pragma once
// Inside the platform: decoding a list of files on worker threads ahead of
// the game thread, which then loads them one after the other in the order
// of the list (pictures and sounds at start-up).
//
// The contract:
// - start(files, decode) drops whatever an earlier start left and has a few
//   workers run `decode` on the files in list order. `decode` must touch no
//   shared state: it only reads its file and returns the result, or nullopt
//   when the file cannot be read or decoded (the game thread then loads it
//   the plain way, which reports the failure as always).
// - take(file) hands over the result for the next entry of that name at or
//   after the last one taken, waiting while it is being decoded (and
//   decoding later entries meanwhile). Entries passed over are dropped. An
//   entry no worker has started is not waited for: take gives nothing and
//   the game thread loads it itself. A name not in the rest of the list
//   gives nothing either.
// - Workers stay at most two entries each past the game thread, so no more
//   than that many results are ever held.
// - clear() (and the destructor) stops the workers, waits for them and frees
//   every result; taking the last entry does the same.
// All calls come from one thread (the game thread).
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// How many workers decode a list of `files` entries (see the .cpp).
std::size_t preload_worker_count(std::size_t files);

template <class Result>
class FilePreloader {
public:
    using Decode = std::function<std::optional<Result>(const std::string& file)>;

    FilePreloader() = default;
    FilePreloader(const FilePreloader&) = delete;
    FilePreloader& operator=(const FilePreloader&) = delete;
    ~FilePreloader() { clear(); }

    void start(std::vector<std::string> files, Decode decode) {
        clear();
        if (files.empty()) return;
        const std::size_t workers = preload_worker_count(files.size());
        entries_.resize(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) entries_[i].file = std::move(files[i]);
        decode_ = std::move(decode);
        // Two results a worker: one being taken while the next is decoded.
        ahead_ = 2 * workers;
        try {
            for (std::size_t w = 0; w < workers; ++w) workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // No more threads to be had: the game thread loads whatever
            // the workers there are do not reach.
        }
    }

    std::optional<Result> take(std::string_view file) {
        std::optional<Result> result;
        {
            std::unique_lock hold(lock_);
            std::size_t i = cursor_;
            while (i < entries_.size() && entries_[i].file != file) ++i;
            if (i == entries_.size()) return std::nullopt;
            for (std::size_t j = cursor_; j < i; ++j) entries_[j].result.reset();
            cursor_ = i;
            Entry& entry = entries_[i];
            if (next_ <= i) {
                // Not started: the game thread decodes it itself rather
                // than wait, and the workers go on after it.
                next_ = i + 1;
            } else {
                // Meanwhile the game thread decodes what no worker has
                // started yet, rather than sit idle.
                while (!entry.finished) {
                    if (can_start()) {
                        decode_next(hold);
                    } else {
                        done_.wait(hold);
                    }
                }
                result = std::move(entry.result);
                entry.result.reset();
            }
            cursor_ = i + 1;
        }
        room_.notify_all();
        if (cursor_ == entries_.size()) clear();
        return result;
    }

    void clear() {
        {
            std::lock_guard hold(lock_);
            stop_ = true;
        }
        room_.notify_all();
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
        entries_.clear();
        decode_ = nullptr;
        next_ = 0;
        cursor_ = 0;
        stop_ = false;
    }

    // Results decoded and not taken yet (tests).
    std::size_t held() {
        std::lock_guard hold(lock_);
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.result.has_value(); }));
    }
    // Whether a list or a worker is left (tests).
    bool pending() const { return !entries_.empty() || !workers_.empty(); }

private:
    struct Entry {
        std::string file;
        bool finished = false;
        std::optional<Result> result;
    };

    bool can_start() const { return next_ < entries_.size() && next_ < cursor_ + ahead_; }

    // Decodes the next entry without the lock held.
    void decode_next(std::unique_lock<std::mutex>& hold) {
        const std::size_t i = next_++;
        hold.unlock();
        std::optional<Result> result;
        try {
            result = decode_(entries_[i].file);
        } catch (...) {
            // Out of memory, most likely: the game thread tries again
            // the plain way, where such a failure shows as it always has.
            result.reset();
        }
        hold.lock();
        // An entry the game thread has passed meanwhile is not kept.
        if (i >= cursor_) entries_[i].result = std::move(result);
        entries_[i].finished = true;
        done_.notify_all();
    }

    void work() {
        std::unique_lock hold(lock_);
        for (;;) {
            room_.wait(hold, [&] { return stop_ || next_ >= entries_.size() || can_start(); });
            if (stop_ || next_ >= entries_.size()) return;
            decode_next(hold);
        }
    }

    std::mutex lock_;
    std::condition_variable room_;  // the game thread moved on, or stop
    std::condition_variable done_;  // a worker finished an entry
    std::vector<Entry> entries_;    // not resized while workers run
    Decode decode_;
    std::vector<std::thread> workers_;
    std::size_t next_ = 0;    // the next entry a worker starts
    std::size_t cursor_ = 0;  // entries before it are taken or passed over
    std::size_t ahead_ = 0;
    bool stop_ = false;
};
