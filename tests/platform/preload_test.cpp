// Pictures and sounds decoded ahead on worker threads: whatever the hint,
// loading gives the handles, pixels, sounds, reports and error texts the
// plain loads give, and nothing decoded is left behind.
#include <lodepng.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "file_preloader.h"
#include "headless.h"
#include "image_preload.h"
#include "image_store.h"
#include "rt_image.h"
#include "rt_image_load.h"
#include "rt_sound.h"
#include "sound_preload.h"
#include "sound_table.h"
#include "temp_folder.h"
#include "tools/data_jpeg.h"
#include "tools/data_ogg.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Colours enough for 8-bit RGBA rows, or few enough that the encoder
// stores a palette.
Bytes make_png(unsigned w, unsigned h, int colours) {
    Bytes rgba;
    for (unsigned i = 0; i < w * h; ++i) {
        const auto v = static_cast<unsigned char>(i % static_cast<unsigned>(colours) * 37);
        rgba.insert(rgba.end(), {v, static_cast<unsigned char>(255 - v), static_cast<unsigned char>(v / 2),
                                 static_cast<unsigned char>(i % 3 == 0 ? 0 : 255)});
    }
    Bytes png;
    EXPECT_EQ(lodepng::encode(png, rgba, w, h), 0u);
    return png;
}

// 16-bit grey: the conversion to 8 bits a channel is LodePNG's.
Bytes make_grey16_png(unsigned w, unsigned h) {
    Bytes grey;
    for (unsigned i = 0; i < w * h; ++i) grey.insert(grey.end(), {static_cast<unsigned char>(i * 7), 0x80});
    Bytes png;
    EXPECT_EQ(lodepng::encode(png, grey, w, h, LCT_GREY, 16), 0u);
    return png;
}

Bytes make_jpeg(int w, int h) {
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.push_back(rt_make_rgba32(i * 3, 200, i, 255));
    return encode_jpeg(pixels.data(), w, h, 90);
}

struct Loaded {
    rt_image handle;
    std::int32_t width;
    std::int32_t height;
    std::int32_t mode;
    std::vector<std::uint32_t> pixels;
    std::string error;
    bool operator==(const Loaded&) const = default;
};

struct PictureRun {
    std::vector<Loaded> loaded;
    std::string stderr_text;
    std::size_t error_boxes;
};

// Loads the files in order, every other one as a hardware image.
PictureRun load_all(const std::vector<std::string>& files) {
    PictureRun run;
    testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const rt_image handle = rt_load_image(files[i], i % 2 == 0 ? rt_mode_software : rt_mode_hardware);
        Loaded l{handle, 0, 0, 0, {}, std::string(rt_load_image_error())};
        if (const RtImage* image = rt_image_lookup(handle)) {
            l.width = image->width;
            l.height = image->height;
            l.mode = image->mode;
            l.pixels.assign(image->pixels.begin(), image->pixels.end());
        }
        run.loaded.push_back(std::move(l));
    }
    run.stderr_text = testing::internal::GetCapturedStderr();
    run.error_boxes = headless_error_boxes().size();
    return run;
}

template <class Ready>
bool wait_until(Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class PicturePreload : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        folder.write("rgba.png", make_png(37, 11, 1000));
        folder.write("palette.imf", make_png(300, 40, 5));
        folder.write("grey16.png", make_grey16_png(9, 4));
        folder.write("logo.jpg", make_jpeg(33, 17));
        folder.write("cut.png", cut(make_png(40, 40, 1000), 200));
        folder.write("text.png", std::string("not a picture"));
    }
    void TearDown() override { headless_reset(); }

    static Bytes cut(Bytes b, std::size_t keep) {
        b.resize(keep);
        return b;
    }
    std::vector<std::string> paths(std::initializer_list<const char*> names) const {
        std::vector<std::string> out;
        for (const char* n : names) out.push_back(folder / n);
        return out;
    }
    TempFolder folder;
};

TEST_F(PicturePreload, GivesWhatThePlainLoadsGiveFailuresIncluded) {
    // A failure between good pictures, a missing file, and a file twice.
    const auto files = paths({"rgba.png", "cut.png", "palette.imf", "none.png", "grey16.png", "text.png",
                              "logo.jpg", "rgba.png"});
    const PictureRun plain = load_all(files);
    ASSERT_LT(plain.loaded[0].handle, -1);
    ASSERT_EQ(plain.loaded[1].handle, rt_no_image);
    ASSERT_NE(plain.loaded[1].error.find("cut.png: PNG"), std::string::npos) << plain.loaded[1].error;
    ASSERT_NE(plain.stderr_text.find("none.png"), std::string::npos);

    headless_reset();
    rt_preload_images(files);
    const PictureRun preloaded = load_all(files);
    EXPECT_EQ(preloaded.loaded, plain.loaded);
    EXPECT_EQ(preloaded.stderr_text, plain.stderr_text);
    EXPECT_EQ(preloaded.error_boxes, 0u);
    EXPECT_EQ(plain.error_boxes, 0u);
    // The last load took the last entry: nothing is left.
    EXPECT_FALSE(image_preload_pending());
}

// With the file gone once its pixels are ready, only the hint can give
// them. (A failure leaves nothing to take: it is loaded again plainly.)
TEST_F(PicturePreload, ALoadTakesThePixelsDecodedAhead) {
    const auto files = paths({"text.png", "palette.imf"});
    const PictureRun plain = load_all(files);
    headless_reset();
    rt_preload_images(files);
    ASSERT_TRUE(wait_until([] { return image_preload_held() == 1; }));
    std::filesystem::remove(files[1]);
    EXPECT_EQ(load_all(files).loaded, plain.loaded);
}

TEST_F(PicturePreload, LoadsOutOfTheHintsOrderAreServedOrLoadedPlainly) {
    const auto files = paths({"rgba.png", "palette.imf", "grey16.png", "logo.jpg"});
    const PictureRun plain = load_all({files[2], files[0], files[3]});
    headless_reset();
    rt_preload_images(files);
    // grey16 passes over the first two; rgba is then no longer ahead and
    // loads the plain way; logo is the last entry.
    EXPECT_EQ(load_all({files[2], files[0], files[3]}).loaded, plain.loaded);
    EXPECT_FALSE(image_preload_pending());
}

TEST_F(PicturePreload, WhatIsNotTakenIsDroppedByANewHintOrAReset) {
    const auto files = paths({"rgba.png", "palette.imf", "grey16.png"});
    rt_preload_images(files);
    ASSERT_LT(rt_load_image(files[0], rt_mode_software), -1);
    ASSERT_TRUE(wait_until([] { return image_preload_held() == 2; }));
    rt_preload_images(paths({"none.png"}));
    EXPECT_EQ(image_preload_held(), 0u);
    EXPECT_TRUE(image_preload_pending());
    rt_images_reset();
    EXPECT_FALSE(image_preload_pending());

    rt_preload_images(files);
    headless_reset();
    EXPECT_FALSE(image_preload_pending());
    // An empty hint drops too.
    rt_preload_images(files);
    rt_preload_images({});
    EXPECT_FALSE(image_preload_pending());
}

// The workers stay a few pictures ahead of the game: the pictures waiting
// are bounded however long the game takes.
TEST_F(PicturePreload, FewPicturesWaitToBeTaken) {
    std::vector<std::string> files(40, folder / "palette.imf");
    rt_preload_images(files);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::size_t bound = 2 * preload_worker_count(files.size());
    EXPECT_LE(image_preload_held(), bound);
    EXPECT_GE(image_preload_held(), 1u);
    ASSERT_LT(rt_load_image(files[0], rt_mode_software), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(image_preload_held(), bound);
}

// A sine tone of `seconds`, the same on every channel, as Ogg Vorbis.
std::string make_ogg(int rate, int channels, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float v = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / rate));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    const std::vector<std::uint8_t> ogg = encode_ogg(samples, channels, rate, 0.4f);
    return std::string(ogg.begin(), ogg.end());
}

struct Opened {
    rt_sound handle;
    std::int32_t channels;
    std::int32_t rate;
    std::int64_t frames;
    bool operator==(const Opened&) const = default;
};

struct SoundRun {
    std::vector<Opened> opened;
    std::string stderr_text;
};

SoundRun open_all(const std::vector<std::string>& files) {
    SoundRun run;
    testing::internal::CaptureStderr();
    for (const std::string& file : files) {
        const rt_sound handle = rt_sound_open(file, "SYNC");
        Opened o{handle, 0, 0, 0};
        if (const SoundSlot* slot = sound_find(handle)) o = {handle, slot->channels, slot->rate, slot->frames};
        run.opened.push_back(o);
    }
    run.stderr_text = testing::internal::GetCapturedStderr();
    return run;
}

class SoundPreload : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        rt_sound_reset(true);
        folder.write("a.ogg", make_ogg(22050, 1, 0.25));
        folder.write("b.ogg", make_ogg(44100, 2, 0.1));
        folder.write("c.ogg", make_ogg(8000, 1, 0.3));
        folder.write("bad.ogg", std::string("OggS but not really"));
        files = {folder / "a.ogg", folder / "bad.ogg", folder / "b.ogg", folder / "none.ogg", folder / "c.ogg"};
    }
    void TearDown() override { rt_sound_reset(true); }

    // Opens the files plainly, then again after a hint, from the same
    // state of the output; both give the same.
    void expect_same_with_hint(bool silent) {
        rt_sound_reset(silent);
        const SoundRun plain = open_all(files);
        ASSERT_GT(plain.opened[0].handle, 0);
        ASSERT_EQ(plain.opened[1].handle, 0);
        rt_sound_reset(silent);
        rt_preload_sounds(files);
        const SoundRun preloaded = open_all(files);
        EXPECT_EQ(preloaded.opened, plain.opened);
        EXPECT_EQ(preloaded.stderr_text, plain.stderr_text);
        EXPECT_FALSE(sound_preload_pending());
        EXPECT_TRUE(headless_error_boxes().empty());
    }

    TempFolder folder;
    std::vector<std::string> files;
};

TEST_F(SoundPreload, GivesWhatThePlainOpensGiveOnTheSilentOutput) { expect_same_with_hint(true); }

// OpenAL Soft's null output has a rate: the sounds are resampled to it.
TEST_F(SoundPreload, GivesWhatThePlainOpensGiveWhenResampled) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    rt_sound_reset(false);
    rt_sound_open(files[0], "SYNC");
    const bool openal = rt_sound_output() == RtSoundOutput::openal;
    if (openal) expect_same_with_hint(false);
    ::unsetenv("ALSOFT_DRIVERS");
    if (!openal) GTEST_SKIP() << "OpenAL Soft has no null output here";
}

// Sounds wait for the first open to learn the rate; a hint no open
// follows is dropped all the same.
TEST_F(SoundPreload, AHintNoOpenFollowsIsDroppedByAReset) {
    rt_preload_sounds(files);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    rt_sound_reset(true);
    EXPECT_FALSE(sound_preload_pending());

    headless_sound_fake_files(true);
    rt_preload_sounds(files);
    EXPECT_EQ(rt_sound_open(files[0], "SYNC"), 1001);  // the made-up sound: nothing taken
    EXPECT_TRUE(sound_preload_pending());
    headless_reset();
    EXPECT_FALSE(sound_preload_pending());
}

TEST_F(SoundPreload, WhatIsNotOpenedIsDropped) {
    rt_preload_sounds(files);
    ASSERT_GT(rt_sound_open(files[0], "SYNC"), 0);
    ASSERT_TRUE(wait_until([] { return sound_preload_held() >= 2; }));
    rt_preload_sounds({});
    EXPECT_EQ(sound_preload_held(), 0u);
    EXPECT_FALSE(sound_preload_pending());
}

}  // namespace
