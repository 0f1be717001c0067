/*
 * Tests the floating-point helpers on Extended values: division, square root, sine, cosine,
 * tangent, two-argument arctangent, narrowing to double and rounding to int64. A fault is thrown
 * as MathError, whose message is one of the constants for division by zero, invalid operation or
 * overflow. Underflow, signed zeros, infinities from infinite operands and denormals pass without
 * a fault. The tables pin down which fault is reported when the operands are not plain finite
 * numbers, and how the two conversions round at the ends of their ranges.
 */
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/FloatMath.h"

using namespace platform;

namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kMax = std::numeric_limits<Extended>::max();

// One call that must throw, with message the expected MathError text.
struct FaultCase {
    const char* what;
    std::function<void()> run;
    const char* message;
};

TEST(FloatMath, Faults)
{
    // max / 0.5 doubles the largest value and overflows. A NaN operand, 0 / 0 and inf / inf are
    // invalid, while any other dividend over a zero is division by zero. For int64, 2^63 - 0.5
    // lies half-way between 2^63 - 1 and 2^63; ties to even pick 2^63, one past INT64_MAX, so it
    // is invalid like 2^63 itself.
    const FaultCase cases[] = {
        {"1 / 0", [] { Div(1, 0); }, kDivisionByZero},
        {"-1 / -0", [] { Div(-1, -0.0L); }, kDivisionByZero},
        {"inf / 0", [] { Div(kInf, 0); }, kDivisionByZero},
        {"0 / 0", [] { Div(0, 0); }, kInvalidOperation},
        {"NaN / 0", [] { Div(kNaN, 0); }, kInvalidOperation},
        {"NaN / 2", [] { Div(kNaN, 2); }, kInvalidOperation},
        {"inf / inf", [] { Div(kInf, -kInf); }, kInvalidOperation},
        {"max / 0.5", [] { Div(kMax, 0.5L); }, kOverflow},
        {"sqrt(-1)", [] { Sqrt(-1); }, kInvalidOperation},
        {"sqrt(-inf)", [] { Sqrt(-kInf); }, kInvalidOperation},
        {"sqrt(NaN)", [] { Sqrt(kNaN); }, kInvalidOperation},
        {"sin(inf)", [] { Sin(kInf); }, kInvalidOperation},
        {"cos(-inf)", [] { Cos(-kInf); }, kInvalidOperation},
        {"tan(NaN)", [] { Tan(kNaN); }, kInvalidOperation},
        {"atan2(NaN, 1)", [] { ArcTan2(kNaN, 1); }, kInvalidOperation},
        {"double(1e309)", [] { ToDouble(1e309L); }, kOverflow},
        {"double(-1e309)", [] { ToDouble(-1e309L); }, kOverflow},
        {"double(NaN)", [] { ToDouble(kNaN); }, kInvalidOperation},
        {"int64(2^63)", [] { RoundToInt64(9223372036854775808.0L); }, kInvalidOperation},
        {"int64(-2^63 - 1)", [] { RoundToInt64(-9223372036854775809.0L); }, kInvalidOperation},
        {"int64(2^63 - 0.5)", [] { RoundToInt64(9223372036854775807.5L); }, kInvalidOperation},
        {"int64(inf)", [] { RoundToInt64(kInf); }, kInvalidOperation},
        {"int64(NaN)", [] { RoundToInt64(kNaN); }, kInvalidOperation},
        // Where the quotient is not finite, the operands decide the fault.
        {"denormal / 0", [] { Div(1e-4950L, 0); }, kDivisionByZero},
        {"inf / -0", [] { Div(kInf, -0.0L); }, kDivisionByZero},
        {"inf / NaN", [] { Div(kInf, kNaN); }, kInvalidOperation},
        {"NaN / inf", [] { Div(kNaN, kInf); }, kInvalidOperation},
        {"max / -min", [] { Div(kMax, -LDBL_MIN); }, kOverflow},
        {"sqrt(-denormal)", [] { Sqrt(-1e-4950L); }, kInvalidOperation},
        {"double(-max)", [] { ToDouble(-kMax); }, kOverflow},
        // Half-way between DBL_MAX and 2^1024 rounds to even: to infinity.
        {"double(DBL_MAX + 2^970)", [] { ToDouble(Extended(DBL_MAX) + 0x1p970L); }, kOverflow},
    };
    // A call that returns normally is reported as a failure. An exception other than MathError is
    // not caught here and ends the test.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const MathError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(FloatMath, ValuesInsideTheRange)
{
    EXPECT_EQ(Div(1, 4), 0.25L);
    EXPECT_EQ(Div(0, 5), 0.0L);
    EXPECT_EQ(Div(1, kInf), 0.0L);
    EXPECT_EQ(Div(1e-4940L, 1e300L), 0.0L);  // underflow passes
    EXPECT_EQ(Sqrt(0), 0.0L);
    // The square root of negative zero is negative zero, not a fault, unlike any negative number
    // below it.
    EXPECT_TRUE(std::signbit(Sqrt(-0.0L)));
    EXPECT_EQ(Sqrt(2.25L), 1.5L);
    EXPECT_EQ(Sqrt(kInf), kInf);
    // atan2(0, 0) gives 0 rather than a fault.
    EXPECT_EQ(ArcTan2(0, 0), 0.0L);
    EXPECT_EQ(ArcTan2(1, 0), Pi / 2);
    EXPECT_EQ(ArcTan2(0, -1), Pi);
    EXPECT_NEAR(static_cast<double>(Sin(Pi / 6)), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(Cos(Pi / 3)), 0.5, 1e-18);
    EXPECT_NEAR(static_cast<double>(Tan(Pi / 4)), 1.0, 1e-18);
    EXPECT_TRUE(std::isfinite(Tan(Pi / 2)));  // pi/2 is not exact, so tan stays finite
}

// Quotients and stored values that are not plain finite numbers pass through
// without a fault, with their sign: an infinite dividend over a finite divisor,
// zeros, denormals and values beyond the double range that extended holds.
TEST(FloatMath, SignedZerosInfinitiesAndDenormalsPass)
{
    // Every value is computed while the table is built, so an unexpected throw ends the test
    // before the loop. DBL_MAX is 2^1024 - 2^971, so adding 2^969 stays below the half-way point
    // 2^1024 - 2^970 and narrows back to DBL_MAX. DBL_MAX / 0.5 is finite in Extended though
    // beyond double. DBL_MIN / 2 is a double denormal kept exactly, while 1e-4950 and -1e-400 lie
    // below the smallest double and become zeros with their sign.
    const struct {
        const char* what;
        Extended value, expected;
    } cases[] = {
        {"inf / 2", Div(kInf, 2), kInf},
        {"-inf / 2", Div(-kInf, 2), -kInf},
        {"inf / -denormal", Div(kInf, -1e-4950L), -kInf},
        {"-1 / inf", Div(-1, kInf), -0.0L},
        {"0 / -5", Div(0, -5), -0.0L},
        {"-0 / -inf", Div(-0.0L, -kInf), 0.0L},
        {"LDBL_MIN / 2", Div(LDBL_MIN, 2), 0x1p-16383L},
        {"DBL_MAX / 0.5", Div(DBL_MAX, 0.5L), 0x1.fffffffffffffp+1024L},
        {"double(-0)", ToDouble(-0.0L), -0.0L},
        {"double(-inf)", ToDouble(-kInf), -kInf},
        {"double(DBL_MAX + 2^969)", ToDouble(Extended(DBL_MAX) + 0x1p969L), DBL_MAX},
        {"double(denormal extended)", ToDouble(1e-4950L), 0.0L},
        {"double(-1e-400)", ToDouble(-1e-400L), -0.0L},
        {"double(DBL_MIN / 2)", ToDouble(Extended(DBL_MIN) / 2), 0x1p-1023L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value, c.expected);
        // EXPECT_EQ treats -0 and +0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(c.value), std::signbit(c.expected));
    }
}

TEST(FloatMath, ToDoubleRoundsToTheNearestDouble)
{
    // 0.1L is nearer to one tenth than the double 0.1 is, and narrowing lands on that double.
    EXPECT_EQ(ToDouble(0.1L), 0.1);
    EXPECT_EQ(ToDouble(DBL_MAX), DBL_MAX);
    // Just above DBL_MAX but below the half-way point to the next power: rounds down.
    EXPECT_EQ(ToDouble(static_cast<Extended>(DBL_MAX) * (1 + 1e-17L)), DBL_MAX);
    EXPECT_EQ(ToDouble(1e-400L), 0.0);  // underflow passes
    EXPECT_EQ(ToDouble(kInf), std::numeric_limits<double>::infinity());
}

TEST(FloatMath, RoundToInt64TiesToEven)
{
    // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, -2.5 to -2. Other values go to
    // the nearest, so -7.6 gives -8. 2^63 - 1.5 ties between 2^63 - 2 and 2^63 - 1 and picks the
    // even 2^63 - 2, that is INT64_MAX - 1. -2^63 - 0.4 still rounds into range, to INT64_MIN.
    const std::pair<Extended, int64_t> cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {-2.5L, -2},
        {-0.5L, 0},
        {2.4999999999999999L, 2},
        {-7.6L, -8},
        {9223372036854775807.0L, INT64_MAX},
        {9223372036854775806.5L, INT64_MAX - 1},
        {-9223372036854775808.0L, INT64_MIN},
        {-9223372036854775808.4L, INT64_MIN},
        {-9223372036854775807.5L, INT64_MIN},       // a half at the bottom: to the even -2^63
        {4611686018427387903.5L, 4611686018427387904}, // halves with 63 bits of whole part
        {4611686018427387902.5L, 4611686018427387902},
        {-0.0L, 0},
        {1e-4950L, 0},
    };
    for (const auto& [x, expected] : cases) {
        // The trace prints x only as a double, so neighbouring large cases may print alike.
        SCOPED_TRACE(testing::Message() << static_cast<double>(x));
        EXPECT_EQ(RoundToInt64(x), expected);
    }
}

}  // namespace
