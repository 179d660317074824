// The room on the stand-in data, visited through the title menu: the
// player stays at the middle of the view for the whole visit, in every
// pose of its timetable, and its figure is on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "driver/game_driver.h"
#include "headless.h"
#include "render/frame_render.h"
#include "shell/shared_state.h"

namespace {

constexpr int settle = 30;  // frames after a key press in a menu

void open_room(GameDriver& game) {
    ASSERT_TRUE(game.reach_title_menu()) << "the title's intro did not end";
    for (int k = 0; k < 2; ++k) {
        game.tap(scan::down);
        game.frames(settle);
    }
    game.tap(scan::s);
    ASSERT_TRUE(game.wait_until([] { return scene_state.scene_id == 10000.0f; }, 5));
}

bool in_view(const Actor& a) {
    return camera.left <= a.x && a.x <= camera.right && camera.top < a.y && a.y <= camera.bottom;
}

// The pixels of a frame drawn now, from the state the last logic step left.
std::vector<std::uint32_t> drawn_frame() {
    render_frame();
    return headless_frames().back().pixels;
}

struct Box {
    int left = 960, top = 540, right = -1, bottom = -1;
    int pixels = 0;
};

// Where two frames differ.
Box difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Box box;
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 960; ++x) {
            const std::size_t k = static_cast<std::size_t>(y * 960 + x);
            if (a[k] == b[k]) continue;
            ++box.pixels;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

struct RoomVisit {
    const char* arm_list;
    std::int16_t final_pose_from;  // the least pose the visit ends in
};

// Types 1 and 2 only: pose 11 all the time. With types 3 and 8 the first
// pose is 12 or 16 and its group's poses follow, ending in the group's
// final pose (15 or 19) at step timer 3000.
constexpr RoomVisit visits[] = {
    {"+1+2+", 11},
    {"+1+2++3++8+", 15},
};

TEST(RoomRun, ThePlayerStaysInViewAndIsDrawnForTheWholeVisit) {
    for (const RoomVisit& visit : visits) {
        SCOPED_TRACE(visit.arm_list);
        GameDriver game("4,\"" + std::string(visit.arm_list) + "\",0\r\n");
        ASSERT_TRUE(game.ready());
        open_room(game);
        if (HasFatalFailure()) return;
        int out_of_view = 0;
        // The whole timetable: poses every 300 steps, the final pose at
        // step timer 3000, the last check at 3400.
        while (scene_state.step_timer < 3500) {
            game.frame();
            if (!in_view(characters[1]) && out_of_view++ == 0) {
                ADD_FAILURE() << "step timer " << scene_state.step_timer << ": player at " << characters[1].x
                              << ", " << characters[1].y << " outside the view from " << camera.left << ", "
                              << camera.top;
            }
        }
        EXPECT_EQ(scene_state.scene_id, 10000.0f);
        EXPECT_EQ(characters[1].kind, ActorKind::player);
        EXPECT_GE(characters[1].anim, visit.final_pose_from);

        // The same frame with and without the player: the difference is
        // the player's figure (80 x 120 with its feet at its position, the
        // arms held out a little), around the middle of the view.
        const std::vector<std::uint32_t> with_player = drawn_frame();
        const Actor kept = characters[1];
        characters[1].kind = 0;
        const std::vector<std::uint32_t> without_player = drawn_frame();
        characters[1] = kept;
        const Box figure = difference(with_player, without_player);
        const int feet_x = static_cast<int>(kept.x - camera.left);
        const int feet_y = static_cast<int>(kept.y - camera.top);
        EXPECT_GT(figure.pixels, 1000);  // of the 9600 the sprite's frame holds
        EXPECT_GE(figure.left, feet_x - 100);
        EXPECT_LE(figure.right, feet_x + 100);
        EXPECT_GE(figure.top, feet_y - 140);
        EXPECT_LE(figure.bottom, feet_y + 10);
        EXPECT_TRUE(headless_error_boxes().empty());
    }
}

}  // namespace
