#pragma once
// Inside the row loops: the loops themselves, written once over a lane type
// L that holds L::width pixels in an L::V. Sprites and the canvas are mostly
// runs of fully opaque or fully transparent pixels, so the loops test alpha
// on groups of pixels: opaque groups are stored, clear ones skipped, and
// mixed ones blended a group at a time when the destination under them is
// opaque (the canvas always is once its background is drawn), else one by
// one. A mirrored row reads its source a group at a time and turns it
// around, so it runs as fast as a plain one.
//
// L offers load, load_reversed (p[w-1], ..., p[0]), gather, both (and),
// either (or), all_opaque, all_clear, store, blend (over, whatever the
// alpha), onto_clear and faded (put_one's and faded_one's rules a group at
// a time). Each file that includes this compiles it for its own instruction
// set, so everything here stays private to that file.
#include <cstddef>
#include <cstdint>

#include "pixel_blend.h"
#include "put_rows.h"
#include "row_loops.h"

namespace {

// What every mode means for one pixel; the groups must leave the same.
template <RowMode M>
inline void put_one(std::uint32_t& d, std::uint32_t s) {
    if constexpr (M == RowMode::copy) d = s;
    if constexpr (M == RowMode::blend) d = blend_over(s, d);
    if constexpr (M == RowMode::onto_clear) d = (s >> 24) != 0 ? s : 0u;
}

// A visible pixel takes alpha `a` (in bits 24..31) instead of its own.
inline std::uint32_t faded_one(std::uint32_t p, std::uint32_t a) {
    return (p >> 24) != 0 ? (p & 0x00FFFFFFu) | a : p;
}

template <class L, RowMode M>
inline void put_group(std::uint32_t* d, typename L::V v) {
    if constexpr (M == RowMode::copy) L::store(d, v);
    if constexpr (M == RowMode::blend) L::blend(d, v);
    if constexpr (M == RowMode::onto_clear) L::store(d, L::onto_clear(v));
}

template <class L>
struct Forward {
    const std::uint32_t* s;
    typename L::V group(std::size_t i) const { return L::load(s + i); }
    std::uint32_t one(std::size_t i) const { return s[i]; }
};

template <class L>
struct Backward {
    const std::uint32_t* s;  // the source of d[0]; later ones lie before it
    typename L::V group(std::size_t i) const { return L::load_reversed(s - i - (L::width - 1)); }
    std::uint32_t one(std::size_t i) const { return *(s - i); }
};

template <class L>
struct Gathered {
    const std::uint32_t* s;
    const std::int32_t* idx;
    typename L::V group(std::size_t i) const { return L::gather(s, idx + i); }
    std::uint32_t one(std::size_t i) const { return s[idx[i]]; }
};

template <class L>
struct Faded {
    Gathered<L> from;
    std::uint32_t a;
    typename L::V group(std::size_t i) const { return L::faded(from.group(i), a); }
    std::uint32_t one(std::size_t i) const { return faded_one(from.one(i), a); }
};

// Four groups at a time (while whole runs are opaque or clear, when
// blending), then group by group, then one by one.
template <class L, RowMode M, class Source>
inline __attribute__((always_inline)) void put_run(std::uint32_t* d, Source src, std::size_t n) {
    constexpr std::size_t w = L::width;
    std::size_t i = 0;
    for (; i + 4 * w <= n; i += 4 * w) {
        const typename L::V v0 = src.group(i), v1 = src.group(i + w), v2 = src.group(i + 2 * w),
                            v3 = src.group(i + 3 * w);
        if constexpr (M == RowMode::blend) {
            if (!L::all_opaque(L::both(L::both(v0, v1), L::both(v2, v3)))) {
                if (L::all_clear(L::either(L::either(v0, v1), L::either(v2, v3)))) continue;
                L::blend(d + i, v0);
                L::blend(d + i + w, v1);
                L::blend(d + i + 2 * w, v2);
                L::blend(d + i + 3 * w, v3);
                continue;
            }
        }
        constexpr RowMode whole = M == RowMode::blend ? RowMode::copy : M;
        put_group<L, whole>(d + i, v0);
        put_group<L, whole>(d + i + w, v1);
        put_group<L, whole>(d + i + 2 * w, v2);
        put_group<L, whole>(d + i + 3 * w, v3);
    }
    for (; i + w <= n; i += w) put_group<L, M>(d + i, src.group(i));
    for (; i < n; ++i) put_one<M>(d[i], src.one(i));
}

template <class L, template <class> class Source>
struct Rows {
    template <RowMode M>
    static void run(const RowSteps& rows, std::size_t n) {
        std::uint32_t* d = rows.d;
        const std::uint32_t* s = rows.s;
        for (std::size_t r = 0; r < rows.rows; ++r, d += rows.d_step, s += rows.s_step) {
            put_run<L, M>(d, Source<L>{s}, n);
        }
    }
};

template <class L>
struct Gather {
    template <RowMode M>
    static void run(std::uint32_t* d, const std::uint32_t* s, const std::int32_t* idx, std::size_t n,
                    std::int32_t alpha) {
        const Gathered<L> from{s, idx};
        if (alpha < 0) {
            put_run<L, M>(d, from, n);
        } else {
            put_run<L, M>(d, Faded<L>{from, static_cast<std::uint32_t>(alpha) << 24}, n);
        }
    }
};

// Where a mode becomes a loop: Loop::run<M> for the mode given.
template <class Loop, class... Args>
void by_mode(RowMode mode, Args... args) {
    switch (mode) {
        case RowMode::copy: Loop::template run<RowMode::copy>(args...); break;
        case RowMode::blend: Loop::template run<RowMode::blend>(args...); break;
        case RowMode::onto_clear: Loop::template run<RowMode::onto_clear>(args...); break;
    }
}

// The loops over lanes L, with what only some instruction sets have.
template <class L>
constexpr RowLoops row_loops_over(decltype(RowLoops::windows) windows, decltype(RowLoops::plan_windows) plan_windows,
                                  decltype(RowLoops::fill_indices) fill_indices) {
    return {&by_mode<Rows<L, Forward>>, &by_mode<Rows<L, Backward>>, &by_mode<Gather<L>>, windows, plan_windows,
            fill_indices};
}

}  // namespace
