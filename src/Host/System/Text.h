#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// A UTF-8 text that may be absent. For places where absent and empty differ, as on the wire.
using Text = std::optional<std::string>;

/// Lets a hash table keyed by `std::string` be searched with any kind of text, without making a copy of it.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// The pieces between the separators, empty ones included. There is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The text without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

/// A text that a server publishes, as it is read and compared: without a byte-order mark at its start and the white
/// space around it, which editors and tools add.
std::string_view TrimPublished(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Letter case is that of ASCII, whatever the process locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The default text order, that of an en-US dictionary: signs, digits, then letters whatever their case. Texts that
/// differ only in case have the lower-case one first.
bool TextLess(std::string_view a, std::string_view b);

/// The bytes as sound UTF-8: each sequence that is not UTF-8 becomes U+FFFD.
std::string DecodeUtf8(std::string_view bytes);

/// The length in characters, not bytes.
std::size_t CharacterCount(std::string_view text);

/// Up to `count` characters from character `start` on. Never cuts inside a UTF-8 sequence.
std::string_view Characters(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

}  // namespace Host
