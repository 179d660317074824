// Ogg Vorbis decoding, then resampling to an output rate (the device's usual
// 48 kHz, or 8 kHz for inputs of odd length, so both directions are met).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundPcm pcm;
    std::string why;
    if (!sound_decode_ogg(data, size, pcm, why)) return 0;
    sound_resample(pcm, size % 2 == 0 ? 48000 : 8000, why);
    return 0;
}
