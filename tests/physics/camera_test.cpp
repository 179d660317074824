// The camera: following the player, the confinement box, pans, the level
// and custom bounds; and the orders that steer it (pans, the box, custom
// bounds, zoom).
#include <gtest/gtest.h>

#include <cmath>

#include "headless.h"
#include "physics/camera_orders.h"
#include "physics/camera_update.h"
#include "shell/shared_state.h"

namespace {

struct View {
    float left, right, top, bottom;
};

class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
        view_size.width = 960;
        view_size.height = 540;
        level(12000, 800, 260);
        characters[1].kind = 1;
        characters[1].slot = 1;
    }

    // As a scene load leaves the camera.
    static void level(std::int16_t w, std::int16_t h, float start_top) {
        scene_state.world_width = w;
        scene_state.world_height = h;
        camera = Camera{};
        camera.width = 960;
        camera.height = 540;
        camera.left = 0;
        camera.top = start_top;
        camera.right = camera.left + camera.width - 1;
        camera.bottom = camera.top + camera.height - 1;
    }

    static void place_player(double x, double y) {
        characters[1].x = x;
        characters[1].y = y;
    }

    static void expect_view(const View& v) {
        EXPECT_EQ(camera.left, v.left);
        EXPECT_EQ(camera.right, v.right);
        EXPECT_EQ(camera.top, v.top);
        EXPECT_EQ(camera.bottom, v.bottom);
    }
};

TEST_F(CameraTest, FollowKeepsThePlayerCentredAndInsideTheLevelMargins) {
    struct Case {
        double x, y;
        View view;
    } cases[] = {
        {5000, 500, {4521, 5480, 230, 769}},     // centred; top at y - 270
        {100, 500, {25, 984, 230, 769}},         // 25-pixel left margin
        {11990, 500, {11016, 11975, 230, 769}},  // 25-pixel right margin
        {5000, 790, {4521, 5480, 259, 799}},   // bottom edge of the level
        {5000, 100, {4521, 5480, 10, 549}},    // 10-pixel top margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.x << ", " << c.y);
        level(12000, 800, 260);
        place_player(c.x, c.y);
        update_camera();
        expect_view(c.view);
    }
}

TEST_F(CameraTest, VerticalFollowHasADeadBandBetweenHalfAndThreeQuarters) {
    level(12000, 2000, 600);
    place_player(5000, 600 + 300);  // 300 below the top: inside the band
    update_camera();
    EXPECT_EQ(camera.top, 600);
    place_player(5000, 600 + 269);  // above half the height: top := y - 270
    update_camera();
    EXPECT_EQ(camera.top, 599);
    EXPECT_EQ(camera.bottom, 1138);
    place_player(5000, 1138 - 134);  // below three quarters: bottom := y + 135
    update_camera();
    EXPECT_EQ(camera.bottom, 1139);
    EXPECT_EQ(camera.top, 600);
}

TEST_F(CameraTest, ALevelTheSizeOfTheViewLetsTheLaterLimitsWin) {
    level(960, 540, 0);
    place_player(480, 300);
    update_camera();
    EXPECT_EQ(camera.left, -24);
    EXPECT_EQ(camera.right, 935);
    EXPECT_EQ(camera.top, -1);
    EXPECT_EQ(camera.bottom, 539);
}

TEST_F(CameraTest, ConfinementBoxMovesThePlayerEveryStepButNotItsSpeed) {
    set_camera_bounds(1800, 2800, 259, 800);
    place_player(2810, 900);
    characters[1].vx = 300;
    update_camera();
    EXPECT_EQ(characters[1].x, 2800);
    EXPECT_EQ(characters[1].y, 800);
    EXPECT_EQ(characters[1].vx, 300);
    place_player(1700, 100);
    update_camera();
    EXPECT_EQ(characters[1].x, 1800);
    EXPECT_EQ(characters[1].y, 259);

    // A side set to 0 does not limit; the box acts during pans as well.
    set_camera_bounds(0, 2800, 0, 0);
    set_camera_pan(1, 1000, 260, 8);
    place_player(-50, -50);
    update_camera();
    EXPECT_EQ(characters[1].x, -50);
    place_player(3000, -50);
    update_camera();
    EXPECT_EQ(characters[1].x, 2800);
    EXPECT_EQ(characters[1].y, -50);
}

// Every mode but off pans toward both stored targets, landing exactly.
TEST_F(CameraTest, EachPanModeReachesItsTargetExactlyAndStaysThere) {
    for (float mode : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        level(12000, 800, 260);
        camera.left = 1000;
        camera.right = 1959;
        camera.pan_x = 1800;
        camera.pan_y = 100;
        float order_mode = mode;
        float x = 1800;
        set_camera_pan(order_mode, x, 100, 8);
        place_player(0, 0);  // the pan ignores the player
        int landed_at = 0;
        for (int step = 1; step <= 120; ++step) {
            update_camera();
            ASSERT_LE(camera.left, 1800);
            if (camera.left == 1800 && landed_at == 0) landed_at = step;
        }
        EXPECT_EQ(landed_at, 100);
        EXPECT_EQ(camera.left, 1800);
        EXPECT_EQ(camera.right, 2759);
        EXPECT_EQ(camera.top, 100);  // reached after 20 steps
        EXPECT_EQ(camera.bottom, 639);
    }
}

TEST_F(CameraTest, PanIsNotClampedToTheLevelUnlessCustomBoundsAreOn) {
    camera.left = 100;
    set_camera_pan(1, 10, 0, 8);  // left of the 25-pixel margin
    for (int i = 0; i < 40; ++i) update_camera();
    EXPECT_EQ(camera.left, 10);
    EXPECT_EQ(camera.top, 0);

    set_camera_lock_area(1, 50, 2000, 20, 800);
    update_camera();
    EXPECT_EQ(camera.left, 50);
    EXPECT_EQ(camera.right, 1009);
    EXPECT_EQ(camera.top, 20);
    EXPECT_EQ(camera.bottom, 559);
}

TEST_F(CameraTest, PanWithSpeedZeroHoldsWithoutDividingByZero) {
    camera.left = 500;
    camera.top = 100;
    set_camera_pan(1, 700, 100, 0);  // y already on target
    update_camera();
    EXPECT_EQ(camera.left, 500);
    EXPECT_EQ(camera.top, 100);
    EXPECT_FALSE(std::isnan(camera.right));
}

TEST_F(CameraTest, EndingAPanSnapsBackToTheFollowPositionInOneStep) {
    set_camera_pan(1, 5000, 259, 8);
    place_player(300, 700);
    update_camera();
    EXPECT_EQ(camera.left, 8);
    set_camera_pan(0, 0, 0, 0);
    EXPECT_EQ(camera.pan_mode, PanMode::off);
    update_camera();
    EXPECT_EQ(camera.left, 25);
    EXPECT_EQ(camera.right, 984);
    EXPECT_EQ(camera.top, 259);
}

TEST_F(CameraTest, CustomBoundsReplaceTheLevelBoundsWhileFollowing) {
    set_camera_lock_area(1, 1000, 3000, 0, 800);
    place_player(500, 500);
    update_camera();
    EXPECT_EQ(camera.left, 1000);
    EXPECT_EQ(camera.right, 1959);
    place_player(5000, 500);
    update_camera();
    EXPECT_EQ(camera.right, 3000);
    EXPECT_EQ(camera.left, 2041);
    // Any `on` but exactly 1 clears them.
    set_camera_lock_area(2, 1000, 3000, 0, 800);
    EXPECT_EQ(camera.bounds_on, 0);
    EXPECT_EQ(camera.bounds_min_x, 0);
}

TEST_F(CameraTest, ZoomedViewSkipsTheSizeResetAndFollowsWithItsOwnSize) {
    camera.width = 480;
    camera.height = 270;
    place_player(5000, 500);
    update_camera();
    EXPECT_EQ(camera.width, 480);
    EXPECT_EQ(camera.left, 4761);  // 5000 - 239
    EXPECT_EQ(camera.right, 5240);
}

// --- orders -----------------------------------------------------------------

TEST_F(CameraTest, PanOrderStoresOnlyTheTargetsOfItsModeAndDropsOutsideOnes) {
    struct Case {
        float mode, x, y;
        std::int16_t pan_x, pan_y;  // previous targets 7 and 9
    } cases[] = {
        {5, 100, 100, 7, 9},      // neither target belongs to mode 5
        {1, -10, 100, 7, 100},    // x < 0 dropped
        {1, 11040, 260, 11040, 260},  // the last accepted targets
        {1, 11041, 261, 7, 9},    // one past them
        {2, 1800, 999, 1800, 9},  // horizontal: y untouched
        {3, 1800, 200, 7, 200},   // vertical: x untouched
        {1, 10.5f, 11.5f, 10, 12},  // ties to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.x << " " << c.y);
        camera.pan_x = 7;
        camera.pan_y = 9;
        float mode = c.mode;
        float x = c.x;
        set_camera_pan(mode, x, c.y, 8);
        EXPECT_EQ(camera.pan_mode, static_cast<std::int16_t>(c.mode));
        EXPECT_EQ(camera.pan_x, c.pan_x);
        EXPECT_EQ(camera.pan_y, c.pan_y);
        EXPECT_EQ(camera.pan_speed, 8);
    }
}

TEST_F(CameraTest, HorizontalPanAfterOffAlsoPullsTheTopTowardZero) {
    set_camera_pan(0, 0, 0, 0);
    set_camera_pan(2, 1800, 999, 8);
    EXPECT_EQ(camera.pan_y, 0);
    update_camera();
    EXPECT_EQ(camera.top, 252);
}

TEST_F(CameraTest, PanFromThePlayerConfinesThePlayerAndWritesBack) {
    // Left of the player: the view's current left edge becomes the limit.
    camera.left = 1500;
    camera.right = 2459;
    place_player(2000, 500);
    float mode = PanMode::from_player;
    float x = -300;
    set_camera_pan(mode, x, 259, 8);
    EXPECT_EQ(camera.player_min_x, 1500);
    EXPECT_EQ(camera.pan_mode, PanMode::both);
    EXPECT_EQ(camera.pan_x, 1700);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(x, 1700);

    // Farther left than the limit allows: the target is the limit.
    x = -800;
    mode = PanMode::from_player;
    set_camera_pan(mode, x, 259, 8);
    EXPECT_EQ(x, 1500);

    // Right of the player: the target right edge is at most px + x.
    camera = Camera{};
    camera.width = 960;
    camera.height = 540;
    camera.left = 1500;
    camera.right = 2459;
    mode = PanMode::from_player;
    x = 300;
    set_camera_pan(mode, x, 259, 8);
    EXPECT_EQ(camera.player_max_x, 2300);
    EXPECT_EQ(camera.pan_x, 1341);
    EXPECT_EQ(x, 1341);

    // A limit beyond the view's right edge is pulled back to it.
    camera.player_max_x = 0;
    mode = PanMode::from_player;
    x = 800;
    set_camera_pan(mode, x, 259, 8);
    EXPECT_EQ(camera.player_max_x, 2459);
    EXPECT_EQ(x, 1500);
}

TEST_F(CameraTest, LiteralPanOrdersLeaveNothingOfTheCallersBehind) {
    place_player(2000, 500);
    camera.left = 1500;
    set_camera_pan(4, -300, 259, 8);  // temporaries take the write-back
    EXPECT_EQ(camera.pan_x, 1700);
}

TEST_F(CameraTest, BoundsOrderRoundsEachSide) {
    set_camera_bounds(3890.5f, 4850, 0, 800.5f);
    EXPECT_EQ(camera.player_min_x, 3890);
    EXPECT_EQ(camera.player_max_x, 4850);
    EXPECT_EQ(camera.player_min_y, 0);
    EXPECT_EQ(camera.player_max_y, 800);
}

TEST_F(CameraTest, ZoomShrinksTheViewAboutItsCentreUntilTheTargetSize) {
    camera.left = 1000;
    camera.right = 1959;
    camera.top = 100;
    camera.bottom = 639;
    for (int call = 1; call <= 40; ++call) {
        double zoom = 1;
        double speed = 1;
        step_camera_zoom(zoom, speed);
        if (call == 1) {
            EXPECT_EQ(camera.width, 948);
            EXPECT_EQ(camera.height, 533.25f);
            EXPECT_EQ(camera.left, 1006);
            EXPECT_EQ(camera.top, 103.375f);
        }
    }
    EXPECT_EQ(camera.width, 480);
    EXPECT_EQ(camera.height, 270);
    EXPECT_EQ(camera.left, 1240);
    EXPECT_EQ(camera.right, 1719);
    double zoom = 1;
    double speed = 1;
    step_camera_zoom(zoom, speed);  // at the target: nothing more
    EXPECT_EQ(camera.width, 480);
    EXPECT_EQ(camera.left, 1240);

    // Growing back: the last step's overshoot is cut back to the target size.
    for (int call = 0; call < 50; ++call) {
        zoom = 1.998;
        speed = 1;
        step_camera_zoom(zoom, speed);
    }
    EXPECT_NEAR(camera.width, 959.04, 0.01);
}

TEST_F(CameraTest, ZoomCapsItsArgumentsInTheCallersVariables) {
    double zoom = 3;
    double speed = 5;
    step_camera_zoom(zoom, speed);
    EXPECT_EQ(zoom, 1.998);
    EXPECT_EQ(speed, 1);
}

}  // namespace
