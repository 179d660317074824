// draw_animation_frame: placement, mirroring, culling, the blink, arm
// attachments, and the choice between the plain copy and the transformed
// drawing.
#include <gtest/gtest.h>

#include <vector>

#include "render/sprite_draw.h"
#include "render/sprite_transform.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using SpriteDraw = RenderScene;

// Camera at (4520, 260) puts the player at screen (480, 440). Facing left negates the part's x of
// 10, so the 80 x 120 frame is centred on 470 (columns 430..509), and its bottom row is 440 - 60 +
// 2 = 382. The pivot is the actor's screen x, 480, and a y of 443.
TEST_F(SpriteDraw, WorkedExampleLeftFacingPlayer) {
    make_tagged_sheet(4, 80, 120, 2);
    set_camera(4520, 260);
    Actor& player = put_actor(characters[1], 1, 5000, 700, Facing::left);
    draw_animation_frame(player, parsed_graphics(part(4, 2, 10, -60)));
    const DrawnBox b = drawn_box();
    EXPECT_EQ(b.left, 430);
    EXPECT_EQ(b.top, 263);
    EXPECT_EQ(b.right, 509);
    EXPECT_EQ(b.bottom, 382);
    // Frame 2 mirrored: its right column on the left.
    EXPECT_EQ(canvas_pixel(430, 263), sheet_tag(2, 79, 0));
    EXPECT_EQ(canvas_pixel(509, 382), sheet_tag(2, 0, 119));
    EXPECT_EQ(pivot_x, 480.0f);
    EXPECT_EQ(pivot_y, 443.0f);
}

// Actor at x 500 with part x 20 and a 40-wide frame: facing right centres it on 520 (left 500),
// facing left on 480 (left 460). t1 flips the mirror but keeps the side.
TEST_F(SpriteDraw, FacingAndFlipChooseSideAndMirror) {
    make_tagged_sheet(1, 40, 60, 1);
    struct Case {
        std::int16_t facing;
        int t;
        int left;       // first canvas column of the frame
        bool mirrored;  // its source column there is 39
    };
    // The bottom is the actor's y plus 2 (302), so the 60 rows start at 243.
    const Case cases[] = {
        {Facing::right, 0, 500, false},
        {Facing::left, 0, 460, true},
        {Facing::left, 1, 460, false},
        {Facing::right, 1, 500, true},
    };
    for (const Case& c : cases) {
        clear_canvas();
        Actor& a = put_actor(characters[5], 4, 500, 300, c.facing);
        draw_animation_frame(a, parsed_graphics(part(1, 1, 20, 0, 0, 0, 0, c.t)));
        const DrawnBox b = drawn_box();
        EXPECT_EQ(b.left, c.left) << c.facing << " t" << c.t;
        EXPECT_EQ(b.width(), 40);
        EXPECT_EQ(b.top, 243);
        EXPECT_EQ(b.bottom, 302);
        EXPECT_EQ(canvas_pixel(c.left, 243), sheet_tag(1, c.mirrored ? 39 : 0, 0)) << c.facing << " t" << c.t;
    }
}

// Camera left 100 and actor x 81 give a right column of 81 + 20 - 1 = 100, which is culled. At x
// 82 the frame's last two columns land on canvas 0 and 1, and the pivot becomes 82 - 100 = -18.
TEST_F(SpriteDraw, PartTouchingTheViewOnlyWithItsLastColumnIsSkipped) {
    make_tagged_sheet(1, 40, 60, 1);
    set_camera(100, 0);
    pivot_x = -7;
    // right = x + 20 - 1 equals Camera.left: out, and the pivot stays.
    Actor& a = put_actor(characters[5], 4, 81, 300);
    draw_animation_frame(a, parsed_graphics(part(1, 1, 0, 0)));
    EXPECT_EQ(count_canvas(stale, false), 0);
    EXPECT_EQ(pivot_x, -7.0f);
    // One pixel further right: two columns show.
    a.x = 82;
    draw_animation_frame(a, parsed_graphics(part(1, 1, 0, 0)));
    const DrawnBox b = drawn_box();
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.right, 1);
    EXPECT_EQ(pivot_x, -18.0f);
}

TEST_F(SpriteDraw, PlayerSideBlinksWithThePlayersCount) {
    make_plain_sheet(1, 20, 20, 0xFFFF0000u);
    make_plain_sheet(5, 20, 20, 0xFF00FF00u);
    struct Case {
        std::int16_t steps;
        bool drawn;
    };
    // In these cases the player side is drawn when its count is a multiple of 3 (0, 120, 117, -3)
    // and hidden otherwise (119, 118, -1).
    const Case cases[] = {{0, true}, {120, true}, {119, false}, {118, false}, {117, true}, {-3, true}, {-1, false}};
    for (const Case& c : cases) {
        clear_canvas();
        Actor& player = put_actor(characters[1], 1, 100, 100);
        player.invulnerable_steps = c.steps;
        Actor& arm = put_actor(characters[2], 2, 200, 100);
        Actor& enemy = put_actor(characters[4], 4, 300, 100);
        pivot_x = 0;
        draw_animation_frame(player, parsed_graphics(part(1, 1, 0, 0)));
        // The arm (kind 2) blinks with the player's count, not its own. The enemy (kind 4) is
        // always drawn.
        EXPECT_EQ(pivot_x, 100.0f) << c.steps;  // set before the blink decides
        draw_animation_frame(arm, parsed_graphics(part(1, 1, 0, 0)));
        draw_animation_frame(enemy, parsed_graphics(part(5, 1, 0, 0)));
        EXPECT_EQ(canvas_pixel(100, 95) == 0xFFFF0000u, c.drawn) << c.steps;
        EXPECT_EQ(canvas_pixel(200, 95) == 0xFFFF0000u, c.drawn) << c.steps;
        EXPECT_EQ(canvas_pixel(300, 95), 0xFF00FF00u) << c.steps;
    }
}

class Attachment : public RenderScene {
protected:
    // The arms wait at negative positions, so any arm the player's frame moved shows a
    // non-negative x. Kind 2, animation 1, frame 1 is given a 10 x 10 green frame to draw.
    void SetUp() override {
        RenderScene::SetUp();
        make_plain_sheet(5, 10, 10, 0xFF00FF00u);  // the arms' frame
        set_anim_script(2, 1, 1, graphics(part(5, 1, 0, 0)));
        put_actor(characters[2], 2, -500, -500);
        put_actor(characters[3], 2, -600, -600);
    }
};

TEST_F(Attachment, PlacesTheArmByThePlayersFacingAndDrawsIt) {
    struct Case {
        std::int16_t facing;
        int i;
        int slot;  // the arm moved; 0: none
        double x;
    };
    // For part index 1 or 2, the player's facing decides the slot: right sends 1 to slot 2 and 2
    // to slot 3, and left swaps them. x is 400 plus or minus 15, and y is 300 - 40 = 260. Index 3
    // moves no arm.
    const Case cases[] = {
        {Facing::right, 1, 2, 415}, {Facing::right, 2, 3, 415}, {Facing::left, 1, 3, 385},
        {Facing::left, 2, 2, 385},  {Facing::right, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Actor& player = put_actor(characters[1], 1, 400, 300, c.facing);
        draw_animation_frame(player, parsed_graphics(part(0, c.i, 15, -40)));
        for (int slot = 2; slot <= 3; ++slot) {
            const Actor& arm = characters[static_cast<std::size_t>(slot)];
            if (slot == c.slot) {
                EXPECT_EQ(arm.x, c.x) << c.facing << " i" << c.i;
                EXPECT_EQ(arm.y, 260.0);
                EXPECT_EQ(arm.facing, c.facing);
            } else {
                EXPECT_LT(arm.x, 0.0) << c.facing << " i" << c.i << " moved slot " << slot;
            }
        }
        // The arm's frame is drawn at once, at its new place.
        const bool drawn = canvas_pixel(static_cast<int>(c.x), 258) == 0xFF00FF00u;
        // Row 258 lies inside the arm's 10 rows, which end at 260 + 2.
        EXPECT_EQ(drawn, c.slot != 0) << c.facing << " i" << c.i;
    }
}

TEST_F(Attachment, TakesThePlayersPositionWhateverFrameHoldsIt) {
    // The player faces right, so slot 2 takes the arm. The enemy faces left, so the part's x of 10
    // is negated and added to the player's x: 400 - 10 = 390, with y 300 + 5.
    put_actor(characters[1], 1, 400, 300, Facing::right);
    Actor& enemy = put_actor(characters[6], 4, 700, 200, Facing::left);
    draw_animation_frame(enemy, parsed_graphics(part(0, 1, 10, 5)));
    EXPECT_EQ(characters[2].x, 390.0);  // the enemy's mirror, the player's place
    EXPECT_EQ(characters[2].y, 305.0);
}

TEST_F(Attachment, OutsideTheViewNeitherMovesNorDraws) {
    Actor& player = put_actor(characters[1], 1, 400, 300);
    // Part x 700 places the arm at 1100, past the 960-wide view.
    draw_animation_frame(player, parsed_graphics(part(0, 1, 700, 0)));
    EXPECT_EQ(characters[2].x, -500.0);
    EXPECT_EQ(count_canvas(stale, false), 0);
}

TEST_F(Attachment, ArmFramesPlaceNoFurtherArms) {
    // Arm 2's frame holds attachments of both arms: followed, it would
    // draw itself without end.
    set_anim_script(2, 1, 1, graphics(part(0, 1, 0, 0) + part(0, 2, 0, 0) + part(5, 1, 0, 0)));
    // The arm is placed and its frame drawn, but the two attachments inside its own frame are not
    // followed, so slot 3 stays at -600.
    Actor& player = put_actor(characters[1], 1, 400, 300);
    draw_animation_frame(player, parsed_graphics(part(0, 1, 0, 0)));
    EXPECT_EQ(characters[2].x, 400.0);
    EXPECT_EQ(characters[3].x, -600.0);
    EXPECT_EQ(canvas_pixel(400, 295), 0xFF00FF00u);
}

TEST_F(SpriteDraw, ScaleAndZoomGoThroughTheTransformedDrawing) {
    make_tagged_sheet(1, 40, 60, 1);
    struct Case {
        double zoom;
        double s;
        int width, height;
    };
    // The plain copy ignores the zoom; the extra scale multiplies it.
    const Case cases[] = {{1.0, 0.0, 40, 60}, {2.0, 0.0, 40, 60}, {1.0, 0.5, 60, 90}, {2.0, 0.5, 120, 180}};
    for (const Case& c : cases) {
        clear_canvas();
        sprite_zoom = c.zoom;
        Actor& a = put_actor(characters[5], 4, 480, 400);
        draw_animation_frame(a, parsed_graphics(part(1, 1, 0, 0, 0, c.s)));
        const DrawnBox b = drawn_box();
        EXPECT_EQ(b.width(), c.width) << c.zoom << " s" << c.s;
        EXPECT_EQ(b.height(), c.height) << c.zoom << " s" << c.s;
        // The bottom row stays at actor y + 2 whatever the scale.
        EXPECT_EQ(b.bottom, 402) << c.zoom << " s" << c.s;  // feet stay put
    }
}

TEST_F(SpriteDraw, RotationOfALeftFacingActorIsNegated) {
    make_tagged_sheet(1, 40, 60, 1);
    Actor& a = put_actor(characters[5], 4, 480, 400, Facing::left);
    draw_animation_frame(a, parsed_graphics(part(1, 1, 10, -5, 30)));
    const std::vector<std::uint32_t> via_part(rt_image_pixels(layers[0].image),
                                              rt_image_pixels(layers[0].image) + 960 * 540);
    clear_canvas();
    // The same drawing done directly: x 480 - 10, y 400 - 5 + 3, and the part's 30 degrees negated
    // for the left-facing actor.
    draw_sprite_transformed(470, 398, Facing::left, 1, 1, 1.0f, -30.0f, 0.0f);
    EXPECT_TRUE(std::equal(via_part.begin(), via_part.end(), rt_image_pixels(layers[0].image)));
    EXPECT_GT(count_canvas(stale, false), 2000);
}

TEST_F(SpriteDraw, SheetIndexOutsideTheTableRaisesError9) {
    make_plain_sheet(0, 10, 10, 0xFF00FF00u);
    Actor& a = put_actor(characters[5], 4, 480, 400);
    // Sheet 101 is outside the table. An error box titled #9 is recorded, and sheet 0 is drawn in
    // its place.
    draw_animation_frame(a, parsed_graphics(part(101, 1, 0, 0)));
    ASSERT_FALSE(headless_error_boxes().empty());
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
    EXPECT_EQ(canvas_pixel(480, 395), 0xFF00FF00u);  // sheet 0 stood in
}

}  // namespace
}  // namespace render_test
