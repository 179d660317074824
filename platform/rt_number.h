#pragma once
// Numbers: rounding conversions, text <-> number, random numbers, maths.
//
// Rounding to an integer is to nearest with ties to even; rt_floor rounds
// toward minus infinity. Conversions to 16-bit and 32-bit integers of values
// outside the type's range wrap as two's complement (no error); the callers
// that must reject such values check the range themselves. Infinities and
// NaN convert to 0.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "rt_error.h"

// Nearest, ties to even, still a double. Adding and taking away 2^52 rounds
// any smaller magnitude to a whole number in the default rounding mode
// (which nothing here changes) without a library call; the sign is put
// back, so -0.3 gives -0 as nearbyint does.
inline double rt_round(double v) {
    constexpr double whole_from = 4503599627370496.0;  // 2^52: every double above is whole
    const double m = std::fabs(v);
    if (!(m < whole_from)) return v;  // whole already, infinite or NaN
    return std::copysign((m + whole_from) - whole_from, v);
}

// A rounded value outside the signed range of `bits` bits, wrapped into it
// (0 for infinities and NaN).
std::int64_t rt_cint_wrapped(double rounded, int bits);

inline std::int16_t rt_cint16(double v) {
    const double r = rt_round(v);
    if (r >= -32768.0 && r < 32768.0) return static_cast<std::int16_t>(r);
    return static_cast<std::int16_t>(rt_cint_wrapped(r, 16));
}
inline std::int32_t rt_cint32(double v) {
    const double r = rt_round(v);
    if (r >= -2147483648.0 && r < 2147483648.0) return static_cast<std::int32_t>(r);
    return static_cast<std::int32_t>(rt_cint_wrapped(r, 32));
}
inline std::int64_t rt_cint64(double v) {
    const double r = rt_round(v);
    if (r >= -9223372036854775808.0 && r < 9223372036854775808.0) return static_cast<std::int64_t>(r);
    return rt_cint_wrapped(r, 64);
}
double rt_floor(double v);

// Text to number: blanks and tabs ignored anywhere; optional sign, digits,
// one decimal point, exponent after D or E (either case); reading stops at
// the first other character; no digits give 0. "&H", "&O" and "&B" read
// hexadecimal, octal and binary digits (a 16-bit value when it fits in
// 16 bits, so "&HFFFF" is -1; a 32-bit value when it fits in 32 bits; else
// the low 64 bits). A number too large for a double reads as infinity.
double rt_val(std::string_view text);

// Number to text: a leading space for values >= 0, "-" otherwise.
// Single precision prints at most 7 significant digits, double precision
// at most 16, without trailing zeros and without a zero before the decimal
// point (" .5"); exponent form when the exponent is below -4 or reaches the
// digit count, as "E+07" / "D+17".
std::string rt_str(float v);
std::string rt_str(double v);
std::string rt_str(std::int64_t v);
inline std::string rt_str(int v) { return rt_str(static_cast<std::int64_t>(v)); }
inline std::string rt_str(std::int16_t v) { return rt_str(static_cast<std::int64_t>(v)); }

// Random numbers: a deterministic generator; the same seed gives the same
// sequence. rt_rnd returns a single-precision value in [0, 1).
// The generator is a 24-bit LCG, x := (x * 0x2C3B75 + 0x6A09E5) mod 2^24,
// each draw giving x / 2^24; rt_randomize sets x from a hash of all the bits
// of the seed, so the sequence depends on the seed alone.
float rt_rnd();
void rt_randomize(double seed);
// Back to the generator's state at program start (tests).
void rt_rnd_reset();

double rt_power(double base, double exponent);  // extended precision pow
float rt_abs_float(float v);
double rt_abs_double(double v);
std::int16_t rt_abs_int16(std::int16_t v);  // -32768 stays -32768

// Text helpers on byte strings.
std::string rt_str_ucase(std::string_view s);  // ASCII letters only
// 1-based position of `what` in `text` at or after `start`, 0 when absent
// (an empty `what` is found at `start` while start <= the text's length).
// A start below 1 raises error 5 and gives 0.
std::int64_t rt_str_instr(std::string_view text, std::string_view what, std::int64_t start = 1,
                          rt_where where = rt_where::current());
std::string rt_str_rtrim(std::string_view s);  // trailing spaces removed
