/*
 * Cuts, trims, compares and repairs texts held as UTF-8 bytes. Letter case and white space are
 * judged byte by byte within ASCII, so the bytes of other characters pass unchanged. Whatever
 * counts or decodes characters steps through the text with `FirstSequence`, which takes at least
 * one byte and never more than there are; that ends the loops and keeps the cuts within the text.
 */
#include "Host/System/Text.h"

#include <algorithm>
#include <compare>
#include <cstdint>

namespace Host {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::size_t DictionaryRank(char c) {
    constexpr std::string_view Signs = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
    // `find` gives `npos` for a byte that is no sign, so the other value is the smaller. '$' ranks
    // 32, '0' ranks 33 + 48 = 81, and 'a' and 'A' both rank 33 + 97 = 130.
    return std::min(Signs.find(c), Signs.size() + static_cast<std::uint8_t>(Lower(c)));
}

struct Sequence {
    std::size_t Length;
    bool IsSound;
};

/// Measures the character that a non-empty text begins with. A broken one is as long as its sound beginning.
Sequence FirstSequence(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    // Bytes 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only begin overlong
    // forms, and nothing above 0xF4 begins one.
    if (lead < 0xC2 || lead > 0xF4) {
        return {1, lead < 0x80};
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The bounds of the second byte rule out overlong forms, surrogates and values beyond U+10FFFF.
    int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < length; ++i) {
        // A missing byte counts as 0, which is out of bounds. E2 82 41 gives {2, false}, so that
        // the 41 is still read as "A".
        const int next = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
        if (next < low || next > high) {
            return {i, false};
        }
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

/// The number of bytes that the first `count` characters take.
std::size_t ByteLength(std::string_view text, std::size_t count) {
    std::size_t length = 0;
    for (; count > 0 && length < text.size(); --count) {
        length += FirstSequence(text.substr(length)).Length;
    }
    return length;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // In a blank text both searches give `npos`: `min` turns the first into the full length, and
    // the second plus 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string_view TrimPublished(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\uFEFF";
    // The mark must go first, since `Trim` does not take it for white space and would stop at it.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return Trim(text);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool TextLess(std::string_view a, std::string_view b) {
    // `DictionaryRank` cannot tell such texts apart. Equal texts give false here, as sorting
    // demands.
    if (EqualsIgnoringCase(a, b)) {
        return a > b;  // ASCII has the capitals first.
    }
    return std::ranges::lexicographical_compare(a, b, {}, DictionaryRank, DictionaryRank);
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto [length, isSound] = FirstSequence(bytes.substr(at));
        if (!isSound) {
            // The sound run since `copied` is appended in one go, then one U+FFFD for the whole
            // broken sequence.
            text.append(bytes.substr(copied, at - copied)).append("\uFFFD");
            copied = at + length;
        }
        at += length;
    }
    text.append(bytes.substr(copied));
    return text;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        text.remove_prefix(FirstSequence(text).Length);
    }
    return count;
}

std::string_view Characters(std::string_view text, std::size_t start, std::size_t count) {
    text.remove_prefix(ByteLength(text, start));
    return text.substr(0, ByteLength(text, count));
}

}  // namespace Host
