// Sounds decoded and resampled on worker threads ahead of rt_sound_open.
// The slot, the source and any report of a failure come on the game thread
// when the sound is opened, as without the hint.
//
// The rate the samples are resampled to is known only once the first open
// has chosen the output (opening a device takes a while): the workers
// decode meanwhile and wait for the rate before they resample.
#include <condition_variable>
#include <mutex>
#include <optional>

#include "file_preloader.h"
#include "rt_sound.h"
#include "sound_preload.h"

namespace {

// The output rate, given once by the first open; or word that it will not
// come, for workers to end.
class RateGate {
public:
    void give(std::int32_t rate) {
        std::lock_guard hold(lock_);
        if (!rate_) rate_ = rate;
        changed_.notify_all();
    }
    void cancel() {
        std::lock_guard hold(lock_);
        cancelled_ = true;
        changed_.notify_all();
    }
    void reset() {
        std::lock_guard hold(lock_);
        rate_.reset();
        cancelled_ = false;
    }
    // The rate, or nothing once cancelled.
    std::optional<std::int32_t> wait() {
        std::unique_lock hold(lock_);
        changed_.wait(hold, [&] { return rate_ || cancelled_; });
        return cancelled_ ? std::nullopt : rate_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::int32_t> rate_;
    bool cancelled_ = false;
};

struct PreparedSound {
    SoundPcm pcm;
    std::int32_t rate;  // the output rate it was made for
};

struct SoundPreload {
    RateGate gate;
    FilePreloader<PreparedSound> preloader;
    // Workers waiting for the rate are let go before they are joined.
    ~SoundPreload() { gate.cancel(); }
};

SoundPreload preload;

std::optional<PreparedSound> decode(const std::string& file) {
    PreparedSound out;
    std::string why;
    if (!sound_read_ogg(file, out.pcm, why)) return std::nullopt;
    const std::optional<std::int32_t> rate = preload.gate.wait();
    if (!rate || (*rate != 0 && !sound_resample(out.pcm, *rate, why))) return std::nullopt;
    out.rate = *rate;
    return out;
}

}  // namespace

void rt_preload_sounds(std::vector<std::string> files) {
    sound_preload_clear();
    preload.preloader.start(std::move(files), decode);
}

bool sound_preload_take(std::string_view file, std::int32_t rate, SoundPcm& pcm) {
    preload.gate.give(rate);
    std::optional<PreparedSound> prepared = preload.preloader.take(file);
    // A sound made for another rate (the device was lost since) is opened
    // the plain way.
    if (!prepared || prepared->rate != rate) return false;
    pcm = std::move(prepared->pcm);
    return true;
}

void sound_preload_clear() {
    preload.gate.cancel();
    preload.preloader.clear();
    preload.gate.reset();
}

std::size_t sound_preload_held() { return preload.preloader.held(); }

bool sound_preload_pending() { return preload.preloader.pending(); }
