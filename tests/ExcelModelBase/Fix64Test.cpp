/*
 * Pins the exact bits of a fixed-point number that is stored as a 64-bit integer counting steps of
 * 1/4096. Most tests list results beside the raw integers they must have and pass them to
 * ExpectRaw; Raw goes the other way and builds a value from such an integer. Results that differ
 * from true mathematics, such as a sine that peaks at 4086 rather than 4096, are expected values
 * here, not tolerances. Edge cases pass their operands through AtRunTime so that the operator
 * really runs.
 */
#include "ExcelModelBase/Fix64.h"

#include <cmath>
#include <ostream>

#include <gmock/gmock.h>

namespace ExcelModelBase {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Fix64
// itself; inside the unnamed namespace below it would not be found. Failures then show the raw
// integer.
void PrintTo(Fix64 value, std::ostream* out) {
    *out << "raw " << value.RawValue();
}

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

constexpr Fix64 Raw(std::int64_t raw) {
    return Fix64::FromRaw(raw);
}

constexpr Fix64 Lowest = Raw(INT64_MIN);
constexpr Fix64 Highest = Raw(INT64_MAX);

/// The same value, known only when the test runs. An edge that the compiler works out from constants never runs the
/// operator, and where the steps would be undefined, the compiler's answer may differ from the processor's.
template <class T>
T AtRunTime(T value) {
    // A volatile read must happen when the program runs, which stops the compiler from carrying
    // the constant through.
    volatile T held = value;
    return held;
}

// Goes through the raw integer because an implicit copy constructor does not accept a volatile
// object.
Fix64 AtRunTime(Fix64 value) {
    return Raw(AtRunTime(value.RawValue()));
}

struct Case {
    Fix64 Actual;
    std::int64_t ExpectedRaw;
    // The default is evaluated where a row is written, not here, so a failure names the line of
    // the row instead of the loop in ExpectRaw.
    int Line = __builtin_LINE();
};

void ExpectRaw(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(c.Actual.RawValue(), c.ExpectedRaw) << "line " << c.Line;
    }
}

// These checks fail the build rather than a run. They fix the size at 8 bytes, rule out silent
// conversions from int and to double, and prove that roots and angles can be worked out in
// constant expressions.
static_assert(sizeof(Fix64) == 8 && std::is_trivially_copyable_v<Fix64>);
static_assert(!std::is_convertible_v<int, Fix64> && !std::is_convertible_v<Fix64, double>);
static_assert(Fix64::Sqrt(Fix64(4)) == Fix64(2) && Fix64::Cos(Fix64::Zero) == Raw(4086));
static_assert(Fix64::Atan2(Fix64(1), Fix64(2)) == Raw(1866) && Fix64(Fix64::Precision) == Raw(1));

TEST(Fix64Test, ConstantsKeepTheirRawValues) {
    ExpectRaw({{Fix64::One, 4096},
               {Fix64::Ten, 40960},
               {Fix64::Hundred, 409600},
               {Fix64::Thousand, 4096000},
               {Fix64::PI, 12868},
               {Fix64::PITimes2, 25736},
               {Fix64::PIOver180, 72},
               {Fix64::Rad2Deg, 292818},
               {Fix64::Deg2Rad, 57}});

    // The sine reaches only some of the table's entries.
    std::int64_t weightedSum = 0;
    // Multiplying every entry by its position, counted from 1, makes the sum notice two swapped
    // entries, which a plain sum would miss.
    for (std::int64_t weight = 1; const std::int32_t sine : Fix64::SIN_TABLE) {
        weightedSum += weight++ * sine;
    }
    EXPECT_EQ(weightedSum, 13865647);
}

TEST(Fix64Test, IntegersOfEveryWidthAreWholeNumbers) {
    // Converting an integer multiplies it by 4096 and wraps. INT32_MIN gives -2^43, which fits,
    // but INT64_MAX loses its upper bits and leaves -4096.
    ExpectRaw({{Fix64(INT32_MIN), -8796093022208},
               {Fix64(5L), 20480},
               {Fix64(5LL), 20480},
               {Fix64(5UL), 20480},
               {Fix64::One * (1LL << 32), 1LL << 44},
               {Fix64(AtRunTime(INT64_MAX)), -4096}});
}

TEST(Fix64Test, FloatsAreTruncatedAndSaturate) {
    // Fractions of a step are cut toward zero on both sides: 0.1 is 409.6 steps and gives 409,
    // -0.1 gives -409. 2^51 is the first power of two out of range, since 2^51 * 4096 = 2^63, and
    // is held at the maximum. NaN becomes 0 whatever its sign.
    ExpectRaw({{Fix64(-1.5f), -6144},
               {Fix64(0.1f), 409},
               {Fix64(-0.1), -409},
               {Fix64(16777217.0), 68719480832},
               {Fix64(AtRunTime(3e38f)), INT64_MAX},
               {Fix64(AtRunTime(-3e38f)), INT64_MIN},
               {Fix64(AtRunTime(-HUGE_VAL)), INT64_MIN},
               {Fix64(AtRunTime(0x1p51)), INT64_MAX},
               {Fix64(AtRunTime(NAN)), 0},
               {Fix64(AtRunTime(-NAN)), 0}});
}

TEST(Fix64Test, EachTargetTypeRoundsInItsOwnWay) {
    // The same -1.5 becomes -2 as a 64-bit integer, rounded down, but -1 as a 32-bit one, cut
    // toward zero. The 32-bit result also has only the precision of a float, so 16777217 (2^24 +
    // 1) comes back as 16777216.
    EXPECT_EQ(static_cast<std::int64_t>(Raw(-6144)), -2);
    EXPECT_EQ(static_cast<std::int32_t>(Raw(-6144)), -1);
    EXPECT_EQ(static_cast<std::int32_t>(Fix64(16777217)), 16777216);
    EXPECT_EQ(static_cast<std::int32_t>(Highest), INT32_MAX);
    EXPECT_EQ(static_cast<float>(Raw(-6144)), -1.5f);
    EXPECT_EQ(static_cast<double>(Fix64(16777217) + Raw(1)), 16777217.000244140625);
}

TEST(Fix64Test, DecimalsAreExact) {
    // One step is 1/4096 = 0.000244140625, so twelve decimals write any value exactly and reading
    // the decimal back must give the same bits.
    for (const auto& [value, text] : {std::pair{Raw(0), "0"},
                                      {Raw(-1), "-0.000244140625"},
                                      {Raw(6144), "1.5"},
                                      {Fix64(-100), "-100"},
                                      {Lowest, "-2251799813685248"},
                                      {Highest, "2251799813685247.999755859375"}}) {
        EXPECT_EQ(value.ToString(), text);
        EXPECT_EQ(Fix64(static_cast<Decimal>(value)), value);
    }
    EXPECT_EQ(static_cast<Decimal>(Raw(6144)), Decimal(1500, 3));
    constexpr Decimal::Integer Huge = Decimal::Integer{1} << 126;
    // Decimal(-11, 1) is -1.1, or -4505.6 steps, cut to -4505. Decimals beyond the range are held
    // at the ends, as floats are.
    ExpectRaw({{Fix64(Decimal(-11, 1)), -4505},
               {Fix64(Decimal(999'999'999'999'999'999, 18)), 4095},  // As a double it would be 1.
               {Fix64(Decimal(Huge)), INT64_MAX},
               {Fix64(Decimal(-Huge)), INT64_MIN}});
    EXPECT_THROW(Decimal(1, 29), Host::RangeError);
}

TEST(Fix64Test, RoundedTextTiesToEven) {
    // Two decimals is the default. A tie goes to the even digit: 0.125 to 0.12, but -0.375 to
    // -0.38. The value passes through float precision, hence 16777216 for 16777217. A tiny
    // negative gives "0" without a sign, and a negative digit count acts like 0.
    EXPECT_EQ(Fix64(0.125).ToStringRound(), "0.12");
    EXPECT_EQ(Fix64(-0.375).ToStringRound(), "-0.38");
    EXPECT_EQ(Fix64(2.5).ToStringRound(0), "2");
    EXPECT_EQ(Fix64::PI.ToStringRound(4), "3.1416");
    EXPECT_EQ(Raw(-1).ToStringRound(), "0");
    EXPECT_EQ(Fix64(16777217).ToStringRound(), "16777216");
    EXPECT_EQ(Raw(1).ToStringRound(7), "0.0002441");
    EXPECT_EQ(Raw(1).ToStringRound(9), "0.000244141");
    EXPECT_EQ(Raw(1).ToStringRound(12), "0.00024414062");
    EXPECT_EQ(Fix64(1.5).ToStringRound(INT32_MAX), "1.5");
    EXPECT_EQ(Fix64(1.5).ToStringRound(INT32_MIN), "2");
}

TEST(Fix64Test, ProductsRoundDownAndQuotientsTowardZero) {
    // Products are shifted, so -1 * 1 gives -1 rather than 0. Quotients are cut: -4096 * 4096 /
    // 12288 is -1365.33 and gives -1365. Dividing by zero raises nothing: the quotient is 0 and
    // the remainder is the left operand.
    ExpectRaw({{Raw(-1) * Raw(1), -1},
               {Fix64(-1) / Fix64(3), -1365},
               {Raw(-7) % Raw(4), -3},
               {AtRunTime(Raw(7)) / AtRunTime(Raw(-1)), -28672},
               {AtRunTime(Fix64::One) / AtRunTime(Fix64::Zero), 0},
               {AtRunTime(Raw(5)) % AtRunTime(Fix64::Zero), 5}});
}

TEST(Fix64Test, OverflowWraps) {
    // Overflow must wrap the way two's complement does, although signed overflow is undefined in
    // C++. Highest times one becomes -4096 before the shift and -1 after it. Shift counts use
    // their low six bits: 65 acts as 1, -1 as 63 and 66 as 2.
    const Fix64 highest = AtRunTime(Highest);
    const Fix64 lowest = AtRunTime(Lowest);
    const Fix64 minusOne = AtRunTime(Raw(-1));
    ExpectRaw({{highest + AtRunTime(Raw(1)), INT64_MIN},
               {lowest - AtRunTime(Raw(1)), INT64_MAX},
               {-lowest, INT64_MIN},
               {Fix64::Abs(lowest), INT64_MIN},
               {Fix64::Ceiling(highest), INT64_MIN},
               {highest * Fix64::One, -1},  // A known factor lets the compiler drop a product that it thinks exact.
               {AtRunTime(Raw(1LL << 51)) / minusOne, INT64_MIN},
               {lowest % minusOne, 0},
               {AtRunTime(Raw(1)) << AtRunTime(65), 2},
               {AtRunTime(Raw(1)) << AtRunTime(-1), INT64_MIN},
               {AtRunTime(Raw(-8)) >> AtRunTime(66), -2}});
}

TEST(Fix64Test, APlainOperandIsConvertedFirstOnEitherSide) {
    // The plain number is cut to steps before the operation: 0.1 becomes 409, so ten times it is
    // 40960 * 409 / 4096 = 4090, not 4096. For the same reason Raw(409) is not below 0.1f.
    ExpectRaw({{1.5f - Fix64::One, 2048},
               {Fix64::One - 1.5f, -2048},
               {Fix64::Ten * 0.1, 4090},
               {0.1f * Fix64::Ten, 4090},
               {2 / Fix64(8), 1024},
               {Fix64(8) / 2, 16384},
               {1 + Raw(1) + 0.5, 6145}});
    EXPECT_TRUE(Raw(4097) > 1 && Raw(4095) < 1);
    EXPECT_FALSE(Raw(409) < 0.1f);

    // The value runs through 7, 6, 18, 9, 4, 32 and 16.
    Fix64 x(3);
    (((((((x += 4) -= Fix64::One) *= 3) /= 2.0) %= Fix64(5)) <<= 3) >>= 1);
    EXPECT_EQ(x, Fix64(16));
}

TEST(Fix64Test, ComparingAndHashingGoByRawValue) {
    EXPECT_THAT((std::array{Lowest.CompareTo(Highest), Highest.CompareTo(Highest), Fix64::Sign(Raw(9))}),
                testing::ElementsAre(-1, 0, 1));
    EXPECT_TRUE(Fix64::One.Equals(std::any(Raw(4096))));
    EXPECT_FALSE(Fix64::One.Equals(std::any(Raw(4097))) || Fix64::One.Equals(1) || Fix64::Zero.Equals(std::any()));
    // The hash is the upper half XOR the lower half: 0x0F ^ 0xF1 = 0xFE.
    EXPECT_EQ(Raw(0x0000000F'000000F1).GetHashCode(), 0xFE);
    ExpectRaw({{Fix64::Floor(Raw(-6144)), -8192},
               {Fix64::Ceiling(Raw(6144)), 8192},
               {Fix64::Ceiling(Raw(-4096)), -4096},
               {Fix64::Max(Raw(1), Raw(2)), 2},
               {Fix64::Clamp(Raw(4), Raw(1), Raw(3)), 3},
               {Fix64::Clamp(Raw(2), Raw(1), Raw(3)), 2},
               {Fix64::Clamp(Raw(2), Raw(3), Raw(1)), 3}});
}

TEST(Fix64Test, PowEndsForEveryExponent) {
    // A negative exponent takes the reciprocal last: 5000 grows to 6103 and 7449, and 4096 * 4096
    // / 7449 gives 2252. INT32_MIN is the exponent whose negation does not fit in 32 bits.
    ExpectRaw({{Fix64::Pow(Raw(5000), 7), 16536},
               {Fix64::Pow(Raw(-5000), 11), -36726},
               {Fix64::Pow(Raw(5000), 1), 5000},
               {Fix64::Pow(Fix64::Zero, 0), 4096},
               {Fix64::Pow(Raw(5000), -3), 2252},
               {Fix64::Pow(Fix64(-1), INT32_MIN), 4096}});
}

TEST(Fix64Test, RootsAndAnglesAtTheirTurningPoints) {
    // The second argument limits the refinement steps. With -1 the root of 9 stays at the first
    // guess, (9 + 1) / 2 = 5. The root of raw 2^40 is raw 2^26 = 67108864; twelve steps are still
    // far off, and the default ends 15 above it.
    ExpectRaw({{Fix64::Sqrt(Fix64(9), -1), 20480},
               {Fix64::Sqrt(Raw(1LL << 40), 12), 145220454},
               {Fix64::Sqrt(Raw(1LL << 40)), 67108879},
               {Fix64::Sin(Raw(41)), 35},
               {Fix64::Sin(Raw(6434)), 4086},
               {Fix64::Sin(Fix64::PITimes2), -357},
               {Fix64::Sin(-Fix64::PITimes2), 0},
               {Fix64::Sin(Lowest), -2290},
               {Fix64::Sin(Highest), 1922},
               {Fix64::Atan2(Fix64(0), Fix64(0)), 0},
               {Fix64::Atan2(Fix64(1), Fix64(0)), 6434},
               {Fix64::Atan2(Fix64(-1), Fix64(0)), -6434},
               {Fix64::Atan2(Fix64(-1), Fix64(2)), -1866},
               {Fix64::Atan2(Fix64(1), Fix64(-2)), 11002},
               {Fix64::Atan2(Fix64(-1), Fix64(-2)), -11002},
               {Fix64::Atan2(Fix64(0), Fix64(-1)), 12867}});
}

// The sums were worked out apart from this code, in unbounded integers. A change to one breaks with every client
// that is already out.
TEST(Fix64Test, WholeRangesKeepEveryBit) {
    // Multiplying by 31 before adding makes the sum depend on order, and unsigned arithmetic lets
    // it wrap without undefined behaviour. The sine range spans more than one turn (25736) below
    // zero and two above; the arc sine range is exactly -1 to 1.
    const auto checksum = [](Fix64 (*function)(Fix64), std::int64_t first, std::int64_t last, std::int64_t step = 1) {
        std::uint64_t sum = 0;
        for (std::int64_t raw = first; raw <= last; raw += step) {
            sum = sum * 31 + static_cast<std::uint64_t>(function(Raw(raw)).RawValue());
        }
        return sum;
    };
    EXPECT_EQ(checksum(Fix64::Sin, -26000, 52000), 0xa78f69c7ea7efb08);
    EXPECT_EQ(checksum(Fix64::Cos, -26000, 26000), 0x06f078b160dfe769);
    EXPECT_EQ(checksum(Fix64::Tan, -26000, 26000), 0xd6ef4fcb48e39f33);
    EXPECT_EQ(checksum(Fix64::Asin, -4096, 4096), 0x9cdf104823877181);
    EXPECT_EQ(checksum(Fix64::Atan, -40000, 40000), 0x7fcb7828ecac2e01);
    EXPECT_EQ(checksum(Fix64::Sqrt, 0, 1'000'000'000, 10007), 0x242126d0134df9b8);
}

TEST(Fix64Test, InputsWithoutARootOrAnArcSineRaise) {
    const auto raises = [](const char* message) { return ThrowsMessage<ArithmeticError>(StrEq(message)); };
    EXPECT_THAT([] { Fix64::Sqrt(Raw(-1)); }, raises("sqrt error"));
    EXPECT_THAT([] { Fix64::Sqrt(Highest); }, raises("Overflow"));
    // 4097 is one step above 1, the nearest input that has no arc sine. The text for Lowest
    // carries no minus sign.
    EXPECT_THAT([] { Fix64::Asin(Raw(4097)); }, raises("Bad Asin Input:1.000244140625"));
    EXPECT_THAT([] { Fix64::Asin(Lowest); }, raises("Bad Asin Input:2251799813685248"));
}

}  // namespace
}  // namespace ExcelModelBase
