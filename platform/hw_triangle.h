#pragma once
// Inside the platform: how rt_map_triangle's rasteriser sets up a triangle,
// shared with the display side so both cover the same pixels and sample the
// same source positions.
#include "rt_triangle.h"
#include "triangle_span.h"

struct HwTriangleSetup {
    // Destination vertices sorted top to bottom (ties: left first).
    double ax, ay, bx, by, cx, cy;
    bool long_on_left;  // B lies right of the long edge A-C
    SourceMap map;
};

// False for a triangle of zero area, which draws nothing.
bool hw_triangle_setup(const RtTriangle& source, const RtTriangle& dest, HwTriangleSetup& out);
