// The headless backend's test seams: random draws played back from a
// script, and sound calls recorded and, for made-up sounds, answered.
#include <charconv>
#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "headless.h"
#include "rnd_hook.h"
#include "sound_hook.h"

namespace {

constexpr std::int32_t first_fake_handle = 1001;

// The random script and the sound seams share one value, so headless_seams_reset clears both in
// one step.
struct SeamState {
    bool scripted = false;
    std::deque<float> rnd_values;
    std::int64_t draws = 0;
    std::int64_t unexpected = 0;

    std::vector<HeadlessSoundCall> sound_calls;
    std::map<std::int32_t, bool> playing;  // scripted answers
    std::set<std::int32_t> fakes;
    bool fake_files = false;
    std::int32_t next_fake = first_fake_handle;
};

SeamState seams;

// Installed as rnd_hook; false lets the seeded generator answer. Every draw is counted. Once any
// script has been given, a draw that finds the queue empty also counts as unexpected.
bool scripted_draw(float& value) {
    ++seams.draws;
    if (!seams.scripted) return false;
    if (seams.rnd_values.empty()) {
        ++seams.unexpected;
        return false;
    }
    value = seams.rnd_values.front();
    seams.rnd_values.pop_front();
    return true;
}

bool is_fake(std::int32_t handle) { return seams.fakes.count(handle) != 0; }

// A made-up sound keeps its playing state here; a real one forgets the
// scripted answer once the game acts on it.
void note_playing(std::int32_t handle, bool playing) {
    if (is_fake(handle)) seams.playing[handle] = playing;
    else seams.playing.erase(handle);
}

// True answers the call here (made-up sounds and scripted questions); false lets it go on to the
// real sound code.
bool take_sound_call(SoundCall& call) {
    switch (call.op) {
    case SoundOp::open:
        if (!seams.fake_files) return false;
        // Handles count up from 1001 and are never reused, even after a close.
        call.handle = seams.next_fake++;
        seams.fakes.insert(call.handle);
        return true;
    case SoundOp::playing: {
        auto found = seams.playing.find(call.handle);
        if (found != seams.playing.end()) {
            // A scripted answer is given as -1 for playing and 0 for not, for real and made-up
            // handles alike.
            call.answer = found->second ? -1 : 0;
            return true;
        }
        // With no stored answer a made-up sound is answered 0 here; a real one goes on to the real
        // code.
        call.answer = 0;
        return is_fake(call.handle);
    }
    case SoundOp::play:
    case SoundOp::loop:
        // Play and loop both mark a made-up sound as playing. For a real sound they drop any
        // scripted answer.
        note_playing(call.handle, true);
        return is_fake(call.handle);
    case SoundOp::stop:
        note_playing(call.handle, false);
        return is_fake(call.handle);
    case SoundOp::close: {
        // Close always forgets a scripted answer, and it is answered here only when the handle was
        // made up.
        seams.playing.erase(call.handle);
        return seams.fakes.erase(call.handle) != 0;
    }
    case SoundOp::balance:
        return is_fake(call.handle);
    }
    return false;
}

void record_sound_call(const SoundCall& call) {
    // "Playing" questions are left out of the record; every other call is kept with all its
    // fields.
    if (call.op == SoundOp::playing) return;
    seams.sound_calls.push_back({call.op, call.handle, std::string(call.file), std::string(call.capabilities),
                                 call.x, call.y, call.z});
}

constexpr SoundHook recording_hook{take_sound_call, record_sound_call};

// to_chars with no format gives the shortest text that reads back as the same float, so -0.5 gives
// "-0.5" and 0 gives "0".
std::string shortest(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return std::string(buf, end);
}

const char* op_name(SoundOp op) {
    switch (op) {
    case SoundOp::open: return "open";
    case SoundOp::play: return "play";
    case SoundOp::loop: return "loop";
    case SoundOp::stop: return "stop";
    case SoundOp::playing: return "playing";
    case SoundOp::balance: return "balance";
    case SoundOp::close: return "close";
    }
    return "?";
}

std::string call_text(const HeadlessSoundCall& c) {
    const std::string handle = std::to_string(c.handle);
    std::string text = op_name(c.op);
    const auto word = [&text](const std::string& w) { text.append(" ").append(w); };
    if (c.op == SoundOp::open) {
        for (const std::string& w : {c.file, c.capabilities, std::string("="), handle}) word(w);
        return text;
    }
    word(handle);
    if (c.op == SoundOp::balance) {
        for (float v : {c.x, c.y, c.z}) word(shortest(v));
    }
    return text;
}

}  // namespace

void headless_seams_reset() {
    seams = SeamState{};
    // Both hooks are installed again on each reset, so draws and sound calls go through these
    // seams from then on.
    rnd_hook = scripted_draw;
    sound_hook = &recording_hook;
}

// Values are appended, so several calls queue up in order. Scripting stays on after the queue runs
// out, until the next reset.
void headless_script_rnd(const std::vector<float>& values) {
    seams.scripted = true;
    seams.rnd_values.insert(seams.rnd_values.end(), values.begin(), values.end());
}

std::int64_t headless_rnd_draws() { return seams.draws; }
std::int64_t headless_rnd_unexpected() { return seams.unexpected; }
std::size_t headless_rnd_left() { return seams.rnd_values.size(); }

const std::vector<HeadlessSoundCall>& headless_sound_calls() { return seams.sound_calls; }

std::vector<std::string> headless_sound_log() {
    std::vector<std::string> log;
    for (const HeadlessSoundCall& c : seams.sound_calls) log.push_back(call_text(c));
    return log;
}

void headless_sound_clear_calls() { seams.sound_calls.clear(); }

void headless_sound_set_playing(std::int32_t handle, bool playing) { seams.playing[handle] = playing; }

// Only opens made after this call get made-up handles. Turning it off leaves the handles already
// given out made-up.
void headless_sound_fake_files(bool on) { seams.fake_files = on; }
