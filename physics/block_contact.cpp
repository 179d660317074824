#include "physics/block_contact.h"

#include <algorithm>
#include <cmath>

#include "actors/anim_numbers.h"
#include "actors/animation.h"
#include "platform/rt_number.h"

namespace {

constexpr float corner_slack = 3;
constexpr float one_way_slack = 2;

// Heights are 0 when not computed; the landing test reads them rounded.
bool rounds_nonzero(float v) { return rt_round(v) != 0; }

// Working values: the actor's position rounded to 32 bits, its swept box
// and its step origin relative to the block.
struct Sweep {
    float x, y;    // position now
    float px, py;  // position at the start of the step
    float ox, oy;  // start position carried along with the block's motion
    float half_w;  // floor(w / 2)
    float w, h;
    float left, right, top, feet;  // L, R, T, F
    float centre_y;
    float probe;  // px of the edge tests: moves from x to a foot corner
};

struct Contact {
    bool top = false, head = false, left = false, right = false;
    float lx = 0, rx = 0;  // side edges' x at the centre height
    float ty = 0, by = 0;  // 0: not computed
    float st = 0;          // top edge slope, 0 when not computed
    bool any() const { return top || head || left || right; }
    void clear_sides() { left = right = false; }
};

// Which block types each collision layer meets, tested in this order.
bool layer_excludes(std::int16_t layer, std::int16_t type) {
    if ((layer >= 3 && type >= 9) || (layer >= 4 && type <= 6)) return true;
    if (layer >= 0 && layer <= 2 && type >= 7 && type <= 10) return true;
    return layer < 0 && type <= 8;
}

// Blocks a floating actor passes: one-way ones and (except for shots) the
// one the player carries.
bool floats_through(const Actor& a, const Block& b) {
    if (a.state != ActorState::floating) return false;
    return b.type == BlockType::one_way || b.type == BlockType::tile_one_way ||
           (b.carrier == 1 && a.kind != ActorKind::shot);
}

bool pair_excluded(const Actor& a, const Block& b) {
    if (a.kind == ActorKind::scene_panel || a.kind == ActorKind::panel_overlay) return true;
    if (layer_excludes(a.layer, b.type)) return true;
    if (floats_through(a, b)) return true;
    if (a.kind == ActorKind::shot && b.type == BlockType::one_way && a.anim != ProjectileAnim::piercing_fall) return true;
    if (b.type == BlockType::tile_backdrop) return true;
    return b.slot == a.carried_block;
}

// Nothing moved since the last landing: saves the geometry.
bool resting(const Actor& a, const Block& b) {
    return a.ground_counter == 1 && b.x == b.prev_x && b.y == b.prev_y && a.x == a.prev_x &&
           a.y == a.prev_y;
}

Sweep make_sweep(const Actor& a, const Block& b) {
    Sweep s{};
    s.x = static_cast<float>(a.x);
    s.y = static_cast<float>(a.y);
    s.px = static_cast<float>(a.prev_x);
    s.py = static_cast<float>(a.prev_y);
    s.ox = s.px + (b.x - b.prev_x);
    s.oy = s.py + (b.y - b.prev_y);
    s.w = a.width;
    s.h = a.height;
    s.half_w = std::floor(s.w / 2);
    const SweptBox box = swept_box(a);
    s.left = box.left;
    s.right = box.right;
    s.top = box.top;
    s.feet = box.feet;
    s.centre_y = s.y - s.h / 2;
    s.probe = s.x;
    return s;
}

// x of the side edge from (xa, ya) to (xb, yb) at height cy; false for a
// flat side edge, which gives no contact.
bool side_edge_x(float xa, float ya, float xb, float yb, float cy, float& out) {
    const float dy = yb - ya;
    if (dy == 0) return false;
    out = xa + (xb - xa) / dy * (cy - ya);
    return std::isfinite(out);
}

void test_left_edge(const Sweep& s, const Block& b, Contact& c) {
    if (!(s.x > s.ox && b.bottom_left_y > s.top && b.top_left_y < s.feet)) return;
    if (!side_edge_x(b.top_left_x, b.top_left_y, b.bottom_left_x, b.bottom_left_y, s.centre_y, c.lx)) return;
    if (s.right > c.lx && s.left < c.lx) c.left = true;
}

void test_right_edge(const Sweep& s, const Block& b, Contact& c) {
    if (!(s.x < s.ox && b.bottom_right_y > s.top && b.top_right_y < s.feet)) return;
    if (!side_edge_x(b.top_right_x, b.top_right_y, b.bottom_right_x, b.bottom_right_y, s.centre_y, c.rx)) {
        return;
    }
    if (s.right > c.rx && s.left < c.rx) c.right = true;
}

// Moves the probe to the foot corner that meets the slope first, then
// clamps it into the edge's x range.
void place_probe(Sweep& s, float toward_left_when, float x_from, float x_to) {
    if (toward_left_when > 0) s.probe = s.probe - s.half_w;
    if (toward_left_when < 0) s.probe = s.probe + s.half_w;
    if (x_from > s.probe) s.probe = x_from;
    if (x_to < s.probe) s.probe = x_to;
}

void test_top_edge(Sweep& s, const Block& b, Contact& c) {
    const float x1 = b.top_left_x, y1 = b.top_left_y, x3 = b.top_right_x, y3 = b.top_right_y;
    if (!(x3 > s.left && x1 < s.right)) return;
    const float run = x3 - x1;
    if (run == 0) return;
    const float st = (y3 - y1) / run;
    if (!std::isfinite(st)) return;
    c.st = st;
    place_probe(s, st, x1, x3);
    c.ty = y1 + (s.probe - x1) * st;
    // One pixel of slack on each side of the edge's height range.
    if (s.feet + 1 > std::min(y1, y3) && s.top - 1 < std::max(y1, y3) && s.feet > c.ty) c.top = true;
}

void test_bottom_edge(Sweep& s, const Block& b, Contact& c) {
    const float x2 = b.bottom_left_x, y2 = b.bottom_left_y, x4 = b.bottom_right_x, y4 = b.bottom_right_y;
    if (!(x4 > s.left && x2 < s.right)) return;
    const float run = x4 - x2;
    if (run == 0) return;
    const float sb = (y4 - y2) / run;
    if (!std::isfinite(sb)) return;
    place_probe(s, -sb, x2, x4);
    c.by = y2 + (s.probe - x2) * sb;
    if (s.feet > std::min(y2, y4) && s.top < std::max(y2, y4) && s.top < c.by) c.head = true;
}

// A side contact whose foot (head) lies within 3 pixels of the side's top
// (bottom) corner becomes a top (head) contact: the actor steps onto it.
void apply_corner_slack(const Sweep& s, bool& side, float corner_top_y, float corner_bottom_y, Contact& c) {
    if (!side) return;
    c.top = false;
    c.head = false;
    if (std::fabs(s.feet - corner_top_y) <= corner_slack) {
        side = false;
        if (c.ty != 0) c.top = true;
    }
    if (std::fabs(s.top - corner_bottom_y) <= corner_slack) {
        side = false;
        if (c.by != 0) c.head = true;
    }
}

// Landing or head contact wins over a side contact when the feet (head)
// started the step on the near side of that edge.
void prefer_vertical(const Sweep& s, Contact& c) {
    if (rounds_nonzero(c.ty) && s.feet - (s.y - s.oy) <= c.ty) c.clear_sides();
    if (rounds_nonzero(c.by) && s.top + (s.oy - s.y) >= c.by) c.clear_sides();
}

// The motion climbs more steeply than the top edge: the actor passes.
bool rising_through_slope(const Actor& a, const Contact& c) {
    if (!c.top || !(a.vy < 0)) return false;
    const float vx = static_cast<float>(a.vx), vy = static_cast<float>(a.vy);
    return c.st > (vy + 1.1f) / (vx + 1.1f);
}

// One-way blocks stop only a fall onto their top; false: no contact at all.
bool one_way_allows(const Actor& a, const Sweep& s, const Block& b, Contact& c) {
    if (b.type != BlockType::tile_one_way && b.type != BlockType::one_way) return true;
    c.head = false;
    c.clear_sides();
    if (c.top && s.oy - one_way_slack > c.ty) return false;
    return !(a.vy < 0 && s.y < s.oy);
}

// Carried platforms marked top-only: for kinds 2 and up only the top
// counts, and only for feet that started above its top-left corner.
void apply_top_only(const Actor& a, const Block& b, Contact& c) {
    if (b.top_only != 1 || a.kind < 2) return;
    if (!(a.kind == ActorKind::shot && a.anim == ProjectileAnim::piercing_run)) c.clear_sides();
    c.head = false;
    if (static_cast<float>(a.prev_y) > b.top_left_y) c.top = false;
}

void bump_head(Actor& a, const Contact& c) {
    if (a.kind != ActorKind::player || a.state != 5 || !c.head || a.anim == a.anim_head_bump) return;
    set_actor_anim(a, a.anim_head_bump);
    a.vx = 0;
}

float resolve(Actor& a, const Sweep& s, const Contact& c) {
    if (c.top) {
        a.y = c.ty;
        if (a.anim == a.anim_airborne) set_actor_anim(a, 1);
        return BlockHit::landed;  // vy is zeroed by the next pre-step
    }
    if (c.head) {
        a.y = std::floor(c.by + s.h + 1);
        if (a.vy < 0) a.vy = 0;
        return BlockHit::head;
    }
    if (c.left) {
        a.x = std::floor(c.lx - s.w / 2 - 1);
        return BlockHit::pushed_left;
    }
    if (c.right) {
        a.x = std::floor(c.rx + s.w / 2 + 1);
        return BlockHit::pushed_right;
    }
    return BlockHit::none;
}

}  // namespace

SweptBox swept_box(const Actor& a) {
    const float x = static_cast<float>(a.x), y = static_cast<float>(a.y);
    const float px = static_cast<float>(a.prev_x), py = static_cast<float>(a.prev_y);
    const float half_w = std::floor(static_cast<float>(a.width) / 2);
    SweptBox box{x - half_w, x + half_w, y - static_cast<float>(a.height), y};
    // Along the actor's own motion, not the one relative to the block: the
    // feet reach the lowest and the top the highest point of the step.
    if (x > px) box.left = box.left - (x - px);
    if (px > x) box.right = box.right + (px - x);
    if (y > py) box.top = box.top - (y - py);
    if (py > y) box.feet = box.feet + (py - y);
    return box;
}

// Every flag needs the box inside the block's heights (the top test's pixel
// of slack included) and, with upright sides (lx = X1, rx = X3 exactly),
// across its x range; without a flag every later step gives none.
bool may_touch(const SweptBox& box, const Block& b) {
    const float y_min = std::min(std::min(b.top_left_y, b.top_right_y), std::min(b.bottom_left_y, b.bottom_right_y));
    const float y_max = std::max(std::max(b.top_left_y, b.top_right_y), std::max(b.bottom_left_y, b.bottom_right_y));
    if (!(box.feet + 1 > y_min && box.top - 1 < y_max)) return false;
    if (b.top_left_x != b.bottom_left_x || b.top_right_x != b.bottom_right_x) return true;
    const float x_min = std::min(b.top_left_x, b.top_right_x);
    const float x_max = std::max(b.top_left_x, b.top_right_x);
    return box.left < x_max && box.right > x_min;
}

float collide_actor_with_block(Actor& actor, const Block& block) {
    if (pair_excluded(actor, block) || resting(actor, block)) return BlockHit::none;
    Sweep s = make_sweep(actor, block);
    // The edge tests only compute: leaving early when nothing moved
    // relative to the block, or nothing can touch, gives the same none.
    if (s.x == s.ox && s.y == s.oy) return BlockHit::none;
    if (!may_touch({s.left, s.right, s.top, s.feet}, block)) return BlockHit::none;
    Contact c;
    test_left_edge(s, block, c);
    test_right_edge(s, block, c);
    test_top_edge(s, block, c);
    test_bottom_edge(s, block, c);
    prefer_vertical(s, c);
    apply_corner_slack(s, c.left, block.top_left_y, block.bottom_left_y, c);
    apply_corner_slack(s, c.right, block.top_right_y, block.bottom_right_y, c);
    if (rising_through_slope(actor, c)) return BlockHit::none;
    if (!one_way_allows(actor, s, block, c)) return BlockHit::none;
    apply_top_only(actor, block, c);
    if (block.type == BlockType::trigger && c.any()) return BlockHit::trigger;
    bump_head(actor, c);
    if (actor.kind == ActorKind::shot && actor.anim != ProjectileAnim::piercing_run && c.any()) return BlockHit::landed;
    return resolve(actor, s, c);
}
