#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The same memory seen as characters. `DecodeUtf8` is the way to get a text that is known to be sound.
inline std::string_view AsChars(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two lower-case hexadecimal digits a byte.
std::string ToHex(ByteView bytes);

/// Two hexadecimal digits a byte, in either case. Any other text raises a `FormatError`, which does not quote it.
Bytes FromHex(std::string_view digits);

}  // namespace Host
