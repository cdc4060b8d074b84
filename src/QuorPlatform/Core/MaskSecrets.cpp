#include "QuorPlatform/Core/MaskSecrets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "Host/System/Text.h"

namespace QuorPlatform {
namespace {

constexpr std::array<std::string_view, 6> SecretKeyEndings = {"password", "token",   "openKey",
                                                              "pfkey",    "verCode", "verifyCode"};
constexpr std::string_view Mask = "***";

/// Bounds the recursion. A quote this deep takes 65,535 backslashes.
constexpr int MaxDepth = 16;

/// Reads, in place, a text that lies inside `depth` JSON strings and so has been escaped that many times.
class NestedReader {
public:
    NestedReader(std::string_view text, std::size_t position, int depth)
        : _text(text), _position(position), _depth(depth) {}

    std::size_t Position() const { return _position; }

    /// The next character. There is none at the quote that closes a string around the text, and the reader stays
    /// before it. There is none at the end either, but an escape that was cut short there is passed.
    std::optional<char> Take() {
        const std::size_t start = _position;
        const auto character = TakeAt(_depth);
        if (!character && !_isAtEnd) {
            _position = start;
        }
        return character;
    }

    std::optional<char> Peek() const { return NestedReader(*this).Take(); }
    bool TakeIf(char expected) { return Peek() == expected && Take(); }

    void SkipSpace() {
        while (TakeIf(' ') || TakeIf('\t') || TakeIf('\n') || TakeIf('\r')) {
        }
    }

    /// Moves to the comma or bracket that follows a value of any kind.
    void SkipValue() {
        std::size_t openBrackets = 0;
        for (auto next = Peek(); openBrackets > 0 || (next != ',' && next != '}' && next != ']'); next = Peek()) {
            if (!Take()) {
                return;
            }
            if (next == '"') {
                SkipRestOfString();
            } else if (next == '{' || next == '[') {
                ++openBrackets;
            } else if (next == '}' || next == ']') {
                --openBrackets;
            }
        }
    }

private:
    void SkipRestOfString() {
        for (auto character = Take(); character && character != '"'; character = Take()) {
            if (character == '\\') {
                Take();
            }
        }
    }

    std::optional<char> TakeAt(int depth) {
        if (depth == 0) {
            _isAtEnd = _position == _text.size();
            return _isAtEnd ? std::nullopt : std::optional(_text[_position++]);
        }
        const auto character = TakeAt(depth - 1);
        if (character == '"') {
            return std::nullopt;
        }
        return character == '\\' ? TakeEscaped(depth - 1) : character;
    }

    std::optional<char> TakeEscaped(int depth) {
        const auto letter = TakeAt(depth);
        switch (letter.value_or('\0')) {
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            case 'u':
                return TakeCodeUnit();
            default:
                return letter;
        }
    }

    /// Only ASCII has a meaning in JSON, so any other character reads as "?". No writer escapes a digit again.
    char TakeCodeUnit() {
        const char* digits = _text.data() + _position;
        const std::size_t count = std::min<std::size_t>(4, _text.size() - _position);
        unsigned code = '?';
        _position += std::from_chars(digits, digits + count, code, 16).ptr - digits;
        return code < 0x80 ? static_cast<char>(code) : '?';
    }

    std::string_view _text;
    std::size_t _position;
    int _depth;
    bool _isAtEnd = false;
};

bool EndsInSecretKey(std::string_view text) {
    return std::ranges::any_of(SecretKeyEndings, [&](std::string_view ending) {
        return text.size() >= ending.size() &&
               Host::EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
    });
}

/// A reader at the value, when a key ends at that position. How its closing quote is escaped tells how deep it lies.
std::optional<NestedReader> ValueAfterKey(std::string_view json, std::size_t keyEnd) {
    for (int depth = 0; depth <= MaxDepth; ++depth) {
        NestedReader reader(json, keyEnd, depth);
        if (reader.TakeIf('"')) {
            reader.SkipSpace();
            if (!reader.TakeIf(':')) {
                break;
            }
            reader.SkipSpace();
            return reader;
        }
    }
    return std::nullopt;
}

}  // namespace

// Keys are looked for at every position, not by parsing from the start, so damage in one place hides none in another.
std::string MaskSecrets(std::string_view json) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if ((json[i] != '"' && json[i] != '\\') || i < copied || !EndsInSecretKey(json.substr(0, i))) {
            continue;
        }
        if (auto value = ValueAfterKey(json, i)) {
            masked.append(json, copied, value->Position() - copied).append(Mask);
            value->SkipValue();
            copied = value->Position();
        }
    }
    return masked.append(json, copied);
}

}  // namespace QuorPlatform
