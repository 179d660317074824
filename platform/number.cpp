// Rounding conversions, text <-> number, the random generator and the
// small maths helpers.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "rnd_hook.h"
#include "rt_number.h"

// --- rounding ---

double rt_floor(double v) { return std::floor(v); }

// The residue modulo 2^bits in the signed range; values that are not
// finite have none and give 0.
std::int64_t rt_cint_wrapped(double rounded, int bits) {
    double r = rounded;
    if (!std::isfinite(r)) return 0;
    const double span = std::ldexp(1.0, bits);
    r = std::fmod(r, span);  // exact, |r| < span
    if (r >= span / 2) r -= span;
    if (r < -span / 2) r += span;
    return static_cast<std::int64_t>(r);
}

// --- text to number ---

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Reads "&H", "&O" or "&B" digits after the ampersand; `p` is at the letter.
double read_radix(std::string_view s, std::size_t p) {
    char kind = static_cast<char>(s[p] & ~0x20);
    int shift = kind == 'H' ? 4 : kind == 'O' ? 3 : kind == 'B' ? 1 : 0;
    if (shift == 0) return 0;
    std::uint64_t value = 0;
    for (++p; p < s.size(); ++p) {
        char c = s[p];
        if (is_blank(c)) continue;
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else break;
        if (d >= (1 << shift)) break;
        value = value << shift | static_cast<std::uint64_t>(d);
    }
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(value);
    if (value <= 0xFFFFFFFFu) return static_cast<std::int32_t>(value);
    return static_cast<double>(static_cast<std::int64_t>(value));
}

// Collects sign, digits, point and exponent without blanks into `out`
// (written as a from_chars text); returns false when no digit was seen.
template <class Out>
bool collect_decimal(std::string_view s, std::size_t p, Out& out, bool& negative) {
    enum Stage { sign, mantissa, exponent_sign, exponent } stage = sign;
    bool digits = false;
    bool point = false;
    for (; p < s.size(); ++p) {
        char c = s[p];
        if (is_blank(c)) continue;
        if (stage == sign) {
            stage = mantissa;
            if (c == '-' || c == '+') {
                negative = c == '-';
                continue;
            }
        }
        if (stage == mantissa) {
            if (c >= '0' && c <= '9') {
                digits = true;
                out.push(c);
            } else if (c == '.' && !point) {
                point = true;
                out.push(c);
            } else if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
                stage = exponent_sign;
                out.push('e');
            } else {
                break;
            }
            continue;
        }
        if (stage == exponent_sign) {
            stage = exponent;
            if (c == '-' || c == '+') {
                out.push(c);
                continue;
            }
        }
        if (c < '0' || c > '9') break;
        out.push(c);
    }
    return digits;
}

// A small buffer that spills to the heap only for absurdly long numbers.
struct NumberText {
    char local[96];
    std::size_t size = 0;
    std::string spill;
    void push(char c) {
        if (size < sizeof local) local[size] = c;
        else {
            if (spill.empty()) spill.assign(local, size);
            spill.push_back(c);
        }
        ++size;
    }
    const char* data() const { return size <= sizeof local ? local : spill.data(); }
};

// The decimal exponent of the first significant digit of a collected
// number, roughly: tells an overflow from an underflow, which from_chars
// does not.
long decimal_magnitude(const char* d, std::size_t n) {
    long magnitude = 0;
    bool seen_point = false;
    bool significant = false;
    std::size_t i = 0;
    for (; i < n && d[i] != 'e'; ++i) {
        if (d[i] == '.') seen_point = true;
        else if (!significant && d[i] != '0') {
            significant = true;
            if (seen_point) --magnitude;
        } else if (!significant && seen_point) --magnitude;
        else if (significant && !seen_point) ++magnitude;
    }
    long exponent = 0;
    bool minus = false;
    for (++i; i < n; ++i) {
        if (d[i] == '-') minus = true;
        else if (d[i] >= '0' && d[i] <= '9' && exponent < 100000) exponent = exponent * 10 + (d[i] - '0');
    }
    return magnitude + (minus ? -exponent : exponent);
}

}  // namespace

double rt_val(std::string_view text) {
    std::size_t p = 0;
    while (p < text.size() && is_blank(text[p])) ++p;
    if (p < text.size() && text[p] == '&') {
        for (++p; p < text.size() && is_blank(text[p]); ++p) {
        }
        return p < text.size() ? read_radix(text, p) : 0;
    }
    NumberText digits;
    bool negative = false;
    if (!collect_decimal(text, p, digits, negative)) return 0;
    // A dangling exponent marker or sign ("1E", "1E-") means no exponent.
    std::size_t n = digits.size;
    const char* d = digits.data();
    while (n > 0 && (d[n - 1] == 'e' || d[n - 1] == '-' || d[n - 1] == '+')) --n;
    double value = 0;
    auto [end, error] = std::from_chars(d, d + n, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) value = decimal_magnitude(d, n) > 0 ? HUGE_VAL : 0.0;
    (void)end;
    return negative ? -value : value;
}

// --- number to text ---

namespace {

// The game's number text from a %G text: a sign place that holds a blank
// for values >= 0 and "-" otherwise, no zero before the decimal point
// (" .5"), and the exponent written with E for single precision and D for
// double ("1D+20").
std::string signed_number_text(const char* g, bool negative, char exponent_letter) {
    std::string out(negative ? "-" : " ");
    if (*g == '-') ++g;
    if (g[0] == '0' && g[1] == '.') ++g;
    for (; *g; ++g) out.push_back(*g == 'E' ? exponent_letter : *g);
    return out;
}

}  // namespace

std::string rt_str(float v) {
    char g[40];
    std::snprintf(g, sizeof g, "%.7G", static_cast<double>(v));
    return signed_number_text(g, v < 0, 'E');
}

std::string rt_str(double v) {
    char g[40];
    std::snprintf(g, sizeof g, "%.16G", v);
    return signed_number_text(g, v < 0, 'D');
}

std::string rt_str(std::int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s%lld", v < 0 ? "" : " ", static_cast<long long>(v));
    return buf;
}

// --- random numbers ---
//
// A 24-bit linear congruential generator: x := (x * 0x2C3B75 + 0x6A09E5)
// mod 2^24, full period (multiplier = 1 mod 4, odd increment); each draw
// returns x / 2^24, exact in single precision. Seeding hashes all 64 bits of
// the seed so that seeds a tick apart start far apart.

namespace {

constexpr std::uint32_t rnd_multiplier = 0x2C3B75u;
constexpr std::uint32_t rnd_increment = 0x6A09E5u;
constexpr std::uint32_t rnd_mask = 0xFFFFFFu;
constexpr std::uint32_t rnd_start_state = 0x35A1C7u;

std::uint32_t rnd_state = rnd_start_state;

std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RndHook rnd_hook = nullptr;

float rt_rnd() {
    if (float scripted; rnd_hook != nullptr && rnd_hook(scripted)) return scripted;
    rnd_state = (rnd_state * rnd_multiplier + rnd_increment) & rnd_mask;
    return static_cast<float>(rnd_state) / 16777216.0f;
}

void rt_randomize(double seed) {
    if (seed == 0) seed = 0;  // -0 and +0 are the same seed
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    rnd_state = static_cast<std::uint32_t>(mix64(bits)) & rnd_mask;
}

void rt_rnd_reset() { rnd_state = rnd_start_state; }

// --- maths ---

double rt_power(double base, double exponent) {
    return static_cast<double>(std::pow(static_cast<long double>(base), static_cast<long double>(exponent)));
}

float rt_abs_float(float v) { return std::fabs(v); }
double rt_abs_double(double v) { return std::fabs(v); }
// -32768 has no positive int16: it stays -32768 (two's complement).
std::int16_t rt_abs_int16(std::int16_t v) { return static_cast<std::int16_t>(v < 0 ? -v : v); }
