// rt_map_triangle: scan conversion and the source mapping.
//
// The destination vertices are sorted top to bottom (A, B, C); the long
// edge A-C bounds one side of every row, A-B and B-C the other. Each row's
// span comes from the two edges' crossings: the left end includes a pixel
// on the edge, the right end only on a vertical edge (see rt_triangle.h).
// An edge's crossing is computed from its endpoints in one fixed order, so
// two triangles sharing an edge agree on it to the last bit and neither
// leaves a gap nor draws a pixel twice.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "hw_queue.h"
#include "hw_triangle.h"
#include "image_store.h"
#include "rt_triangle.h"
#include "triangle_span.h"

namespace {

using i64 = std::int64_t;

struct Vertex {
    double x, y;  // destination
    double u, v;  // source
};

struct Edge {
    double x0, y0, x1, y1;  // upper end first
    bool vertical;
};

Edge make_edge(const Vertex& a, const Vertex& b) {
    const bool a_first = a.y < b.y || (a.y == b.y && a.x <= b.x);
    const Vertex& p = a_first ? a : b;
    const Vertex& q = a_first ? b : a;
    return {p.x, p.y, q.x, q.y, p.x == q.x};
}

double edge_x(const Edge& e, double y) {
    if (e.vertical) return e.x0;
    return e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
}

i64 left_end(const Edge& e, double y) { return static_cast<i64>(std::ceil(edge_x(e, y))); }

i64 right_end(const Edge& e, double y) {
    const double x = edge_x(e, y);
    return static_cast<i64>(e.vertical ? std::floor(x) : std::ceil(x) - 1.0);
}

// The ends that the two short edges give a row. At B's own row both edges
// pass through B, and a slanted right edge there keeps B out even when the
// other edge is vertical; a horizontal edge lends no end.
i64 short_left_end(const Edge& upper, const Edge& lower, const Vertex& b, const Vertex& c, double y) {
    return left_end((y < b.y || b.y == c.y) ? upper : lower, y);
}

i64 short_right_end(const Edge& upper, const Edge& lower, const Vertex& b, const Vertex& c, double y) {
    if (y < b.y || b.y == c.y) return right_end(upper, y);
    if (y > b.y || upper.y0 == upper.y1) return right_end(lower, y);
    return std::min(right_end(upper, y), right_end(lower, y));
}

SourceMap make_map(const Vertex& a, const Vertex& b, const Vertex& c, double det) {
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double bu = b.u - a.u, cu = c.u - a.u, bv = b.v - a.v, cv = c.v - a.v;
    return {a.x,
            a.y,
            a.u,
            a.v,
            (bu * cy - cu * by) / det,
            (cu * bx - bu * cx) / det,
            (bv * cy - cv * by) / det,
            (cv * bx - bv * cx) / det};
}

bool in_limits(float v) { return v >= -rt_triangle_limit && v <= rt_triangle_limit; }  // false for NaN

bool valid_triangle(const RtTriangle& t) {
    return in_limits(t.x1) && in_limits(t.y1) && in_limits(t.x2) && in_limits(t.y2) && in_limits(t.x3) &&
           in_limits(t.y3);
}

std::array<Vertex, 3> sorted_vertices(const RtTriangle& s, const RtTriangle& t) {
    std::array<Vertex, 3> v{{{t.x1, t.y1, s.x1, s.y1}, {t.x2, t.y2, s.x2, s.y2}, {t.x3, t.y3, s.x3, s.y3}}};
    const auto above = [](const Vertex& p, const Vertex& q) { return p.y < q.y || (p.y == q.y && p.x < q.x); };
    std::sort(v.begin(), v.end(), above);
    return v;
}

double determinant(const Vertex& a, const Vertex& b, const Vertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

void draw_triangle(const RtImage& src, RtImage& dst, const RtTriangle& s, const RtTriangle& t, std::int32_t alpha) {
    const std::array<Vertex, 3> v = sorted_vertices(s, t);
    const Vertex &a = v[0], &b = v[1], &c = v[2];
    const double det = determinant(a, b, c);
    if (det == 0.0) return;
    const double x_min = std::min({a.x, b.x, c.x}), x_max = std::max({a.x, b.x, c.x});
    const SpanSampler sampler = make_span_sampler(src, make_map(a, b, c, det), alpha,
                                                  std::max<i64>(static_cast<i64>(std::ceil(x_min)), 0),
                                                  std::min<i64>(static_cast<i64>(std::floor(x_max)), dst.width - 1));
    const Edge long_edge = make_edge(a, c), upper = make_edge(a, b), lower = make_edge(b, c);
    const bool long_on_left = det > 0.0;  // B lies right of A-C

    const i64 y_first = std::max<i64>(static_cast<i64>(std::ceil(a.y)), 0);
    const i64 y_last = std::min<i64>(static_cast<i64>(std::floor(c.y)), dst.height - 1);
    for (i64 y = y_first; y <= y_last; ++y) {
        const double fy = static_cast<double>(y);
        i64 x0 = 0, x1 = 0;
        if (long_on_left) {
            x0 = left_end(long_edge, fy);
            x1 = short_right_end(upper, lower, b, c, fy);
        } else {
            x0 = short_left_end(upper, lower, b, c, fy);
            x1 = right_end(long_edge, fy);
        }
        x0 = std::max<i64>(x0, 0);
        x1 = std::min<i64>(x1, dst.width - 1);
        if (x0 > x1) continue;
        std::uint32_t* row = dst.pixels.data() + y * dst.width + x0;
        draw_span(sampler, row, x0, y, x1 - x0 + 1, dst.blend);
    }
}

void map_triangle(std::int32_t cull, const RtTriangle& source, rt_image source_image, const RtTriangle& dest,
                  rt_image dest_image, std::int32_t alpha, bool smooth, rt_where where) {
    const RtImage* src = rt_image_checked(source_image, where);
    if (src == nullptr) return;
    RtImage* dst = rt_image_checked(dest_image, where);
    if (dst == nullptr) return;
    if (cull != 0 || !valid_triangle(source) || !valid_triangle(dest)) {
        rt_error(rt_err_illegal_function_call, where);
        return;
    }
    // Smoothing belongs to hardware images, drawn on the display side.
    if ((src->mode == rt_mode_hardware || dst->mode == rt_mode_hardware) &&
        hw_map_triangle(*src, *dst, source, dest, alpha, smooth)) {
        return;
    }
    rt_image_changed(*dst);
    draw_triangle(*src, *dst, source, dest, alpha);
}

}  // namespace

bool hw_triangle_setup(const RtTriangle& source, const RtTriangle& dest, HwTriangleSetup& out) {
    const std::array<Vertex, 3> v = sorted_vertices(source, dest);
    const Vertex &a = v[0], &b = v[1], &c = v[2];
    const double det = determinant(a, b, c);
    if (det == 0.0) return false;
    out = {a.x, a.y, b.x, b.y, c.x, c.y, det > 0.0, make_map(a, b, c, det)};
    return true;
}

void rt_map_triangle(std::int32_t cull, const RtTriangle& source, rt_image source_image, const RtTriangle& dest,
                     rt_image dest_image, bool smooth, rt_where where) {
    map_triangle(cull, source, source_image, dest, dest_image, -1, smooth, where);
}

void rt_map_triangle_faded(std::int32_t cull, const RtTriangle& source, rt_image source_image, const RtTriangle& dest,
                           rt_image dest_image, bool smooth, std::int32_t alpha, rt_where where) {
    if (alpha < 0 || alpha > 255) {
        rt_error(rt_err_illegal_function_call, where);
        return;
    }
    map_triangle(cull, source, source_image, dest, dest_image, alpha, smooth, where);
}
