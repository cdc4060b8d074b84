#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Host/System/Format.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Colour tags, byte sizes as text, and small text operations. Any thread may use them.
class StringUtils {
public:
    static constexpr std::array<std::string_view, 9> SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB",
                                                                     "PB",    "EB", "ZB", "YB"};

    /// Wraps a text in the colour tag of the engine's log and text display. `color` is a name or "#" and digits.
    static std::string Colored(std::string_view content, std::string_view color = "cyan");

    /// A byte count with its unit, such as "1.5 KB". A value whose text is not a whole number counts as 0.
    template <class T>
    static std::string ToSizeSuffix(const T& value, int decimalPlaces = 1) {
        return SizeOfText(Host::ToString(value), decimalPlaces);
    }

    static std::string ToRepeatStr(std::string_view s, int count);

    /// The last `count` characters, or all when there are fewer.
    static std::string LastStr(std::string_view s, int count);

    /// The first decimal number in the text, without its sign, or 0.
    static float FindFloat(const Text& content);

private:
    static std::string SizeOfText(std::string_view value, int decimalPlaces);
};

}  // namespace QuorCommon
