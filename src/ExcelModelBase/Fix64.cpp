#include "ExcelModelBase/Fix64.h"

#include <cmath>

#include "Host/System/Format.h"

namespace ExcelModelBase {

bool Fix64::Equals(const std::any& other) const {
    const auto* number = std::any_cast<Fix64>(&other);
    return number != nullptr && Equals(*number);
}

std::string Fix64::ToString() const {
    return static_cast<Decimal>(*this).ToString();
}

std::string Fix64::ToStringRound(std::int32_t round) const {
    // No value has more than 12 decimal places, and a float times 10^12 is still exact in a double.
    const auto scale = static_cast<double>(Decimal(1, std::clamp(round, 0, FRACTIONAL_PLACES)).Denominator());
    const double rounded = std::nearbyint(static_cast<float>(*this) * scale) / scale;
    return rounded == 0 ? "0" : Host::ToString(static_cast<float>(rounded));  // Never "-0".
}

void Fix64::ThrowBadAsinInput(Fix64 f) {
    throw ArithmeticError("Bad Asin Input:" + Host::ToString(std::abs(static_cast<double>(f))));
}

}  // namespace ExcelModelBase
