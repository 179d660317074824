#pragma once
// A picture being painted by the data tool: 0xAARRGGBB pixels, row after
// row, transparent at first. Shapes are filled by pixel centres and blended
// over what is there ("over"); everything is clipped to the picture, or to
// the clip rectangle when one is set (one frame of a sprite strip).
#include <cstdint>
#include <vector>

struct Point {
    double x;
    double y;
};

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    int clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;  // right and bottom exclusive

    Canvas(int w, int h, std::uint32_t fill = 0);

    void clip_to(int left, int top, int w, int h);
    void clip_all();

    void blend(int x, int y, std::uint32_t colour);
    void fill_rect(double left, double top, double right, double bottom, std::uint32_t colour);
    void fill_ellipse(double cx, double cy, double rx, double ry, std::uint32_t colour);
    // Any simple polygon (even-odd rule).
    void fill_polygon(const std::vector<Point>& points, std::uint32_t colour);
    // A straight bar of the given thickness with round ends.
    void stroke(Point a, Point b, double thickness, std::uint32_t colour);
};

// Colour helpers: the same colour with another alpha, lighter or darker.
std::uint32_t with_alpha(std::uint32_t colour, std::uint32_t alpha);
std::uint32_t shade(std::uint32_t colour, double factor);  // factor > 1 lightens
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);  // t = 0: a, 1: b
