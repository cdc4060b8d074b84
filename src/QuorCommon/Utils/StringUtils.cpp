/*
 * Formats colour tags and byte sizes, repeats and cuts texts, and finds a number inside a text. A
 * size is parsed as a 64-bit integer and divided by powers of 1024 in whole numbers, so its digits
 * carry no floating-point error.
 */
#include "QuorCommon/Utils/StringUtils.h"

#include <algorithm>
#include <cstdint>

#include "Host/System/Errors.h"
#include "Host/System/Numbers.h"

namespace QuorCommon {
namespace {

constexpr int BitsPerUnit = 10;

struct Decimal {
    std::uint64_t Whole;
    std::string Places;
};

/// `number` divided by two to the power of `shift`, exactly, and then rounded half up.
Decimal Divide(std::uint64_t number, int shift, int decimalPlaces) {
    const std::uint64_t mask = (std::uint64_t{1} << shift) - 1;
    Decimal result{number >> shift, ""};
    std::uint64_t rest = number & mask;
    for (int i = 0; i < decimalPlaces; ++i) {
        // Long division, one decimal digit a turn: 1536 with a shift of 10 leaves 512, and 5120 >>
        // 10 gives the 5 of 1.5. Shifts stay at 60 or below, so `rest * 10` fits in 64 bits.
        result.Places += static_cast<char>('0' + (rest * 10 >> shift));
        rest = rest * 10 & mask;
    }
    bool carry = rest * 2 > mask;
    // The carry runs leftwards through nines and may reach the whole part: 2047 bytes come to 1.9
    // KB and a rest, which rounds to 2.0.
    for (auto digit = result.Places.rbegin(); carry && digit != result.Places.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    result.Whole += carry ? 1 : 0;
    return result;
}

}  // namespace

std::string StringUtils::Colored(std::string_view content, std::string_view color) {
    return Host::Format("<color={0}>{1}</color>", color, content);
}

std::string StringUtils::SizeOfText(std::string_view value, int decimalPlaces) {
    if (decimalPlaces < 0) {
        throw Host::RangeError("decimalPlaces must not be negative");
    }
    const std::int64_t number = Host::TryParse<std::int64_t>(value).value_or(0);
    const auto bits = static_cast<std::uint64_t>(number);
    // Negated as unsigned, since the lowest 64-bit integer has no positive counterpart.
    const std::uint64_t magnitude = number < 0 ? 0 - bits : bits;

    // The next unit begins at 1000, not 1024, so that no text has four digits before the point.
    int unit = 0;
    Decimal size = Divide(magnitude, 0, decimalPlaces);
    // Tests the rounded number: 1023949 bytes would read 1000.0 KB, so they become 1.0 MB. Each
    // turn divides the full magnitude again, so rounding does not add up.
    while (size.Whole >= 1000) {
        size = Divide(magnitude, ++unit * BitsPerUnit, decimalPlaces);
    }
    return Host::Format("{0}{1}{2}{3} {4}", number < 0 ? "-" : "", size.Whole, decimalPlaces > 0 ? "." : "",
                        size.Places, SizeSuffixes[unit]);
}

std::string StringUtils::ToRepeatStr(std::string_view s, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += s;
    }
    return repeated;
}

std::string StringUtils::LastStr(std::string_view s, int count) {
    const std::size_t length = Host::CharacterCount(s);
    // The count is held between 0 and the length, so the subtraction cannot wrap and a negative
    // count gives an empty text.
    return std::string(Host::Characters(s, length - std::min<std::size_t>(std::max(count, 0), length)));
}

float StringUtils::FindFloat(const Text& content) {
    constexpr std::string_view Digits = "0123456789";
    std::string_view text = content ? std::string_view(*content) : "";
    // Without a digit the whole text is removed, and the failed parse gives 0.
    text.remove_prefix(std::min(text.find_first_of(Digits), text.size()));
    std::size_t end = text.find_first_not_of(Digits);
    // One point is taken along with the digits after it: "v12.5.7" gives 12.5.
    if (end != std::string_view::npos && text[end] == '.') {
        end = text.find_first_not_of(Digits, end + 1);
    }
    return Host::TryParse<float>(text.substr(0, end)).value_or(0);
}

}  // namespace QuorCommon
