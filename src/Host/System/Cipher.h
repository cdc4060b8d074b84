#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Host/System/Bytes.h"

/// AES-GCM, Base64 and the secure random source. Any thread may use them.
namespace Host::Cipher {

inline constexpr std::size_t NonceSize = 12;
inline constexpr std::size_t TagSize = 16;

/// Encrypts with AES-GCM, without associated data. Gives a fresh nonce, the encrypted bytes and the tag, in that order.
/// A key of other than 16, 24 or 32 bytes raises an `ArgumentError`.
Bytes Seal(ByteView plain, ByteView key);

/// Undoes `Seal`. What is too short, was changed or was sealed with another key raises a `FormatError`.
Bytes Open(ByteView sealed, ByteView key);

/// The standard alphabet, padded with "=", on one line.
std::string ToBase64(ByteView bytes);

/// Any text that `ToBase64` could not have written raises a `FormatError`.
Bytes FromBase64(std::string_view text);

/// Fit for keys and challenges.
Bytes RandomBytes(std::size_t count);

}  // namespace Host::Cipher
