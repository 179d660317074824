/*
 * Encodes float samples to an in-memory Ogg Vorbis stream with libvorbis. The three header packets
 * are flushed onto their own pages. Samples then go in as chunks of up to 1024 frames, and
 * finished blocks are analysed and paged out. A final zero-length write ends the input before the
 * last pages are flushed. The short overload uses mono, sound_rate and quality 0.1.
 */
#include "tools/data_ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float data_set_quality = 0.1f;
constexpr int chunk = 1024;  // frames handed to the encoder at a time

void append_page(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples) {
    return encode_ogg(samples, 1, sound_rate, data_set_quality);
}

std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples, int channels, int rate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only info has been set up, so only info is cleared before the throw.
    if (channels < 1 || rate < 1 || vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("libvorbisenc refused the encoder settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    const std::size_t ways = static_cast<std::size_t>(channels);
    // Samples that do not fill a whole frame are dropped: 5 interleaved stereo samples give 2
    // frames.
    const std::size_t frames = samples.size() / ways;
    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        // Once every frame is written, n is 0 and writing 0 frames tells libvorbis the input has
        // ended. The blockout loop below still runs on that pass and drains the last blocks. Empty
        // input ends on the first pass.
        const std::size_t n = std::min<std::size_t>(chunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
            finished = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                // The analysis buffer holds one array per channel, so the interleaved sample at f
                // * ways + c goes to buffer[c][f].
                for (std::size_t c = 0; c < ways; ++c) buffer[c][i] = samples[(done + i) * ways + c];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append_page(out, page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
