/*
 * Exercises the sound layer through its handle API: files are opened into numbered handles, then
 * played, looped, stopped and closed, and rt_sound_playing reports -1 while a handle sounds and 0
 * otherwise. Most tests run on the silent output, where the headless virtual clock decides when a
 * play ends, so advancing that clock is what ends plays. SetUp resets headless state and the sound
 * layer and writes a quarter-second tone, and TearDown resets the sound layer again. Decoding and
 * resampling are checked directly, and one test drives the real OpenAL output when it is
 * available.
 */
#include "rt_sound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

#include "headless.h"
#include "sound_decode.h"
#include "temp_folder.h"
#include "tools/data_ogg.h"

namespace {

// A sine tone of `seconds`, the same on every channel, as Ogg Vorbis.
std::string make_ogg(int rate, int channels, double seconds, double hz) {
    // The frame count is rounded, so 0.25 s at 22050 Hz is lround(5512.5) = 5513 frames, because
    // lround rounds halves away from zero.
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        // Amplitude 0.5; the inner loop pushes the value once per channel, giving interleaved
        // frames that are equal on every channel.
        const float v = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    const std::vector<std::uint8_t> ogg = encode_ogg(samples, channels, rate, 0.4f);
    // The encoded bytes are copied into a std::string so TempFolder::write can store them
    // unchanged.
    return std::string(ogg.begin(), ogg.end());
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        // The tests expect the silent output after rt_sound_reset(true); the OpenAL test instead
        // calls rt_sound_reset(false).
        rt_sound_reset(true);
        // oto1.ogg is 5513 frames at 22050 Hz, about 250 ms, which is what the timing checks below
        // rely on.
        folder.write("oto1.ogg", make_ogg(22050, 1, 0.25, 440));
    }
    void TearDown() override { rt_sound_reset(true); }
    TempFolder folder;
};

TEST_F(Sound, PlayOnceLastsTheSoundsLengthOnTheSilentOutput) {
    const rt_sound s = rt_sound_open(folder / "oto1.ogg", "SYNC");
    ASSERT_GT(s, 0);
    EXPECT_EQ(rt_sound_output(), RtSoundOutput::silent);
    EXPECT_EQ(rt_sound_playing(s), 0);
    rt_sound_play(s);
    EXPECT_EQ(rt_sound_playing(s), -1);
    // At 240 ms the 250 ms tone is still playing, and 20 ms later, at 260 ms, it has ended.
    headless_advance_ms(240);
    EXPECT_EQ(rt_sound_playing(s), -1);
    headless_advance_ms(20);
    EXPECT_EQ(rt_sound_playing(s), 0);

    // Playing again starts over.
    rt_sound_play(s);
    headless_advance_ms(200);
    // The second play comes 200 ms into the first and restarts it, so 200 ms later, 400 ms after
    // the first start, it still plays; a single play would have ended at about 250 ms.
    rt_sound_play(s);
    headless_advance_ms(200);
    EXPECT_EQ(rt_sound_playing(s), -1);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(Sound, ALoopPlaysUntilStoppedAndStopEndsAPlay) {
    const rt_sound s = rt_sound_open(folder / "oto1.ogg", "VOL,PAUSE");
    ASSERT_GT(s, 0);
    rt_sound_loop(s);
    // A minute on the virtual clock plus a service call, far past the length, still leaves a
    // looped sound playing.
    headless_advance_ms(60'000);
    rt_sound_service();
    EXPECT_EQ(rt_sound_playing(s), -1);
    rt_sound_stop(s);
    EXPECT_EQ(rt_sound_playing(s), 0);
    rt_sound_play(s);
    rt_sound_stop(s);
    EXPECT_EQ(rt_sound_playing(s), 0);
    // A play after a loop plays once.
    rt_sound_loop(s);
    // rt_sound_play on a looping handle turns it into a single play, so it has ended 300 ms later.
    rt_sound_play(s);
    headless_advance_ms(300);
    EXPECT_EQ(rt_sound_playing(s), 0);
}

TEST_F(Sound, APlayAcrossMidnightKeepsItsLength) {
    // The clock starts 100 ms before day_ms wraps to 0, so the 250 ms play is still on at 200 ms,
    // after the wrap, and has ended at 300 ms.
    headless_set_clock_ms(86'400'000 - 100);
    const rt_sound s = rt_sound_open(folder / "oto1.ogg", "");
    rt_sound_play(s);
    headless_advance_ms(200);
    EXPECT_EQ(rt_sound_playing(s), -1);
    headless_advance_ms(100);
    EXPECT_EQ(rt_sound_playing(s), 0);
}

TEST_F(Sound, HandleZeroDoesNothingAndOtherBadHandlesRaise258) {
    // Handle 0 is accepted by every call without any error box, and rt_sound_playing(0) reads 0.
    EXPECT_EQ(errors_during([] {
                  rt_sound_play(0);
                  rt_sound_loop(0);
                  rt_sound_balance(0, 0.1f);
                  EXPECT_EQ(rt_sound_playing(0), 0);
                  rt_sound_stop(0);
                  rt_sound_close(0);
              }),
              Codes{});
    const rt_sound s = rt_sound_open(folder / "oto1.ogg", "VOL");
    rt_sound_close(s);
    // A closed handle, a negative one, 256 and 100000 each report rt_err_invalid_handle for play,
    // playing and close, while playing still returns 0.
    for (rt_sound bad : {s, -3, 256, 100000}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errors_during([bad] { rt_sound_play(bad); }), Codes{rt_err_invalid_handle});
        EXPECT_EQ(errors_during([bad] { EXPECT_EQ(rt_sound_playing(bad), 0); }), Codes{rt_err_invalid_handle});
        EXPECT_EQ(errors_during([bad] { rt_sound_close(bad); }), Codes{rt_err_invalid_handle});
    }
}

TEST_F(Sound, OpenFailuresGiveZeroAndHandlesAreReused) {
    folder.write("text.ogg", "not a sound at all");
    const std::string good = make_ogg(8000, 1, 0.1, 300);
    // Only the first 40 bytes of a valid Ogg, so the file is cut short.
    folder.write("cut.ogg", good.substr(0, 40));
    // Missing, non-Ogg, truncated and empty-name files all make open return 0 without reporting an
    // error.
    EXPECT_EQ(errors_during([&] {
                  EXPECT_EQ(rt_sound_open(folder / "missing.ogg", "SYNC"), 0);
                  EXPECT_EQ(rt_sound_open(folder / "text.ogg", "SYNC"), 0);
                  EXPECT_EQ(rt_sound_open(folder / "cut.ogg", "SYNC"), 0);
                  EXPECT_EQ(rt_sound_open(folder / "", "SYNC"), 0);
              }),
              Codes{});
    // An option word open does not know makes it return 0 and report rt_err_illegal_function_call.
    EXPECT_EQ(errors_during([&] { EXPECT_EQ(rt_sound_open(folder / "oto1.ogg", "VOL,LOUD"), 0); }),
              Codes{rt_err_illegal_function_call});

    // Option words are matched regardless of case, and a space after the comma is accepted.
    const rt_sound a = rt_sound_open(folder / "oto1.ogg", "vol, pause");
    const rt_sound b = rt_sound_open(folder / "oto1.ogg", "SYNC");
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    rt_sound_close(a);
    // The handle freed by closing a is handed out again by the next open.
    EXPECT_EQ(rt_sound_open(folder / "oto1.ogg", "SYNC"), a);
}

TEST_F(Sound, DecodingGivesTheFilesFormatAndLength) {
    const std::string ogg = make_ogg(44100, 2, 0.5, 1000);
    SoundPcm pcm;
    std::string why;
    ASSERT_TRUE(sound_decode_ogg(reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size(), pcm, why)) << why;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 44100);
    // 0.5 s at 44100 Hz is exactly 22050 frames; channels and rate come from the encoded stream.
    EXPECT_EQ(pcm.frames(), 22050);
}

// Counts sign changes of channel 0.
int zero_crossings(const SoundPcm& pcm) {
    // Reads only channel 0 of the interleaved samples by stepping in units of the channel count; a
    // sample of 0 counts as non-negative, so a sine of f Hz gives about 2f crossings per second.
    int count = 0;
    for (std::int64_t i = 1; i < pcm.frames(); ++i) {
        const auto a = pcm.samples[static_cast<std::size_t>((i - 1) * pcm.channels)];
        const auto b = pcm.samples[static_cast<std::size_t>(i * pcm.channels)];
        if ((a < 0) != (b < 0)) ++count;
    }
    return count;
}

TEST_F(Sound, ResamplingKeepsLengthPitchAndLoudness) {
    for (int to : {48000, 44100, 11025}) {
        SCOPED_TRACE(to);
        SoundPcm pcm;
        pcm.channels = 2;
        pcm.rate = 22050;
        // 11025 frames at 22050 Hz is half a second of 500 Hz at amplitude 16000, duplicated into
        // both channels.
        for (int i = 0; i < 11025; ++i) {  // half a second of 500 Hz
            const auto v = static_cast<std::int16_t>(std::lround(16000 * std::sin(2 * std::numbers::pi * 500 * i / 22050)));
            pcm.samples.insert(pcm.samples.end(), {v, v});
        }
        std::string why;
        ASSERT_TRUE(sound_resample(pcm, to, why)) << why;
        EXPECT_EQ(pcm.rate, to);
        // The frame count scales with the rate, e.g. lround(0.5 * 48000) = 24000 and lround(0.5 *
        // 11025) = 5513.
        EXPECT_EQ(pcm.frames(), std::lround(0.5 * to));
        // Half a second of 500 Hz crosses zero about 500 times at any rate, so the pitch is kept.
        EXPECT_NEAR(zero_crossings(pcm), 500, 3);
        std::int16_t peak = 0;
        // The peak is taken over the middle half of the samples only, leaving out the first and
        // last quarter.
        for (std::size_t i = pcm.samples.size() / 4; i < pcm.samples.size() * 3 / 4; ++i)
            peak = std::max<std::int16_t>(peak, pcm.samples[i]);
        EXPECT_NEAR(peak, 16000, 800);
    }
}

TEST_F(Sound, TheServiceThreadRunsAlongsideTheGame) {
    std::atomic<bool> done{false};
    // The service loop runs on its own thread while the test thread opens, loops, queries and
    // closes 50 handles; the atomic flag stops it and join waits before the test ends, so no
    // service call runs during TearDown.
    std::thread service([&done] {
        while (!done) rt_sound_service();
    });
    for (int i = 0; i < 50; ++i) {
        const rt_sound s = rt_sound_open(folder / "oto1.ogg", "SYNC");
        rt_sound_loop(s);
        EXPECT_EQ(rt_sound_playing(s), -1);
        rt_sound_close(s);
    }
    done = true;
    service.join();
}

// OpenAL Soft's null output mixes in real time without a sound card.
TEST_F(Sound, OpenAlNullOutputKeepsThePlayingState) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    // ALSOFT_DRIVERS is set only around the reset and the two opens, and unset afterwards; if the
    // output is still not OpenAL the test is skipped.
    rt_sound_reset(false);
    folder.write("short.ogg", make_ogg(22050, 1, 0.1, 440));
    const rt_sound music = rt_sound_open(folder / "oto1.ogg", "VOL");
    const rt_sound effect = rt_sound_open(folder / "short.ogg", "SYNC");
    ::unsetenv("ALSOFT_DRIVERS");
    if (rt_sound_output() != RtSoundOutput::openal) GTEST_SKIP() << "OpenAL Soft has no null output here";
    ASSERT_GT(music, 0);
    ASSERT_GT(effect, 0);

    rt_sound_balance(music, 0.1f);
    rt_sound_loop(music);
    rt_sound_play(effect);
    EXPECT_EQ(rt_sound_playing(music), -1);
    EXPECT_EQ(rt_sound_playing(effect), -1);
    // Well past both lengths: the loop goes on, the effect has ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls with a service call every 10 ms of real time until the 0.1 s effect ends, giving up
    // after 5 s.
    while (rt_sound_playing(effect) != 0 && std::chrono::steady_clock::now() < deadline) {
        rt_sound_service();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(rt_sound_playing(effect), 0);
    // 400 ms more is past the 250 ms music length, so only the loop keeps it playing.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(rt_sound_playing(music), -1);
    rt_sound_stop(music);
    EXPECT_EQ(rt_sound_playing(music), 0);
    rt_sound_play(effect);
    // Closing a handle right after starting it must raise no error box.
    rt_sound_close(effect);
    EXPECT_TRUE(headless_error_boxes().empty());
}

}  // namespace
