/*
 * Writes a decimal as text from its last digit to its first, then reverses it.
 */
#include "ExcelModelBase/Decimal.h"

#include <cstdlib>

namespace ExcelModelBase {

std::string Decimal::ToString() const {
    std::string reversed;
    Integer rest = _digits;
    // Going on to place 0 even when no digits are left turns 5 at scale 2 into 0.05, and zero into
    // 0.
    for (std::int32_t place = -_scale; place <= 0 || rest != 0; ++place) {
        // A negative number leaves negative remainders. Taking each digit's absolute value avoids
        // negating the whole number, which overflows for the smallest one.
        reversed += static_cast<char>('0' + std::abs(static_cast<int>(rest % 10)));
        rest /= 10;
        if (place == -1) {
            reversed += '.';
        }
    }
    if (_digits < 0) {
        reversed += '-';
    }
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace ExcelModelBase
