#include "render/sprite_draw.h"

#include <cstdint>

#include "actors/actor_helpers.h"
#include "actors/frame_script.h"
#include "platform/rt_checked.h"
#include "platform/rt_draw.h"
#include "platform/rt_number.h"
#include "render/sprite_transform.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t sheet_attachment = 0;

// A part's keys, mirrored for the facing of the actor drawn.
struct Part {
    std::int32_t g, i, x, y, r, a, t;
    double s;
};

Part read_part(const FrameScriptPart& p, const Actor& actor, bool with_alpha) {
    Part part{p.g, p.i, p.x, p.y, p.r, with_alpha ? p.a : 0, p.t, p.s};
    if (actor.facing == Facing::left) {
        part.x = -part.x;
        part.r = -part.r;
    }
    return part;
}

// The part's frame box in world pixels against the view, in single
// precision; a box touching the view with its last row or column is out.
bool part_in_view(const Actor& actor, const Part& part, const SpriteSheet& sheet) {
    const double z = sprite_zoom * (part.s + 1.0);
    const double fw = sheet.frame_width, fh = sheet.frame_height;
    const float left = static_cast<float>(actor.x + part.x - z * fw / 2.0);
    const float right = static_cast<float>(actor.x + part.x + z * fw / 2.0 - 1.0);
    const float top = static_cast<float>(actor.y + part.y + 3.0 - z * fh);
    const float bottom = static_cast<float>(actor.y + part.y + 2.0);
    return camera.right > left && right > camera.left && bottom > camera.top && camera.bottom > top;
}

void draw_frame(Actor& actor, const ParsedFrameScript& script, int depth);

// The arm named by `part.i` hangs at the part's point of the player,
// whichever actor's frame holds the part. Once the player has been seen
// facing left in this frame, the two arms stay swapped.
void attach_arm(const Part& part, bool& player_left, int depth) {
    const Actor& player = characters[1];
    if (player.facing == Facing::left) player_left = true;
    const int k = player_left ? 1 : 0;
    int slot = 0;
    if (part.i == 1) slot = 2 + k;
    if (part.i == 2) slot = 3 - k;
    if (slot == 0) return;
    Actor& arm = characters[static_cast<std::size_t>(slot)];
    arm.x = player.x + part.x;
    arm.y = player.y + part.y;
    arm.facing = player.facing;
    draw_frame(arm, anim_script(arm.kind, arm.anim, arm.frame).parsed, depth + 1);
}

void draw_sprite_part(const Actor& actor, Part part, const SpriteSheet& sheet) {
    part.x = rt_cint16(static_cast<float>(part.x) - camera.left);
    part.y = rt_cint16(static_cast<float>(part.y) - camera.top);
    pivot_x = static_cast<float>(actor.x - camera.left);
    pivot_y = static_cast<float>(actor.y + 3.0 - camera.top);
    std::int16_t facing = actor.facing;
    if (part.t == 1) facing = facing == Facing::right ? Facing::left : Facing::right;
    // The player's side blinks with the player.
    if (actor.kind <= ActorKind::arm && is_multiple(characters[1].invulnerable_steps, 3.0f) != 1.0f) return;

    const double x = actor.x + part.x, y = actor.y + part.y;
    if (part.s == 0.0 && part.r == 0 && part.a == 0) {
        // Natural size whatever the zoom; bottom row 2 pixels below the
        // anchor, centred on it (an odd width keeps its half).
        const double fw = sheet.frame_width, fh = sheet.frame_height;
        const std::int32_t x1 = rt_cint32(x - fw / 2.0), x2 = rt_cint32(x + fw / 2.0 - 1.0);
        const std::int32_t y1 = rt_cint32(y + 3.0 - fh), y2 = rt_cint32(y + 2.0);
        const std::int32_t sx1 = (part.i - 1) * sheet.frame_width, sx2 = part.i * sheet.frame_width - 1;
        const bool as_authored = facing == Facing::right;
        rt_put_image(as_authored ? x1 : x2, y1, as_authored ? x2 : x1, y2, sheet.image, layers[0].image, sx1, 0, sx2,
                     sheet.frame_height - 1, true);
        return;
    }
    draw_sprite_transformed(rt_cint32(x), rt_cint32(y + 3.0), facing, part.g, part.i,
                            static_cast<float>(sprite_zoom * (part.s + 1.0)), static_cast<float>(part.r),
                            static_cast<float>(part.a));
}

// depth 0: the frame of a listed actor; 1: an arm placed by it, whose own
// attachment parts would otherwise draw it again without end.
void draw_frame(Actor& actor, const ParsedFrameScript& script, int depth) {
    const bool with_alpha = view_size.bits_per_pixel == 32;
    bool player_left = false;
    for (const FrameScriptPart& p : script.parts) {
        const Part part = read_part(p, actor, with_alpha);
        const SpriteSheet& sheet = rt_at(sprite_sheets, part.g);
        if (!part_in_view(actor, part, sheet)) continue;
        if (part.g == sheet_attachment) {
            if (depth == 0) attach_arm(part, player_left, depth);
            continue;
        }
        draw_sprite_part(actor, part, sheet);
    }
}

}  // namespace

void draw_animation_frame(Actor& actor, const ParsedFrameScript& script) { draw_frame(actor, script, 0); }
