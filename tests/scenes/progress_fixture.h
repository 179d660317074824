#pragma once
// A started game on the stand-in data for the scenes after the stage
// (stage clear, game over, gallery, room), driven one director call at a
// time, with the pauses, sound calls, random draws and settings file of
// each call readable.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_fixture.h"

class ProgressScene : public StartedGame {
protected:
    void SetUp() override;
    // Fails the test when queued random values were left or a draw found
    // none queued.
    void TearDown() override;

    // Queues the values the next draws of rt_rnd take.
    static void script_draws(const std::vector<float>& values);
};

// One director call; the milliseconds it paused.
std::int64_t direct_once();
// Director calls until the step timer has reached `timer` (the last call
// sees it).
void direct_until_timer(std::int32_t timer);

// The sound calls since the last call of this, as texts ("open
// ./dezuzirar/menu.ogg VOL,PAUSE = 5", "loop 5", "play 12"...).
std::vector<std::string> sound_calls_since_last_look();
// The handle of sound effect n, as the game passes it.
std::int32_t effect_handle(std::size_t n);
bool music_playing();

// The settings file as it is on the disk now.
std::string settings_file_bytes();
// The line save_settings writes: start lives, the owned-arms list padded
// to its 200 characters between quotes, the full-screen flag, CR LF.
std::string saved_settings(int start_lives, std::string_view arm_list, int fullscreen);

// The owned-arms list and the flag list without their padding.
std::string arm_list_text();
std::string flag_list_text();
void set_arm_list(std::string_view text);
void set_flag_list(std::string_view text);

// Any pixel of the screen image inside the box that is not transparent.
bool screen_drawn_in(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void clear_screen_image();
