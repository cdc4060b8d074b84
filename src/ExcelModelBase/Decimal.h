#pragma once

#include <cstdint>
#include <string>

#include "Host/System/Errors.h"

namespace ExcelModelBase {

/// An exact decimal number, for getting values into and out of a `Fix64` without a binary float between.
class Decimal {
public:
    /// A `Fix64` takes up to 28 digits, more than 64 bits hold.
    __extension__ using Integer = __int128;

    static constexpr std::int32_t MaxScale = 28;

    /// The digits with the last `scale` of them behind the point: `Decimal(15, 1)` is 1.5.
    constexpr explicit Decimal(Integer digits, std::int32_t scale = 0) : _digits(digits), _scale(scale) {
        if (scale < 0 || scale > MaxScale) {
            throw Host::RangeError("The scale of a decimal is outside 0 to 28");
        }
        for (; _scale > 0 && _digits % 10 == 0; --_scale) {
            _digits /= 10;
        }
    }

    /// The value is `Numerator() / Denominator()`, where the denominator is the least power of ten that serves.
    constexpr Integer Numerator() const { return _digits; }
    constexpr Integer Denominator() const {
        Integer power = 1;
        for (std::int32_t i = 0; i < _scale; ++i) {
            power *= 10;
        }
        return power;
    }

    /// Every digit, with no exponent and no zeros at the end of the fraction.
    std::string ToString() const;

    friend constexpr bool operator==(const Decimal&, const Decimal&) = default;

private:
    Integer _digits;
    std::int32_t _scale;
};

}  // namespace ExcelModelBase
