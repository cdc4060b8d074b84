#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include "ExcelModelBase/Decimal.h"
#include "Host/System/Errors.h"
#include "Host/System/Numbers.h"

namespace ExcelModelBase {

/// A square root or an arc sine that has no value.
class ArithmeticError : public Host::Error {
public:
    using Error::Error;
};

/// What may stand beside a `Fix64` in an expression. It is converted to one first.
template <class T>
concept PlainNumber = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>;

/// A number for deterministic logic: a signed 64-bit "raw" integer, read with 12 fractional bits.
///
/// Machines that run the same steps must agree on every bit, so no constant or step here may be made more accurate.
/// Every input has a defined result: arithmetic wraps, floats and decimals out of range saturate, and NaN gives 0.
/// Only `Sqrt` and `Asin` raise, and through them `Atan` and `Atan2`.
class Fix64 {
public:
    static constexpr std::int32_t FRACTIONAL_PLACES = 12;

    /// Raw values.
    static constexpr std::int64_t ONE = 1 << FRACTIONAL_PLACES;
    static constexpr std::int64_t Pi = 12868;
    static constexpr std::int64_t PiTimes2 = 25736;

    /// One raw step.
    static constexpr Decimal Precision{244'140'625, 12};

    static const Fix64 Zero, One, Ten, Hundred, Thousand;
    static const Fix64 PI, PITimes2, PIOver180;

    /// About 71.49 and 0.0139, not 180/π and π/180.
    static const Fix64 Rad2Deg, Deg2Rad;

    /// The raw sines of 0 to 90 whole degrees. Fixed data: several are one off the rounded value.
    static constexpr std::array<std::int32_t, 91> SIN_TABLE = {
        0,    71,   142,  214,  285,  357,  428,  499,  570,  641,   //
        711,  781,  851,  921,  990,  1060, 1128, 1197, 1265, 1333,  //
        1400, 1468, 1534, 1600, 1665, 1730, 1795, 1859, 1922, 1985,  //
        2048, 2109, 2170, 2230, 2290, 2349, 2407, 2464, 2521, 2577,  //
        2632, 2686, 2740, 2793, 2845, 2896, 2946, 2995, 3043, 3091,  //
        3137, 3183, 3227, 3271, 3313, 3355, 3395, 3434, 3473, 3510,  //
        3547, 3582, 3616, 3649, 3681, 3712, 3741, 3770, 3797, 3823,  //
        3849, 3872, 3895, 3917, 3937, 3956, 3974, 3991, 4006, 4020,  //
        4033, 4045, 4056, 4065, 4073, 4080, 4086, 4090, 4093, 4095,  //
        4096};

    constexpr Fix64() = default;

    /// An integer of any width is a whole number. Only `FromRaw` takes a raw value.
    template <PlainNumber T>
    constexpr explicit Fix64(T value) {
        if constexpr (std::integral<T>) {
            m_rawValue = static_cast<std::int64_t>(value) << FRACTIONAL_PLACES;
        } else {
            m_rawValue = Host::Truncate<std::int64_t>(static_cast<double>(value * T{ONE}));
        }
    }

    /// Like a float, a decimal is truncated toward zero.
    constexpr explicit Fix64(Decimal value) {
        const auto saturate = [](Decimal::Integer wide) {
            using Limits = std::numeric_limits<std::int64_t>;
            return std::clamp<Decimal::Integer>(wide, Limits::min(), Limits::max());
        };
        const Decimal::Integer denominator = value.Denominator();
        const Decimal::Integer whole = saturate(value.Numerator() / denominator);
        const Decimal::Integer fraction = value.Numerator() % denominator;
        m_rawValue = static_cast<std::int64_t>(saturate(whole * ONE + fraction * ONE / denominator));
    }

    static constexpr Fix64 FromRaw(std::int64_t rawValue) {
        Fix64 value;
        value.m_rawValue = rawValue;
        return value;
    }

    constexpr std::int64_t RawValue() const { return m_rawValue; }

    /// Rounds toward minus infinity.
    constexpr explicit operator std::int64_t() const { return m_rawValue >> FRACTIONAL_PLACES; }

    /// The `float` form truncated toward zero, so large values lose precision.
    constexpr explicit operator std::int32_t() const { return Host::Truncate<std::int32_t>(static_cast<float>(*this)); }

    constexpr explicit operator float() const { return static_cast<float>(m_rawValue) / ONE; }
    constexpr explicit operator double() const { return static_cast<double>(m_rawValue) / ONE; }
    constexpr explicit operator Decimal() const {
        return Decimal(m_rawValue * Precision.Numerator(), FRACTIONAL_PLACES);  // 2^-12 has 12 decimal places.
    }

    friend constexpr Fix64 operator+(Fix64 x, Fix64 y) { return FromBits(x.Bits() + y.Bits()); }
    friend constexpr Fix64 operator-(Fix64 x, Fix64 y) { return FromBits(x.Bits() - y.Bits()); }
    friend constexpr Fix64 operator-(Fix64 x) { return Fix64() - x; }
    friend constexpr Fix64 operator*(Fix64 x, Fix64 y) { return FromBits(x.Bits() * y.Bits()) >> FRACTIONAL_PLACES; }

    /// Truncates toward zero. A zero divisor gives zero.
    friend constexpr Fix64 operator/(Fix64 x, Fix64 y) {
        const Fix64 dividend = x << FRACTIONAL_PLACES;
        if (y.m_rawValue == 0 || y.m_rawValue == -1) [[unlikely]] {
            // The two divisors that a processor may trap on. For both, the wrapping product is the answer.
            return FromBits(dividend.Bits() * y.Bits());
        }
        return FromRaw(dividend.m_rawValue / y.m_rawValue);
    }

    /// Has the sign of `x`. A zero divisor gives `x`.
    friend constexpr Fix64 operator%(Fix64 x, Fix64 y) {
        if (y.m_rawValue == 0) {
            return x;
        }
        return FromRaw(y.m_rawValue == -1 ? 0 : x.m_rawValue % y.m_rawValue);
    }

    /// Only the low six bits of the count are used.
    friend constexpr Fix64 operator<<(Fix64 x, std::int32_t count) { return FromRaw(x.m_rawValue << (count & 63)); }
    friend constexpr Fix64 operator>>(Fix64 x, std::int32_t count) { return FromRaw(x.m_rawValue >> (count & 63)); }

    friend constexpr Fix64 operator+(Fix64 x, PlainNumber auto y) { return x + Fix64(y); }
    friend constexpr Fix64 operator-(Fix64 x, PlainNumber auto y) { return x - Fix64(y); }
    friend constexpr Fix64 operator*(Fix64 x, PlainNumber auto y) { return x * Fix64(y); }
    friend constexpr Fix64 operator/(Fix64 x, PlainNumber auto y) { return x / Fix64(y); }
    friend constexpr Fix64 operator+(PlainNumber auto x, Fix64 y) { return Fix64(x) + y; }
    friend constexpr Fix64 operator-(PlainNumber auto x, Fix64 y) { return Fix64(x) - y; }
    friend constexpr Fix64 operator*(PlainNumber auto x, Fix64 y) { return Fix64(x) * y; }
    friend constexpr Fix64 operator/(PlainNumber auto x, Fix64 y) { return Fix64(x) / y; }

    constexpr Fix64& operator+=(auto y) { return *this = *this + y; }
    constexpr Fix64& operator-=(auto y) { return *this = *this - y; }
    constexpr Fix64& operator*=(auto y) { return *this = *this * y; }
    constexpr Fix64& operator/=(auto y) { return *this = *this / y; }
    constexpr Fix64& operator%=(Fix64 y) { return *this = *this % y; }
    constexpr Fix64& operator<<=(std::int32_t count) { return *this = *this << count; }
    constexpr Fix64& operator>>=(std::int32_t count) { return *this = *this >> count; }

    friend constexpr bool operator==(Fix64, Fix64) = default;
    friend constexpr std::strong_ordering operator<=>(Fix64, Fix64) = default;
    friend constexpr std::strong_ordering operator<=>(Fix64 x, PlainNumber auto y) { return x <=> Fix64(y); }

    constexpr bool Equals(Fix64 other) const { return *this == other; }

    /// False for a value of any other type.
    bool Equals(const std::any& other) const;

    /// -1, 0 or 1.
    constexpr std::int32_t CompareTo(Fix64 other) const { return *this < other ? -1 : *this > other ? 1 : 0; }
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(Bits() ^ (Bits() >> 32)); }

    static constexpr std::int32_t Sign(Fix64 x);
    static constexpr Fix64 Abs(Fix64 x);
    static constexpr Fix64 Floor(Fix64 x) { return FromRaw(x.m_rawValue & -ONE); }
    static constexpr Fix64 Ceiling(Fix64 x);
    static constexpr Fix64 Max(Fix64 a, Fix64 b) { return a < b ? b : a; }
    static constexpr Fix64 Min(Fix64 a, Fix64 b) { return a < b ? a : b; }

    /// `min` is tested first, which decides when the bounds cross.
    static constexpr Fix64 Clamp(Fix64 value, Fix64 min, Fix64 max) { return value < min ? min : Min(value, max); }

    /// A negative exponent gives `One` divided by the positive power.
    static constexpr Fix64 Pow(Fix64 x, std::int32_t y);

    /// Newton's method. Raises an `ArithmeticError` for a negative input, and when the steps overflow.
    static constexpr Fix64 Sqrt(Fix64 f, std::int32_t numberIterations);
    static constexpr Fix64 Sqrt(Fix64 f);

    /// Angles are in radians. The sine is coarse: it moves in steps of about 0.1 radians.
    static constexpr Fix64 Sin(Fix64 i);
    static constexpr Fix64 Cos(Fix64 i) { return Sin(i + FromRaw(HalfPi + 1)); }
    static constexpr Fix64 Tan(Fix64 i) { return Sin(i) / Cos(i); }

    /// Raises an `ArithmeticError` outside -1 to 1.
    static constexpr Fix64 Asin(Fix64 f);
    static constexpr Fix64 Atan(Fix64 f);
    static constexpr Fix64 Atan2(Fix64 y, Fix64 x);

    /// The exact value, such as "0.000244140625".
    std::string ToString() const;

    /// The `float` form rounded to that many decimal places, ties to even. A negative count is taken as 0.
    std::string ToStringRound(std::int32_t round = 2) const;

private:
    static constexpr std::int64_t HalfPi = Pi / 2;

    /// Unsigned arithmetic wraps where signed arithmetic would be undefined.
    constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(m_rawValue); }
    static constexpr Fix64 FromBits(std::uint64_t bits) { return FromRaw(static_cast<std::int64_t>(bits)); }

    static constexpr Fix64 PositivePower(Fix64 x, std::int64_t y);
    static constexpr Fix64 LookUpSine(std::int64_t degrees, std::int64_t tenths);
    [[noreturn]] static void ThrowBadAsinInput(Fix64 f);

    std::int64_t m_rawValue = 0;
};

inline constexpr Fix64 Fix64::Zero{0};
inline constexpr Fix64 Fix64::One{1};
inline constexpr Fix64 Fix64::Ten{10};
inline constexpr Fix64 Fix64::Hundred{100};
inline constexpr Fix64 Fix64::Thousand{1000};
inline constexpr Fix64 Fix64::PI = FromRaw(Pi);
inline constexpr Fix64 Fix64::PITimes2 = FromRaw(PiTimes2);
inline constexpr Fix64 Fix64::PIOver180 = FromRaw(72);
inline constexpr Fix64 Fix64::Rad2Deg = FromRaw(292818);
inline constexpr Fix64 Fix64::Deg2Rad = FromRaw(57);

constexpr std::int32_t Fix64::Sign(Fix64 x) {
    return x.CompareTo(Zero);
}

constexpr Fix64 Fix64::Abs(Fix64 x) {
    return x < Zero ? -x : x;
}

constexpr Fix64 Fix64::Ceiling(Fix64 x) {
    return Floor(x) == x ? x : Floor(x) + One;
}

constexpr Fix64 Fix64::PositivePower(Fix64 x, std::int64_t y) {
    if (y == 1) {
        return x;
    }
    // Each product rounds, so their order is part of the result.
    const Fix64 half = PositivePower(x, y / 2);
    return y % 2 == 0 ? half * half : (half * x) * half;
}

constexpr Fix64 Fix64::Pow(Fix64 x, std::int32_t y) {
    if (y == 0) {
        return One;
    }
    return y > 0 ? PositivePower(x, y) : One / PositivePower(x, -std::int64_t{y});
}

constexpr Fix64 Fix64::Sqrt(Fix64 f, std::int32_t numberIterations) {
    if (f < Zero) {
        throw ArithmeticError("sqrt error");
    }
    if (f == Zero) {
        return Zero;
    }
    Fix64 root = (f + One) >> 1;
    for (std::int32_t i = 0; i < numberIterations; ++i) {
        root = (f / root + root) >> 1;
    }
    if (root < Zero) {
        throw ArithmeticError("Overflow");
    }
    return root;
}

constexpr Fix64 Fix64::Sqrt(Fix64 f) {
    return Sqrt(f, f <= Hundred ? 8 : f <= Thousand ? 12 : 16);
}

constexpr Fix64 Fix64::LookUpSine(std::int64_t degrees, std::int64_t tenths) {
    const Fix64 sine = FromRaw(SIN_TABLE[degrees]);
    if (tenths <= 0 || tenths > 9 || degrees > 89) {
        return sine;
    }
    return sine + (FromRaw(SIN_TABLE[degrees + 1]) - sine) / FromRaw(10) * FromRaw(tenths);
}

constexpr Fix64 Fix64::Sin(Fix64 i) {
    // One whole turn stays as it is, and has another sine than 0; every other multiple of it becomes 0.
    const Fix64 angle = i == PITimes2 ? i : (i % PITimes2 + PITimes2) % PITimes2;

    constexpr Fix64 TenDegrees = FromRaw(714);
    const std::int64_t degrees = (angle * FromRaw(10) / TenDegrees).m_rawValue;
    const bool isOnAxis = angle.m_rawValue % HalfPi == 0;
    const std::int64_t tenths =
        isOnAxis ? 0 : (angle * FromRaw(100) / TenDegrees - FromRaw(degrees) * FromRaw(10)).m_rawValue;

    if (degrees <= 180) {
        return LookUpSine(degrees <= 90 ? degrees : 180 - degrees, tenths);
    }
    return -LookUpSine(degrees <= 270 ? degrees - 180 : 360 - degrees, tenths);
}

constexpr Fix64 Fix64::Asin(Fix64 f) {
    if (f < -One || f > One) {
        ThrowBadAsinInput(f);
    }
    const Fix64 a = Abs(f);
    const Fix64 polynomial = a * FromRaw(346) + a * FromRaw(35) - a * FromRaw(877) - a * FromRaw(146) + FromRaw(6433);
    const Fix64 angle = FromRaw(HalfPi) - Sqrt(One - a) * polynomial;
    return f < Zero ? -angle : angle;
}

constexpr Fix64 Fix64::Atan(Fix64 f) {
    return Asin(f / Sqrt(One + f * f));
}

constexpr Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
    if (x > Zero) {
        return Atan(y / x);
    }
    if (x == Zero) {
        return FromRaw(Sign(y) * HalfPi);
    }
    const Fix64 angle = PI - Atan(Abs(y / x));
    return y < Zero ? -angle : angle;
}

}  // namespace ExcelModelBase

template <>
struct std::hash<ExcelModelBase::Fix64> {
    std::size_t operator()(ExcelModelBase::Fix64 value) const noexcept {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};
