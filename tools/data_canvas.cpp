/*
 * Paints into a Canvas. Every fill ends in blend, which drops pixels outside the clip rectangle
 * and composites the colour over the pixel. fill_ellipse and fill_polygon scan row by row and hand
 * each covered span to fill_rect. stroke builds its bar from a quad and two round caps. The
 * constructor clips to the whole picture; clip_to narrows the clip, and clip_all widens it again.
 */
#include "tools/data_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t channel(std::uint32_t c, int shift) { return (c >> shift) & 255u; }

// Rounds and clamps each channel, so an overshoot such as 300 becomes 255.
std::uint32_t pack(double a, double r, double g, double b) {
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

}  // namespace

Canvas::Canvas(int w, int h, std::uint32_t fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
    // The clip fields start at 0, so without this every blend would be dropped.
    clip_all();
}

// Clamps to the picture; if the rectangle lies outside it, right ≤ left or bottom ≤ top, and every
// fill loop skips it.
void Canvas::clip_to(int left, int top, int w, int h) {
    clip_left = std::max(left, 0);
    clip_top = std::max(top, 0);
    clip_right = std::min(left + w, width);
    clip_bottom = std::min(top + h, height);
}

void Canvas::clip_all() { clip_to(0, 0, width, height); }

void Canvas::blend(int x, int y, std::uint32_t colour) {
    if (x < clip_left || x >= clip_right || y < clip_top || y >= clip_bottom) return;
    std::uint32_t& dst = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    const double sa = channel(colour, 24) / 255.0;
    // An opaque source replaces the pixel outright.
    if (sa >= 1.0) {
        dst = colour;
        return;
    }
    const double da = channel(dst, 24) / 255.0;
    // Alpha of the result of "over": 0.5 over an opaque pixel gives 1.
    const double oa = sa + da * (1.0 - sa);
    // Both source and pixel are fully transparent, so there is no colour to keep.
    if (oa <= 0.0) {
        dst = 0;
        return;
    }
    // Channels are not premultiplied, so the weighted sum is divided by the result's alpha: red
    // 255 at 0.5 over opaque blue gives red (127.5 + 0) / 1 → 128.
    auto over = [&](int shift) { return (channel(colour, shift) * sa + channel(dst, shift) * da * (1.0 - sa)) / oa; };
    dst = pack(oa * 255.0, over(16), over(8), over(0));
}

void Canvas::fill_rect(double left, double top, double right, double bottom, std::uint32_t colour) {
    // Covers pixels whose centre lies in [left, right): left 2.3 starts at pixel 2 (centre 2.5)
    // and left 2.6 at pixel 3; right 2.5 excludes pixel 2.
    const int x0 = static_cast<int>(std::ceil(left - 0.5)), x1 = static_cast<int>(std::ceil(right - 0.5));
    const int y0 = static_cast<int>(std::ceil(top - 0.5)), y1 = static_cast<int>(std::ceil(bottom - 0.5));
    for (int y = std::max(y0, clip_top); y < std::min(y1, clip_bottom); ++y)
        for (int x = std::max(x0, clip_left); x < std::min(x1, clip_right); ++x) blend(x, y, colour);
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, std::uint32_t colour) {
    if (rx <= 0.0 || ry <= 0.0) return;
    const int y0 = std::max(static_cast<int>(std::floor(cy - ry)), clip_top);
    const int y1 = std::min(static_cast<int>(std::ceil(cy + ry)), clip_bottom - 1);
    for (int y = y0; y <= y1; ++y) {
        // Each row is sampled at its centre: a circle of radius 1 at (5, 5) gives dy = -0.5 on row
        // 4, half ≈ 0.87, span 4.13..5.87, pixels 4 and 5.
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        fill_rect(cx - half, y, cx + half, y + 1, colour);
    }
}

void Canvas::fill_polygon(const std::vector<Point>& points, std::uint32_t colour) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(static_cast<int>(std::floor(top)), clip_top);
    const int y1 = std::min(static_cast<int>(std::ceil(bottom)), clip_bottom - 1);
    std::vector<double> crossings;
    for (int y = y0; y <= y1; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Skips edges that do not cross this scanline, horizontal ones included, so the
            // division below never divides by zero. The half-open test counts a vertex on the line
            // once.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings are filled in pairs, which is the even-odd rule.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) fill_rect(crossings[i], y, crossings[i + 1], y + 1, colour);
    }
}

void Canvas::stroke(Point a, Point b, double thickness, std::uint32_t colour) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double r = thickness / 2.0;
    if (length > 0.0) {
        const double nx = -dy / length * r, ny = dx / length * r;
        fill_polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour);
    }
    // The caps are drawn even when length is 0, so a zero-length stroke is a round dot.
    fill_ellipse(a.x, a.y, r, r, colour);
    fill_ellipse(b.x, b.y, r, r, colour);
}

std::uint32_t with_alpha(std::uint32_t colour, std::uint32_t alpha) { return (colour & 0x00FFFFFFu) | (alpha & 255u) << 24; }

std::uint32_t shade(std::uint32_t colour, double factor) {
    auto c = [&](int shift) {
        const double v = channel(colour, shift);
        // Above 1, the channel moves toward 255 by factor - 1 of the gap: 100 at 1.5 gives 177.5 →
        // 178. Below 1, it is scaled toward 0. Alpha stays as it was.
        return factor >= 1.0 ? v + (255.0 - v) * (factor - 1.0) : v * factor;
    };
    return pack(channel(colour, 24), c(16), c(8), c(0));
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    // Alpha is blended too, and pack clamps any t outside 0..1.
    auto c = [&](int shift) { return channel(a, shift) * (1.0 - t) + channel(b, shift) * t; };
    return pack(c(24), c(16), c(8), c(0));
}
