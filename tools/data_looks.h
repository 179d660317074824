#pragma once
// The stand-in look of every sprite set: a shape, colours and a frame size
// per actor kind, painted in the same seven poses, so a later animation
// can take "the walk poses" of any kind. Frames are authored facing right
// with the feet two pixels above the frame's bottom edge (where the game
// puts the actor's position).
#include <cstdint>

#include "tools/data_canvas.h"

// Frame numbers within every sheet painted from a look (from 1).
struct LookPose {
    enum : std::int16_t {
        stand = 1,
        breathe = 2,
        stride_a = 3,
        stride_b = 4,
        air = 5,
        action = 6,
        hurt = 7,
    };
};
inline constexpr int look_pose_count = 7;

enum class Shape : std::uint8_t {
    hero,       // the player: a figure whose arms are actors of their own
    humanoid,   // head, torso, legs, one arm; the mark tells the kinds apart
    orb,        // a glowing ball
    crate,      // a banded box
    saucer,     // a flying dish
    diamond,    // a spinning rhombus
    panel,      // a framed board
    bat,        // a body with two wings
    fish,       // an oval with a tail fin
    bird,       // a small dart
    ghost,      // a round sheet with a wavy hem
    golem,      // a square block body on stubby legs
    crab,       // a wide shell with two claws
    target,     // rings on a post
    banner,     // a wide ribbon
    pole,       // a thin figure on a staff
    brackets,   // four corner brackets round a square: a cursor
};

// tip: a spike on the leading side of an orb, so its facing and any turn
// of the drawing show.
enum class Mark : std::uint8_t { none, visor, horns, spear, crest, shield, hood, cape, tip };

struct Look {
    Shape shape;
    Mark mark;
    std::uint32_t colour;  // main colour, opaque
    std::uint32_t accent;  // eyes, marks, trims
    int frame_width;
    int frame_height;
};

// Paints pose `pose` (1..7) of `look` into the frame whose top left corner
// is (left, top) of `canvas`.
void paint_look(Canvas& canvas, int left, int top, const Look& look, int pose);

// The arm sheet: frames of `size` x `size` with the shoulder at the frame's
// centre, hanging down at rest and thrust forward when attacking.
void paint_arm(Canvas& canvas, int left, int top, int size, std::uint32_t colour, bool attack);

// Where a point of a figure (u across, v up, as the painters use them) of
// pose `pose` lies relative to the actor's position, in pixels: the player
// hangs its arm actors at its shoulders with it.
Point look_point(const Look& look, int pose, double u, double v);
