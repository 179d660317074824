// Ogg Vorbis decoding (libvorbisfile) and resampling (speexdsp).
#include "sound_decode.h"

#include <speex/speex_resampler.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "whole_file.h"

namespace {

// libvorbisfile reads the file from memory through these.
struct MemoryFile {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t at;
};

std::size_t memory_read(void* out, std::size_t item, std::size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    if (item == 0) return 0;
    const std::size_t items = std::min(count, (f->size - f->at) / item);
    std::memcpy(out, f->bytes + f->at, items * item);
    f->at += items * item;
    return items;
}

long memory_tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

constexpr int big_endian = std::endian::native == std::endian::big ? 1 : 0;

// Read as a stream, without seeking: the library's open of a seekable
// file searches the whole file for its links, and on some damaged files
// loses memory doing so (libvorbisfile 1.3.7 drops the serial-number list
// of a link whose headers fail). A stream decodes to the same samples;
// only its length is not known before the end, which the decoding checks
// as it goes.
constexpr ov_callbacks memory_callbacks{memory_read, nullptr, nullptr, memory_tell};

bool decode_stream(OggVorbis_File& vf, SoundPcm& pcm, std::string& why) {
    const vorbis_info* info = ov_info(&vf, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 1 || info->rate > 384000) {
        why = "only mono or stereo sound at a usual rate is played";
        return false;
    }
    pcm.channels = info->channels;
    pcm.rate = static_cast<std::int32_t>(info->rate);
    char chunk[16384];
    for (;;) {
        int link = 0;
        const long got = ov_read(&vf, chunk, sizeof chunk, big_endian, 2, 1, &link);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the data: play on
        if (got < 0) {
            why = "damaged Ogg Vorbis data";
            return false;
        }
        const vorbis_info* now = ov_info(&vf, link);
        if (now == nullptr || now->channels != pcm.channels || now->rate != pcm.rate) {
            why = "the sound changes its format midway";
            return false;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk);
        pcm.samples.insert(pcm.samples.end(), samples, samples + got / 2);
        if (static_cast<std::int64_t>(pcm.samples.size()) > sound_max_samples) {
            why = "sound too long";
            return false;
        }
    }
    if (pcm.frames() == 0) {
        why = "no sound in the file";
        return false;
    }
    return true;
}

}  // namespace

bool sound_decode_ogg(const unsigned char* bytes, std::size_t size, SoundPcm& pcm, std::string& why) {
    MemoryFile file{bytes, size, 0};
    OggVorbis_File vf{};
    // The clean-up follows every open, failed or not: the callbacks close
    // nothing, and a record the failed open cleared itself is cleared
    // again harmlessly.
    if (ov_open_callbacks(&file, &vf, nullptr, 0, memory_callbacks) != 0) {
        ov_clear(&vf);
        why = "not an Ogg Vorbis file";
        return false;
    }
    pcm = SoundPcm{};
    const bool ok = decode_stream(vf, pcm, why);
    ov_clear(&vf);
    if (!ok) pcm = SoundPcm{};
    return ok;
}

bool sound_resample(SoundPcm& pcm, std::int32_t rate, std::string& why) {
    if (rate == pcm.rate || pcm.channels == 0) return true;
    const auto channels = static_cast<spx_uint32_t>(pcm.channels);
    int err = 0;
    SpeexResamplerState* state = speex_resampler_init(channels, static_cast<spx_uint32_t>(pcm.rate),
                                                      static_cast<spx_uint32_t>(rate), SPEEX_RESAMPLER_QUALITY_DEFAULT,
                                                      &err);
    if (state == nullptr) {
        why = std::string("resampler: ") + speex_resampler_strerror(err);
        return false;
    }
    // The resampler's delay is dropped at the start and flushed with
    // silence at the end, so the sound keeps its place and length.
    speex_resampler_skip_zeros(state);
    const std::int64_t frames_out = (pcm.frames() * rate + pcm.rate / 2) / pcm.rate;
    if (frames_out * pcm.channels > sound_max_samples) {
        speex_resampler_destroy(state);
        why = "sound too long";
        return false;
    }
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames_out) * channels);
    const std::vector<std::int16_t> silence(static_cast<std::size_t>(speex_resampler_get_input_latency(state)) * channels);
    std::size_t out_at = 0;  // frames written
    auto feed = [&](const std::int16_t* in, std::size_t frames) {
        std::size_t in_at = 0;
        while (in_at < frames && out_at < static_cast<std::size_t>(frames_out)) {
            spx_uint32_t in_len = static_cast<spx_uint32_t>(std::min<std::size_t>(frames - in_at, 1 << 20));
            spx_uint32_t out_len =
                static_cast<spx_uint32_t>(std::min<std::size_t>(static_cast<std::size_t>(frames_out) - out_at, 1 << 20));
            speex_resampler_process_interleaved_int(state, in + in_at * channels, &in_len, out.data() + out_at * channels,
                                                    &out_len);
            if (in_len == 0 && out_len == 0) break;
            in_at += in_len;
            out_at += out_len;
        }
    };
    feed(pcm.samples.data(), static_cast<std::size_t>(pcm.frames()));
    feed(silence.data(), silence.size() / channels);
    speex_resampler_destroy(state);
    pcm.samples = std::move(out);  // any frames not reached stay silent
    pcm.rate = rate;
    return true;
}

bool sound_read_ogg(const std::string& file, SoundPcm& pcm, std::string& why) {
    BigVector<unsigned char> bytes;
    return read_whole_file(file, sound_max_file, bytes, why) && sound_decode_ogg(bytes.data(), bytes.size(), pcm, why);
}

bool sound_load_file(const std::string& file, std::int32_t rate, SoundPcm& pcm, std::string& why) {
    return sound_read_ogg(file, pcm, why) && (rate == 0 || sound_resample(pcm, rate, why));
}
