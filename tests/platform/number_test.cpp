/*
 * Checks the runtime's number routines, mostly as tables of input against expected value, with
 * each failure printing its input. They cover rounding with ties to even, flooring, and integer
 * conversions that wrap as two's complement. They cover rt_val reading decimal and &H/&O/&B text,
 * rt_str writing single and double precision, the seeded random sequence, and a few maths and text
 * helpers. The random tests depend on headless_reset and rt_rnd_reset putting the generator back
 * at its starting point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "headless.h"
#include "rt_number.h"

TEST(Rounding, NearestWithTiesToEvenAndFloor) {
    struct Case {
        double v;
        double rounded;
        double floored;
    };
    const Case cases[] = {
        {0.5, 0, 0},   {1.5, 2, 1},      {2.5, 2, 2},   {3.5, 4, 3},     {-0.5, 0, -1},
        {-1.5, -2, -2}, {-2.5, -2, -3},  {2.4999, 2, 2}, {2.5001, 3, 2},  {-0.0001, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt_round(c.v), c.rounded) << c.v;
        EXPECT_EQ(rt_floor(c.v), c.floored) << c.v;
        // Inside the 16-bit range, rt_cint16 must round exactly like rt_round.
        EXPECT_EQ(rt_cint16(c.v), static_cast<std::int16_t>(c.rounded)) << c.v;
    }
    // The float nearest 0.5 + 2^-24 must not collapse to a tie.
    EXPECT_EQ(rt_cint16(static_cast<double>(0.50000006f)), 1);
}

TEST(Rounding, OutOfRangeWrapsAsTwosComplement) {
    EXPECT_EQ(rt_cint16(32767.4), 32767);
    // 32767.5 rounds to 32768, and 32768 - 65536 gives -32768.
    EXPECT_EQ(rt_cint16(32767.5), -32768);  // rounds to 32768 (even), wraps
    EXPECT_EQ(rt_cint16(65535.0), -1);
    // -32769 + 65536 gives 32767.
    EXPECT_EQ(rt_cint16(-32769.0), 32767);
    EXPECT_EQ(rt_cint32(2147483648.0), std::numeric_limits<std::int32_t>::min());
    // -(2^32 + 1) wraps to -1 modulo 2^32.
    EXPECT_EQ(rt_cint32(-4294967297.0), -1);
    EXPECT_EQ(rt_cint64(9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    // NaN and infinity give 0 rather than a wrapped value.
    EXPECT_EQ(rt_cint16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(rt_cint32(std::numeric_limits<double>::infinity()), 0);
}

// rt_round does without the library call; it must agree with nearbyint
// (ties to even) everywhere: halves, signs and zeros, the edge of 2^52,
// large, infinite and NaN values, and a spread of ordinary ones.
TEST(Rounding, AgreesWithNearbyint) {
    // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 and flooring would wrongly
    // give 1 for it.
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                                  -0.49999999999999994, 4503599627370495.5, -4503599627370495.5,
                                  4503599627370496.0, 4503599627370497.0, 9007199254740993.0, 1e300, -1e300,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min(), 32767.5, -32768.5, 2147483647.5};
    // Quarter steps from -500 to 500, each nudged by k·1e-7 off an exact tie. For example, k 2
    // gives 0.5000002, which rounds to 1.
    for (int k = -2000; k <= 2000; ++k) values.push_back(k * 0.25 + k * 1e-7);
    for (double v : values) {
        const double want = std::nearbyint(v);
        EXPECT_EQ(rt_round(v), want) << v;
        // The sign of a zero result must match too, so -0.5 gives -0.0.
        EXPECT_EQ(std::signbit(rt_round(v)), std::signbit(want)) << v;
    }
    EXPECT_TRUE(std::isnan(rt_round(std::nan(""))));
}

TEST(Val, DecimalText) {
    struct Case {
        const char* text;
        double value;
    };
    // Spaces and tabs are skipped anywhere, so "1 2" reads 12. Reading stops at the first
    // character that cannot continue the number, so "1,5" gives 1. D works as E. Overflow gives
    // HUGE_VAL and underflow gives 0.
    const Case cases[] = {
        {"-40 ya", -40},       {"0.25 a", 0.25},    {" 12", 12},        {"1 2", 12},
        {"\t-\t3", -3},        {"a12", 0},           {"", 0},            {"-", 0},
        {"+7", 7},             {"--5", 0},           {".5", 0.5},        {"5.", 5},
        {"2.5.3", 2.5},        {"1E3", 1000},        {"1d-2", 0.01},     {"1D+2x", 100},
        {"2e", 2},             {"2e-", 2},           {"2 e 1", 20},      {"1,5", 1},
        {"16,17,", 16},        {"0.1", 0.1},         {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL},
        {"1e-400", 0},         {"12abc", 12},        {"E5", 0},          {".", 0},
        {"3.14159265358979", 3.14159265358979},
    };
    for (const Case& c : cases) EXPECT_EQ(rt_val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, RadixText) {
    struct Case {
        const char* text;
        double value;
    };
    // Up to four hex digits read as a signed 16-bit value, so &HFFFF is -1. Five digits (&H10000)
    // give 65536, and eight F's read as a signed 32-bit -1. An invalid digit such as 8 in octal
    // gives 0.
    const Case cases[] = {
        {"&H10", 16},          {"&hff", 255},      {"&HFFFF", -1},          {"&H8000", -32768},
        {"&H10000", 65536},    {"&HFFFFFFFF", -1}, {"&H7FFFFFFF", 2147483647}, {"&O17", 15},
        {"&o8", 0},            {"&B101", 5},       {"&B 1 1", 3},           {"&", 0},
        {"&X1", 0},            {"&12", 0},         {"&HG", 0},              {" & H 1F", 31},
    };
    for (const Case& c : cases) EXPECT_EQ(rt_val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, LongNumbersStillRead) {
    std::string digits(300, '0');
    digits += "123.5";
    // Leading zeros do not cost precision. A digit 400 places after the point underflows to 0.
    EXPECT_EQ(rt_val(digits), 123.5);
    EXPECT_EQ(rt_val("0." + std::string(400, '0') + "1"), 0);
}

TEST(Str, Integers) {
    // Non-negative numbers get a leading space where the minus sign would go.
    EXPECT_EQ(rt_str(0), " 0");
    EXPECT_EQ(rt_str(7), " 7");
    EXPECT_EQ(rt_str(12), " 12");
    EXPECT_EQ(rt_str(-3), "-3");
    EXPECT_EQ(rt_str(static_cast<std::int16_t>(-32768)), "-32768");
    EXPECT_EQ(rt_str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Str, SinglePrecision) {
    struct Case {
        float v;
        const char* text;
    };
    // Singles show at most 7 significant digits and drop the leading zero. 1e7 switches to E+07.
    // 0.0001 stays fixed but 0.00001 goes to E-05. -0 prints as " 0".
    const Case cases[] = {
        {0.0f, " 0"},          {-0.0f, " 0"},            {1.0f, " 1"},
        {0.5f, " .5"},         {-0.25f, "-.25"},         {0.1f, " .1"},
        {100.0f, " 100"},      {3.14159265f, " 3.141593"}, {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"}, {12345678.0f, " 1.234568E+07"}, {1e7f, " 1E+07"},
        {0.0001f, " .0001"},   {0.00001f, " 1E-05"},     {-1.5e-7f, "-1.5E-07"},
        {0.016f, " .016"},     {2000.0f, " 2000"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt_str(c.v), c.text) << c.v;
}

TEST(Str, DoublePrecision) {
    // Doubles show up to 16 significant digits and write their exponent with D.
    EXPECT_EQ(rt_str(0.1), " .1");
    EXPECT_EQ(rt_str(1.0 / 3.0), " .3333333333333333");
    EXPECT_EQ(rt_str(-2.5), "-2.5");
    EXPECT_EQ(rt_str(1e16), " 1D+16");
    EXPECT_EQ(rt_str(86399.999), " 86399.999");
    // A single widened to double shows its binary tail.
    EXPECT_EQ(rt_str(static_cast<double>(0.1f)), " .1000000014901161");
}

TEST(Str, ValReadsWhatStrWrites) {
    const float values[] = {0.5f, -0.25f, 3.141593f, 1.234568e7f, 1e-5f, -1.5e-7f, 2000.0f};
    // Each value, read back and narrowed to float, must be the same float.
    for (float v : values) EXPECT_EQ(static_cast<float>(rt_val(rt_str(v))), v) << v;
}

TEST(Random, SameSeedSameSequence) {
    headless_reset();
    float first[5];
    for (float& r : first) r = rt_rnd();
    rt_rnd_reset();
    // rt_rnd_reset restarts the sequence from where headless_reset left it.
    for (float r : first) EXPECT_EQ(rt_rnd(), r);

    rt_randomize(45123.35);
    float a = rt_rnd(), b = rt_rnd();
    for (int i = 0; i < 10; ++i) rt_rnd();
    rt_randomize(45123.35);
    EXPECT_EQ(rt_rnd(), a);
    EXPECT_EQ(rt_rnd(), b);
    // Seeds 0 and -0 must give the same sequence.
    rt_randomize(0.0);
    float zero = rt_rnd();
    rt_randomize(-0.0);
    EXPECT_EQ(rt_rnd(), zero);
}

TEST(Random, SeedsOneTimerTickApartDiffer) {
    // pick_from_list reseeds from the 1/18.2 s timer: neighbouring ticks
    // must not start alike.
    std::set<int> firsts;
    for (int tick = 0; tick < 64; ++tick) {
        // Each seed is one 1/18.2 s tick later. The first values, scaled to 0..3, must cover all
        // four results.
        rt_randomize(static_cast<double>(820000 + tick) / 18.2);
        firsts.insert(static_cast<int>(rt_rnd() * 4));
    }
    EXPECT_EQ(firsts.size(), 4u);
}

TEST(Random, FullPeriodInUnitInterval) {
    rt_rnd_reset();
    const float first = rt_rnd();
    std::int64_t buckets[10] = {};
    std::int64_t period = 1;
    // The loop counts steps until the first value comes back. The ASSERT_LE stops it if the value
    // never recurs within 2^24 steps.
    for (float r = rt_rnd(); r != first; r = rt_rnd()) {
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++buckets[static_cast<int>(r * 10)];
        ++period;
        ASSERT_LE(period, 1 << 24);
    }
    EXPECT_EQ(period, 1 << 24);
    // Each of the ten buckets must be within 64 of 2^24/10, about 1677721.6.
    for (std::int64_t n : buckets) EXPECT_NEAR(static_cast<double>(n), (1 << 24) / 10.0, 64.0);
}

TEST(Maths, PowerAndAbs) {
    EXPECT_EQ(rt_power(-3, 3), -27);
    EXPECT_EQ(rt_power(20, 3), 8000);
    EXPECT_EQ(rt_power(2, 0.5), std::sqrt(2.0));
    EXPECT_EQ(rt_abs_float(-0.25f), 0.25f);
    EXPECT_EQ(rt_abs_double(-1e300), 1e300);
    EXPECT_EQ(rt_abs_int16(-5), 5);
    // -32768 has no positive 16-bit counterpart, so its absolute value stays -32768.
    EXPECT_EQ(rt_abs_int16(-32768), -32768);
}

TEST(TextHelpers, UcaseInstrRtrim) {
    // Only ASCII letters change. The byte above 127 passes through.
    EXPECT_EQ(rt_str_ucase("abc.png Z\xe9"), "ABC.PNG Z\xe9");
    // The search is case-sensitive and 1-based, with 0 meaning not found. An empty pattern returns
    // the start when it lies within the text (3 in "abc") and 0 past it (4).
    EXPECT_EQ(rt_str_instr("arm.png", "PNG"), 0);
    EXPECT_EQ(rt_str_instr("+1+2++5+", "+5+"), 6);
    EXPECT_EQ(rt_str_instr("+1+2+", "+1+"), 1);
    EXPECT_EQ(rt_str_instr("abcabc", "bc", 3), 5);
    EXPECT_EQ(rt_str_instr("abc", "abcd"), 0);
    EXPECT_EQ(rt_str_instr("abc", "", 3), 3);
    EXPECT_EQ(rt_str_instr("abc", "", 4), 0);
    EXPECT_EQ(rt_str_instr("", "a"), 0);
    EXPECT_EQ(rt_str_rtrim("name.png   "), "name.png");
    // Only trailing spaces are removed, so a tab ends the trimming.
    EXPECT_EQ(rt_str_rtrim("  \t "), "  \t");
    EXPECT_EQ(rt_str_rtrim("    "), "");
}

TEST(TextHelpers, InstrStartBelowOneIsIllegal) {
    headless_reset();
    // A start of 0 returns 0 and raises box #5.
    EXPECT_EQ(rt_str_instr("abc", "a", 0), 0);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #5");
}
