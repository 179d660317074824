// The OpenAL Soft device and context, or the silent output.
#include <AL/al.h>
#include <AL/alc.h>

#include "rt_log.h"
#include "sound_output.h"

namespace {

// ALC_EXT_disconnect
constexpr ALCenum alc_connected = 0x313;

// Read and changed only by callers holding the sound lock; none until the first start.
RtSoundOutput current = RtSoundOutput::none;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::int32_t rate = 0;
bool can_tell_lost = false;

bool open_openal() {
    // Routed first, so ALSA's messages while the device opens already reach the log.
    rt_sound_route_library_messages();
    device = alcOpenDevice(nullptr);
    if (device == nullptr) return false;
    context = alcCreateContext(device, nullptr);
    // On failure everything half-made is torn down and the pointers left null.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        return false;
    }
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    // 44100 when the device reports no frequency.
    rate = frequency > 0 ? frequency : 44100;
    // Without this extension a lost device is never noticed.
    can_tell_lost = alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
    return true;
}

}  // namespace

RtSoundOutput sound_output_start(bool silent_only) {
    // Once chosen, the output stays until sound_output_stop.
    if (current != RtSoundOutput::none) return current;
    if (!silent_only && open_openal()) {
        current = RtSoundOutput::openal;
    } else {
        current = RtSoundOutput::silent;
        // The notice appears only when OpenAL was tried and failed.
        if (!silent_only) {
            rt_log_notice(rt_log_verbose() ? "no sound device, the game plays without sound"
                                           : "no sound device, the game plays without sound (DEZUZI_VERBOSE=1 "
                                             "shows the sound libraries' messages)");
        }
    }
    return current;
}

RtSoundOutput sound_output_current() { return current; }

std::int32_t sound_output_rate() { return current == RtSoundOutput::openal ? rate : 0; }

bool sound_output_check_lost() {
    if (current != RtSoundOutput::openal || !can_tell_lost) return false;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device, alc_connected, 1, &connected);
    if (connected != ALC_FALSE) return false;
    rt_log_notice("the sound device was lost, the game goes on without sound");
    // The device and context stay open until sound_output_stop; because current is now silent,
    // later calls return false.
    current = RtSoundOutput::silent;
    return true;
}

// The context is made non-current before it is destroyed; everything returns to none, so the next
// start chooses again.
void sound_output_stop() {
    if (context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    rate = 0;
    can_tell_lost = false;
    current = RtSoundOutput::none;
}
