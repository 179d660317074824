// The game's log: a notice is one line for the player; a library's message
// shows only when DEZUZI_VERBOSE asks for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rt_log.h"

TEST(GameLog, ANoticeIsOneLineAndLibraryChatterStaysQuiet) {
    if (rt_log_verbose()) GTEST_SKIP() << "DEZUZI_VERBOSE is set for this run";
    testing::internal::CaptureStderr();
    rt_log_notice("no sound device, the game plays without sound");
    rt_log_library("ALSA", "pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DEZUZI RAR: no sound device, the game plays without sound\n");
}
