#include "tools/data_looks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The scales that shape the painters. Each row sets all six, and a painter reads only the ones it
// needs; the crate reads none.
struct PoseParams {
    double squash;  // body pressed down, 0..1
    double lean;    // top leans forward (negative: back), per unit of height
    double stride;  // leg phase -1..1
    double reach;   // front limb forward 0..1
    double tuck;    // feet pulled up 0..1
    bool hurt;
};

// Row k - 1 holds pose k, so the order must follow LookPose's numbering; paint_look and look_point
// both index by pose - 1.
constexpr std::array<PoseParams, look_pose_count> pose_params{{
    {0.0, 0.0, 0.0, 0.0, 0.0, false},     // stand
    {0.035, 0.0, 0.0, 0.1, 0.0, false},   // breathe
    {0.0, 0.05, 1.0, 0.2, 0.0, false},    // stride a
    {0.0, 0.05, -1.0, 0.2, 0.0, false},   // stride b
    {0.0, 0.03, 0.3, 0.5, 1.0, false},    // air
    {0.0, 0.12, 0.5, 1.0, 0.0, false},    // action
    {0.04, -0.14, -0.3, 0.0, 0.2, true},  // hurt
}};

// One frame being painted: local coordinates u (-1..1 across the width)
// and v (0 at the feet, 1 at the top) mapped to canvas points.
struct Figure {
    Canvas& c;
    // Canvas point of u = 0, v = 0: the frame's horizontal centre, two pixels above its bottom
    // edge.
    Point foot;
    // w and h are the pixel spans of u -1..1 and v 0..1; paint_look sets them to the frame size
    // less 6.
    double w;
    double h;
    PoseParams p;
    std::uint32_t body;
    std::uint32_t accent;

    // Squash shrinks v before the lean and height are applied, so the lean grows with height: with
    // lean 0.12, h 100 and v 1 the point moves 12 pixels forward. Canvas y grows downward, hence
    // the subtraction.
    Point at(double u, double v) const {
        const double vv = v * (1.0 - p.squash);
        return {foot.x + u * w / 2.0 + p.lean * vv * h, foot.y - vv * h};
    }
    // These convert sizes, not positions: u radii to half-widths in pixels, v radii to full
    // heights, without squash or lean.
    double sx(double u) const { return u * w / 2.0; }
    double sy(double v) const { return v * h; }
    void disc(double u, double v, double ru, double rv, std::uint32_t colour) const {
        const Point q = at(u, v);
        c.fill_ellipse(q.x, q.y, sx(ru), sy(rv), colour);
    }
    void poly(std::initializer_list<Point> uv, std::uint32_t colour) const {
        std::vector<Point> pts;
        for (const Point& q : uv) pts.push_back(at(q.x, q.y));
        c.fill_polygon(pts, colour);
    }
    void bar(Point a, Point b, double thickness, std::uint32_t colour) const {
        c.stroke(at(a.x, a.y), at(b.x, b.y), thickness, colour);
    }
    // The white has radii of size pixels both ways (size / w * 2 half-widths is size pixels). The
    // pupil has radii size / 2 across and 0.6 size down and sits size / 2 pixels forward, so it
    // touches the white's leading edge.
    void eye(double u, double v, double size) const {
        disc(u, v, size / w * 2.0, size / h, 0xFFFFFFFFu);
        disc(u + size / w, v, size / w, size / h * 0.6, 0xFF101018u);
    }
};

constexpr std::uint32_t dark = 0xFF181820u;

// Only the cape is painted behind the body; the other marks are painted last by paint_mark_front.
void paint_mark_back(const Figure& f, Mark mark) {
    if (mark == Mark::cape) f.poly({{-0.3, 0.8}, {0.1, 0.8}, {-0.2, 0.1}, {-0.85, 0.15}}, shade(f.accent, 0.7));
}

void paint_mark_front(const Figure& f, Mark mark) {
    const double head_v = 0.87;
    switch (mark) {
    case Mark::visor: f.poly({{-0.05, head_v + 0.02}, {0.36, head_v + 0.02}, {0.36, head_v - 0.03}, {-0.05, head_v - 0.03}}, f.accent); break;
    case Mark::horns:
        f.poly({{-0.25, 0.93}, {-0.12, 0.95}, {-0.35, 1.05}}, f.accent);
        f.poly({{0.12, 0.95}, {0.25, 0.93}, {0.35, 1.05}}, f.accent);
        break;
    // Shaft ends slide with reach. At reach 0 it runs from (-0.25, 0.2) to (0.55, 1.0); at reach 1
    // it runs from (0.85, 0.6) to (1.85, 0.7), nearly level and past u = 1, where the frame clip
    // cuts it.
    case Mark::spear: {
        const double reach = f.p.reach;
        const Point grip{0.35 + 0.5 * reach, 0.5 + 0.1 * reach};
        f.bar({grip.x - 0.6 + 0.6 * reach, 0.2 + 0.4 * reach}, {grip.x + 0.2 + 0.8 * reach, 1.0 - 0.3 * reach}, 3.0, shade(f.accent, 0.6));
        // The head sits on the shaft's far end, and its point leans forward by 0.05 * reach.
        const Point tip{grip.x + 0.2 + 0.8 * reach, 1.0 - 0.3 * reach};
        f.poly({{tip.x - 0.08, tip.y - 0.02}, {tip.x + 0.08, tip.y - 0.02}, {tip.x + 0.05 * reach, tip.y + 0.1}}, f.accent);
        break;
    }
    case Mark::crest: f.poly({{-0.2, 0.95}, {0.15, 0.97}, {-0.1, 1.06}}, f.accent); break;
    case Mark::shield: f.disc(0.3, 0.58, 0.3, 0.14, f.accent); break;
    case Mark::hood: f.poly({{-0.32, 0.8}, {0.3, 0.8}, {0.22, 0.96}, {-0.1, 1.03}, {-0.36, 0.9}}, shade(f.accent, 0.8)); break;
    // These draw nothing here: the cape is painted before the body and the tip only by paint_orb.
    case Mark::none:
    case Mark::cape:
    case Mark::tip: break;
    }
}

// A standing figure. The player's own arms are separate actors, so its
// look has none.
void paint_humanoid(const Figure& f, Mark mark, bool own_arm) {
    // The call order is the layering: back mark, legs, torso, head, eye, arm, then front marks
    // over everything.
    paint_mark_back(f, mark);
    // Tuck lifts the feet and, through (1 - tuck), cancels the stride spread, so in the air pose
    // (tuck 1) both feet hang together.
    const double foot_lift = 0.12 * f.p.tuck;
    const double spread = 0.35 * f.p.stride;
    const std::uint32_t legs = shade(f.body, 0.65);
    f.bar({-0.18, 0.42}, {-0.22 - spread * (1.0 - f.p.tuck), foot_lift + 0.02}, f.w * 0.16, legs);
    f.bar({0.18, 0.42}, {0.22 + spread * (1.0 - f.p.tuck), foot_lift + 0.02}, f.w * 0.16, shade(legs, 1.15));
    f.poly({{-0.34, 0.42}, {0.34, 0.42}, {0.4, 0.77}, {-0.4, 0.77}}, f.body);
    f.poly({{-0.34, 0.42}, {0.34, 0.42}, {0.35, 0.48}, {-0.35, 0.48}}, shade(f.body, 0.7));
    f.disc(0.05, 0.87, 0.3, 0.1, shade(f.body, 1.25));
    f.eye(0.2, 0.88, std::max(2.0, f.w * 0.05));
    // The hero passes false and the humanoid true. The hand moves from (0.3, 0.45) at reach 0 to
    // (1.05, 0.67) at reach 1.
    if (own_arm) {
        const Point hand{0.3 + 0.75 * f.p.reach, 0.45 + 0.22 * f.p.reach};
        f.bar({0.2, 0.74}, hand, f.w * 0.13, shade(f.body, 0.85));
        f.disc(hand.x, hand.y, 0.09, 0.035, f.accent);
    }
    paint_mark_front(f, mark);
}

// The orb sits at the middle of its frame, where a turned drawing turns.
// Its glow is opaque: the first faded drawing from a sheet leaves every
// partly transparent pixel of it opaque for the rest of the run.
void paint_orb(const Figure& f, Mark mark) {
    const double pulse = 1.0 + 0.08 * f.p.stride + 0.15 * f.p.reach;
    // mid is half the height plus one pixel. With squash 0 it lands on the frame's centre row:
    // foot.y - h / 2 - 1 = top + fh - 2 - (fh - 6) / 2 - 1 = top + fh / 2.
    const double mid = 0.5 + 1.0 / f.h;
    const double r = 0.45 * pulse;  // in half widths; the same in pixels as r / 2 heights
    f.disc(0.0, mid, r + 0.16, (r + 0.16) * 0.5, shade(f.body, 0.55));
    f.disc(0.0, mid, r + 0.08, (r + 0.08) * 0.5, mix(f.body, f.accent, 0.35));
    f.disc(0.0, mid, r, r * 0.5, f.body);
    if (mark == Mark::tip) {
        f.poly({{0.1, mid + 0.15}, {1.08, mid}, {0.1, mid - 0.15}}, shade(f.body, 0.55));
        f.poly({{0.16, mid + 0.1}, {0.96, mid}, {0.16, mid - 0.1}}, f.accent);
        f.disc(-0.25, mid + 0.05, 0.14, 0.07, shade(f.body, 0.6));
    } else {
        f.disc(0.12, mid + 0.06, 0.2, 0.1, f.accent);
    }
    // Only the action pose has reach 1.0, so only that frame draws the burst.
    if (f.p.reach >= 1.0) {
        // The burst of an impact: rays all round.
        const Point c = f.at(0.0, mid);
        // Rays start just outside the outer glow ring and end at w / 2 + 1.5 pixels. Because w is
        // the frame width less 6, that is 1.5 pixels inside the frame's side edges.
        const double inner = f.sx(r + 0.22), outer = f.w / 2.0 + 1.5;
        for (int k = 0; k < 8; ++k) {
            // Eight rays 0.785 radians (45 degrees) apart, offset by 0.39 radians so that none
            // lies on an axis.
            const double angle = k * 0.785398163 + 0.39;
            const Point dir{std::cos(angle), std::sin(angle)};
            f.c.stroke({c.x + dir.x * inner, c.y + dir.y * inner}, {c.x + dir.x * outer, c.y + dir.y * outer}, 2.0,
                       f.accent);
        }
    }
}

// The crate reads no pose values, so all seven of its frames come out the same.
void paint_crate(const Figure& f) {
    f.poly({{-0.9, 0.0}, {0.9, 0.0}, {0.9, 0.9}, {-0.9, 0.9}}, f.body);
    for (double v : {0.1, 0.8}) f.poly({{-0.9, v}, {0.9, v}, {0.9, v + 0.08}, {-0.9, v + 0.08}}, f.accent);
    f.bar({-0.8, 0.12}, {0.8, 0.8}, f.w * 0.05, shade(f.body, 0.7));
    f.bar({-0.8, 0.8}, {0.8, 0.12}, f.w * 0.05, shade(f.body, 0.7));
}

void paint_saucer(const Figure& f) {
    // Stride bobs the saucer between v 0.03 and 0.13. The beam needs reach above 0.5, which only
    // the action pose has, since the air pose's 0.5 does not pass.
    const double hover = 0.08 + 0.05 * f.p.stride;
    if (f.p.reach > 0.5) f.poly({{-0.2, hover + 0.3}, {0.2, hover + 0.3}, {0.5, 0.0}, {-0.5, 0.0}}, with_alpha(f.accent, 110u));
    f.disc(0.0, hover + 0.55, 0.35, 0.25, with_alpha(0xFFB0E0FFu, 220u));
    f.disc(0.0, hover + 0.35, 0.95, 0.15, f.body);
    for (double u : {-0.6, -0.2, 0.2, 0.6}) f.disc(u, hover + 0.33, 0.07, 0.04, f.accent);
    f.eye(0.15, hover + 0.58, std::max(2.0, f.w * 0.05));
}

void paint_diamond(const Figure& f) {
    // The width factor fakes a spin: stand and action give 0.55, stride a gives 0.55 + 0.4 * |1 -
    // 0.1| = 0.91, and stride b gives 0.55 + 0.4 * 1.1 = 0.99.
    const double turn = 0.55 + 0.4 * std::fabs(f.p.stride - 0.5 * f.p.reach);
    f.poly({{0.0, 0.05}, {0.9 * turn, 0.5}, {0.0, 0.95}, {-0.9 * turn, 0.5}}, f.body);
    f.poly({{0.0, 0.25}, {0.45 * turn, 0.5}, {0.0, 0.75}, {-0.45 * turn, 0.5}}, f.accent);
    f.eye(0.1 * turn, 0.5, std::max(2.0, f.w * 0.04));
}

void paint_panel(const Figure& f) {
    f.poly({{-0.95, 0.02}, {0.95, 0.02}, {0.95, 0.98}, {-0.95, 0.98}}, f.accent);
    f.poly({{-0.85, 0.08}, {0.85, 0.08}, {0.85, 0.92}, {-0.85, 0.92}}, f.body);
    for (int i = 0; i < 3; ++i) {
        const double v = 0.7 - 0.2 * i;
        f.poly({{-0.7, v}, {0.3 + 0.3 * f.p.reach - 0.2 * i, v}, {0.3 + 0.3 * f.p.reach - 0.2 * i, v + 0.06}, {-0.7, v + 0.06}},
               shade(f.accent, 1.3));
    }
}

void paint_bat(const Figure& f) {
    // Wing tips rise and fall with stride (±0.35) and rise further with tuck.
    const double flap = 0.35 * f.p.stride + 0.2 * f.p.tuck;
    f.poly({{-0.15, 0.55}, {-0.95, 0.55 + flap + 0.2}, {-0.7, 0.45 + flap}, {-0.45, 0.4}}, shade(f.body, 0.75));
    f.poly({{0.15, 0.55}, {0.95, 0.55 + flap + 0.2}, {0.7, 0.45 + flap}, {0.45, 0.4}}, shade(f.body, 0.85));
    f.disc(0.0, 0.5, 0.28, 0.2, f.body);
    f.poly({{-0.15, 0.66}, {-0.08, 0.66}, {-0.12, 0.8}}, f.body);
    f.poly({{0.08, 0.66}, {0.15, 0.66}, {0.12, 0.8}}, f.body);
    f.eye(0.12, 0.54, std::max(2.0, f.w * 0.045));
    f.disc(0.2, 0.4, 0.08, 0.03, f.accent);
}

void paint_fish(const Figure& f) {
    const double flip = 0.15 * f.p.stride;
    f.poly({{-0.55, 0.5}, {-0.95, 0.75 + flip}, {-0.95, 0.25 + flip}}, shade(f.body, 0.8));
    f.disc(0.05, 0.5, 0.65, 0.3, f.body);
    f.poly({{-0.1, 0.75}, {0.25, 0.78}, {0.0, 0.95}}, f.accent);
    f.disc(0.1, 0.42, 0.45, 0.1, shade(f.body, 1.3));
    f.eye(0.45, 0.56, std::max(2.0, f.w * 0.04));
}

void paint_bird(const Figure& f) {
    const double flap = 0.3 * f.p.stride;
    f.poly({{-0.8, 0.45}, {0.9, 0.5}, {-0.5, 0.7}}, f.body);
    f.poly({{-0.3, 0.55}, {0.2, 0.55}, {-0.2, 0.85 + flap}}, shade(f.body, 0.75));
    f.poly({{0.7, 0.52}, {0.98, 0.5}, {0.7, 0.46}}, f.accent);
    f.eye(0.45, 0.55, std::max(1.5, f.w * 0.05));
}

void paint_ghost(const Figure& f) {
    // The hem runs from the left shoulder through nine points of a sine wave, whose phase shifts
    // with stride, to the right shoulder; the points are mapped through f.at and filled directly.
    std::vector<Point> sheet{{-0.8, 0.55}};
    for (int i = 0; i <= 8; ++i) {
        const double u = -0.8 + 1.6 * i / 8.0;
        sheet.push_back({u, 0.08 + 0.06 * std::sin(i * 1.7 + f.p.stride * 2.0)});
    }
    sheet.push_back({0.8, 0.55});
    std::vector<Point> pts;
    for (const Point& q : sheet) pts.push_back(f.at(q.x, q.y));
    f.c.fill_polygon(pts, with_alpha(f.body, 215u));
    f.disc(0.0, 0.58, 0.8, 0.34, with_alpha(f.body, 215u));
    f.eye(0.15, 0.62, std::max(2.0, f.w * 0.05));
    f.eye(0.45, 0.62, std::max(2.0, f.w * 0.05));
    f.disc(0.3, 0.45, 0.12, 0.06 + 0.05 * f.p.reach, dark);
}

void paint_golem(const Figure& f) {
    const double step = 0.2 * f.p.stride;
    f.poly({{-0.6 - step, 0.0}, {-0.25 - step, 0.0}, {-0.25, 0.22}, {-0.6, 0.22}}, shade(f.body, 0.6));
    f.poly({{0.25 + step, 0.0}, {0.6 + step, 0.0}, {0.6, 0.22}, {0.25, 0.22}}, shade(f.body, 0.6));
    f.poly({{-0.9, 0.2}, {0.9, 0.2}, {0.9, 0.95}, {-0.9, 0.95}}, f.body);
    f.poly({{-0.9, 0.2}, {0.9, 0.2}, {0.9, 0.3}, {-0.9, 0.3}}, shade(f.body, 0.7));
    f.poly({{0.1, 0.72}, {0.75, 0.72}, {0.75, 0.8}, {0.1, 0.8}}, f.accent);
    // The fist juts past the body's right edge by 0.1 * reach; at reach 0 this quad has zero
    // width.
    f.poly({{0.9, 0.45}, {0.9 + 0.1 * f.p.reach, 0.45}, {0.9 + 0.1 * f.p.reach, 0.6}, {0.9, 0.6}}, f.accent);
}

void paint_crab(const Figure& f) {
    for (int i = 0; i < 3; ++i) {
        const double u = -0.5 + 0.3 * i;
        f.bar({u, 0.3}, {u - 0.15 + 0.1 * f.p.stride, 0.02}, f.w * 0.04, shade(f.body, 0.6));
    }
    // open runs from 0.1 to 0.3 with reach and spreads the upper and lower claw tips apart.
    const double open = 0.1 + 0.2 * f.p.reach;
    f.bar({0.5, 0.45}, {0.75, 0.7}, f.w * 0.06, shade(f.body, 0.8));
    f.poly({{0.7, 0.68}, {1.0, 0.72 + open}, {0.98, 0.78}, {0.72, 0.78}}, f.accent);
    f.poly({{0.7, 0.66}, {1.0, 0.62 - open}, {0.98, 0.58}, {0.72, 0.6}}, f.accent);
    f.disc(-0.05, 0.45, 0.7, 0.22, f.body);
    f.disc(-0.05, 0.52, 0.5, 0.1, shade(f.body, 1.3));
    f.eye(0.3, 0.68, std::max(2.0, f.w * 0.03));
}

void paint_target(const Figure& f) {
    f.bar({0.0, 0.0}, {0.0, 0.5}, f.w * 0.1, shade(f.accent, 0.5));
    const double wobble = 0.05 * f.p.stride;
    f.disc(wobble, 0.72, 0.9, 0.26, f.body);
    f.disc(wobble, 0.72, 0.6, 0.17, 0xFFF0F0F0u);
    f.disc(wobble, 0.72, 0.3, 0.085, f.accent);
}

void paint_banner(const Figure& f) {
    const double wave = 0.05 * f.p.stride;
    f.poly({{-0.98, 0.2}, {-0.85, 0.5}, {-0.98, 0.8}, {0.98, 0.8 + wave}, {0.85, 0.5}, {0.98, 0.2 + wave}}, f.body);
    f.poly({{-0.8, 0.45}, {0.8, 0.45 + wave}, {0.8, 0.55 + wave}, {-0.8, 0.55}}, f.accent);
}

void paint_pole(const Figure& f) {
    f.bar({0.55, 0.0}, {0.55 + 0.2 * f.p.reach, 1.0}, f.w * 0.1, shade(f.accent, 0.6));
    f.poly({{0.4 + 0.2 * f.p.reach, 0.98}, {0.7 + 0.2 * f.p.reach, 0.98}, {0.55 + 0.2 * f.p.reach, 1.0}}, f.accent);
    f.bar({-0.1, 0.0}, {-0.1 + 0.15 * f.p.stride, 0.45}, f.w * 0.18, shade(f.body, 0.7));
    f.bar({0.0, 0.4}, {0.05, 0.8}, f.w * 0.3, f.body);
    f.disc(0.05, 0.86, 0.35, 0.06, shade(f.body, 1.25));
    f.eye(0.2, 0.87, std::max(1.5, f.w * 0.08));
}

// Upright whatever the pose; a reaching pose draws the corners in.
void paint_brackets(const Figure& f) {
    // A copy with lean and squash set to 0 keeps at() from tilting or shrinking the brackets,
    // whatever pose row is passed in.
    Figure g = f;
    g.p.lean = 0.0;
    g.p.squash = 0.0;
    const double in = 0.1 * f.p.reach;
    const double thickness = std::max(3.0, f.w * 0.07);
    // The dark pass goes first and 3 pixels thicker, then the accent pass goes over it, outlining
    // each bracket.
    for (const std::uint32_t colour : {dark, f.accent}) {
        const double t = colour == dark ? thickness + 3.0 : thickness;
        for (const double su : {-1.0, 1.0}) {
            for (const double sv : {-1.0, 1.0}) {
                // Corners pull in by 0.1 * reach across and 0.05 * reach up and down. At reach 0
                // they sit at u ±0.92 and v 0.04 and 0.96, and each arm reaches 0.4 inward.
                const Point corner{su * (0.92 - in), 0.5 + sv * (0.46 - in / 2.0)};
                g.bar(corner, {corner.x - su * 0.4, corner.y}, t, colour);
                g.bar(corner, {corner.x, corner.y - sv * 0.4}, t, colour);
            }
        }
    }
}

}  // namespace

void paint_look(Canvas& canvas, int left, int top, const Look& look, int pose) {
    // Poses outside 1..7 are clamped, so 0 paints the stand and 9 the hurt pose, and the table is
    // never read past its end.
    const PoseParams& p = pose_params[static_cast<std::size_t>(std::clamp(pose, 1, look_pose_count) - 1)];
    // The clip keeps parts that reach past the frame, such as a thrust spear, out of neighbouring
    // frames; clip_all at the end lifts it again.
    canvas.clip_to(left, top, look.frame_width, look.frame_height);
    // Only the main colour is mixed toward white for the hurt pose; the accent keeps its own
    // colour.
    const std::uint32_t body = p.hurt ? mix(look.colour, 0xFFFFFFFFu, 0.45) : look.colour;
    // Feet sit two pixels above the frame's bottom edge, and the figure spans the frame size less
    // 6 pixels.
    const Figure f{canvas,
                   {left + look.frame_width / 2.0, top + look.frame_height - 2.0},
                   look.frame_width - 6.0,
                   look.frame_height - 6.0,
                   p,
                   body,
                   look.accent};
    switch (look.shape) {
    case Shape::hero: paint_humanoid(f, look.mark, false); break;
    case Shape::humanoid: paint_humanoid(f, look.mark, true); break;
    case Shape::orb: paint_orb(f, look.mark); break;
    case Shape::crate: paint_crate(f); break;
    case Shape::saucer: paint_saucer(f); break;
    case Shape::diamond: paint_diamond(f); break;
    case Shape::panel: paint_panel(f); break;
    case Shape::bat: paint_bat(f); break;
    case Shape::fish: paint_fish(f); break;
    case Shape::bird: paint_bird(f); break;
    case Shape::ghost: paint_ghost(f); break;
    case Shape::golem: paint_golem(f); break;
    case Shape::crab: paint_crab(f); break;
    case Shape::target: paint_target(f); break;
    case Shape::banner: paint_banner(f); break;
    case Shape::pole: paint_pole(f); break;
    case Shape::brackets: paint_brackets(f); break;
    }
    canvas.clip_all();
}

void paint_arm(Canvas& canvas, int left, int top, int size, std::uint32_t colour, bool attack) {
    canvas.clip_to(left, top, size, size);
    const double c = size / 2.0;
    const Point shoulder{left + c, top + c};
    // At rest the elbow drops 0.2 size and the fist hangs 0.38 size below the shoulder. Attacking,
    // the elbow sits 0.22 size forward and 2 pixels down, and the fist 0.4 size straight forward.
    const Point elbow = attack ? Point{shoulder.x + size * 0.22, shoulder.y + 2.0} : Point{shoulder.x + 2.0, shoulder.y + size * 0.2};
    const Point fist = attack ? Point{shoulder.x + size * 0.4, shoulder.y} : Point{shoulder.x + 4.0, shoulder.y + size * 0.38};
    canvas.stroke(shoulder, elbow, size * 0.13, shade(colour, 0.7));
    canvas.stroke(elbow, fist, size * 0.11, shade(colour, 0.85));
    canvas.fill_ellipse(fist.x, fist.y, size * 0.1, size * 0.1, colour);
    canvas.fill_ellipse(fist.x + size * 0.02, fist.y - size * 0.03, size * 0.04, size * 0.035, shade(colour, 1.5));
    if (attack) {
        for (int i = 1; i <= 3; ++i) {
            // Three speed lines at -0.08, 0 and +0.08 size from the fist's row, running from 0.35
            // to 0.2 size behind it.
            const double y = fist.y + (i - 2) * size * 0.08;
            canvas.stroke({fist.x - size * 0.35, y}, {fist.x - size * 0.2, y}, 1.5, with_alpha(0xFFFFFFFFu, 255u));
        }
    }
    canvas.clip_all();
}

Point look_point(const Look& look, int pose, double u, double v) {
    const PoseParams& p = pose_params[static_cast<std::size_t>(std::clamp(pose, 1, look_pose_count) - 1)];
    // Repeats Figure::at with the foot at the origin, using the same w, h, squash and lean, so a
    // point found here matches where paint_look drew it.
    const double w = look.frame_width - 6.0, h = look.frame_height - 6.0;
    const double vv = v * (1.0 - p.squash);
    // The feet lie one pixel below the actor's position (see paint_look).
    return {u * w / 2.0 + p.lean * vv * h, 1.0 - vv * h};
}
