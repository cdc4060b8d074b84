#include "QuorPlatform/Core/MaskSecrets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "Host/System/Errors.h"
#include "Host/System/Json.h"
#include "Host/System/Text.h"

namespace QuorPlatform {
namespace {

/// For ASCII letters, which is all that a name has.
constexpr char Lower(char letter) {
    return static_cast<char>(letter | 0x20);
}

/// The last four letters that were read, as one number. Every answer is searched, and this keeps the search fast.
constexpr std::uint32_t ShiftIn(std::uint32_t tail, char letter) {
    return tail << 8 | static_cast<unsigned char>(Lower(letter));
}

struct SecretName {
    std::string_view Name;  ///< In lower case.
    bool IsWholeKey = false;
    std::uint32_t Tail = std::accumulate(Name.begin(), Name.end(), 0U, ShiftIn);
};

constexpr std::array<SecretName, 9> SecretNames = {{
    {"password"},
    {"token"},
    {"openkey"},
    {"pfkey"},
    {"vercode"},
    {"verifycode"},
    {"idcard", true},  // "isBindIdCard" is a flag.
    {"idnum", true},
    {"cardvalue", true},
}};

constexpr std::string_view Mask = "***";
constexpr std::string_view SignKey = "sign";
constexpr std::string_view QuotedSignKey = R"("sign")";
constexpr std::string_view ByteOrderMark = "\uFEFF";
constexpr std::size_t None = std::string_view::npos;

/// What may stand between a name and its value in a text that is not JSON.
constexpr std::string_view Separators = ":=>";

/// JSON that lies in more strings than this is not read, since each of them may double what is written back.
constexpr int MaxDepth = 8;

/// A text that reads in more ways than this, once its escapes are decoded, is cut where they begin, and a key that
/// does counts as a secret's: each reading costs a pass over the text.
constexpr std::size_t MaxReadings = 16;

bool EndsIn(std::string_view text, std::string_view name) {
    return text.size() >= name.size() && std::ranges::equal(text.substr(text.size() - name.size()), name, {}, Lower);
}

bool IsSecretKey(std::string_view key) {
    const std::uint32_t tail = std::accumulate(key.begin(), key.end(), 0U, ShiftIn);
    return std::ranges::any_of(SecretNames, [&](const SecretName& secret) {
        return tail == secret.Tail && EndsIn(key, secret.Name) &&
               (!secret.IsWholeKey || key.size() == secret.Name.size());
    });
}

/// Where the first secret's name after `from` ends, as the text is written.
std::size_t EndOfName(std::string_view text, std::size_t from) {
    std::uint32_t tail = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        tail = ShiftIn(tail, text[i]);
        for (const SecretName& secret : SecretNames) {
            if (tail == secret.Tail && EndsIn(text.substr(0, i + 1), secret.Name)) {
                return i + 1;
            }
        }
    }
    return None;
}

// A name may be spelt with the escapes of JSON strings and of addresses, which a reader of the log decodes.

/// The number that `count` hexadecimal digits at `at` make, or -1.
int HexAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return -1;
    }
    const char* const end = text.data() + at + count;
    unsigned value = 0;
    const auto [read, error] = std::from_chars(text.data() + at, end, value, 16);
    return error == std::errc() && read == end ? static_cast<int>(value) : -1;
}

/// Whether some letter may be written as an escape: "%74" in an address or a form, "\u0074" in JSON. An escape
/// inside a string of JSON ("\\u0074") still holds the "\u".
bool HasEscapes(std::string_view text) {
    if (text.find(R"(\u)") != None) {
        return true;
    }
    for (std::size_t at = text.find('%'); at != None; at = text.find('%', at + 1)) {
        if (HexAt(text, at + 1, 2) >= 0) {
            return true;
        }
    }
    return false;
}

/// The two kinds of escapes that a reader of the log decodes. Either may be written inside the other.
enum class EscapeKind { Json, Percent };

struct Escape {
    char Byte;
    std::size_t Length;
};

/// The escape of that kind at `at`, as the JSON reader or a decoder of addresses reads it; a byte that starts none
/// stands for itself. What is not ASCII counts as one byte, since no name holds it.
Escape EscapeAt(std::string_view text, std::size_t at, EscapeKind kind) {
    constexpr char NotAscii = '\x80';
    if (kind == EscapeKind::Percent && text[at] == '%') {
        if (const int byte = HexAt(text, at + 1, 2); byte >= 0) {
            return {static_cast<char>(byte), 3};
        }
    } else if (kind == EscapeKind::Json && text[at] == '\\' && at + 1 < text.size()) {
        const char next = text[at + 1];
        if (next == 'u') {
            if (const int unit = HexAt(text, at + 2, 4); unit >= 0) {
                return {unit < 0x80 ? static_cast<char>(unit) : NotAscii, 6};
            }
        } else if (next == '"' || next == '\\' || next == '/') {
            return {next, 2};
        } else if (std::string_view("bfnrt").find(next) != None) {
            return {' ', 2};
        }
    }
    return {text[at], 1};
}

/// A text with some of its escapes decoded, and where each of its bytes ends in the text as written.
struct Reading {
    std::string Text;
    std::vector<std::size_t> Ends;

    static Reading Of(std::string_view text) {
        Reading reading{std::string(text), std::vector<std::size_t>(text.size())};
        std::iota(reading.Ends.begin(), reading.Ends.end(), 1);
        return reading;
    }

    /// The reading with each escape of that kind decoded once more; none when it has none.
    std::optional<Reading> ReadOnce(EscapeKind kind) const {
        const char start = kind == EscapeKind::Json ? '\\' : '%';
        Reading read;
        std::size_t copied = 0;
        for (std::size_t at = Text.find(start); at != None; at = Text.find(start, at)) {
            const auto [byte, length] = EscapeAt(Text, at, kind);
            if (length == 1) {
                ++at;
                continue;
            }
            read.Append(*this, copied, at);
            read.Text += byte;
            read.Ends.push_back(Ends[at + length - 1]);
            copied = at += length;
        }
        if (copied == 0) {
            return std::nullopt;
        }
        read.Append(*this, copied, Text.size());
        return read;
    }

private:
    void Append(const Reading& other, std::size_t from, std::size_t to) {
        Text.append(other.Text, from, to - from);
        Ends.insert(Ends.end(), other.Ends.begin() + from, other.Ends.begin() + to);
    }
};

enum class Search { Found, NotFound, TooManyReadings };

/// Shows `visit` each reading of the text that decoding its escapes a layer at a time gives, the JSON ones or the
/// percent ones at each step, until it returns true.
template <class Visit>
Search SearchReadings(std::string_view text, const Visit& visit) {
    std::vector<Reading> pending = {Reading::Of(text)};
    std::vector<std::size_t> seen;
    while (!pending.empty()) {
        const Reading reading = std::move(pending.back());
        pending.pop_back();
        for (const EscapeKind kind : {EscapeKind::Json, EscapeKind::Percent}) {
            auto read = reading.ReadOnce(kind);
            if (!read) {
                continue;
            }
            // Decoding one kind and then the other often gives what the other order gives.
            const std::size_t hash = std::hash<std::string>()(read->Text);
            if (std::ranges::find(seen, hash) != seen.end()) {
                continue;
            }
            if (seen.size() == MaxReadings) {
                return Search::TooManyReadings;
            }
            seen.push_back(hash);
            if (visit(*read)) {
                return Search::Found;
            }
            pending.push_back(*std::move(read));
        }
    }
    return Search::NotFound;
}

/// Where a text that is not JSON is cut: after its first secret's name, or after a "sign" key before it.
struct Cut {
    std::size_t At = None;
    bool IsBeforeValue = false;  ///< A separator follows the name.
};

Cut CutOf(std::string_view text) {
    const std::size_t nameEnd = EndOfName(text, 0);
    if (nameEnd >= text.size()) {
        return {};
    }
    const std::size_t sign = text.substr(0, nameEnd).find(QuotedSignKey);
    return {sign != None ? sign + QuotedSignKey.size() : nameEnd, text.find_first_of(Separators, nameEnd) != None};
}

/// The earliest cut over every reading of the text, as it is written.
Cut CutInAnySpelling(std::string_view text) {
    Cut cut = CutOf(text);
    if (!HasEscapes(text)) {
        return cut;
    }
    const Search search = SearchReadings(text, [&](const Reading& reading) {
        if (const Cut read = CutOf(reading.Text); read.At != None) {
            cut.At = std::min(cut.At, reading.Ends[read.At - 1]);
            cut.IsBeforeValue |= read.IsBeforeValue;
        }
        return false;
    });
    if (search == Search::TooManyReadings) {
        return {std::min(cut.At, text.find_first_of("%\\")), true};
    }
    return cut;
}

/// Whether a key is a secret's as it stands or in some reading of its escapes: a key of JSON may carry a form's.
bool IsSecretInAnySpelling(std::string_view key) {
    if (IsSecretKey(key)) {
        return true;
    }
    return HasEscapes(key) &&
           SearchReadings(key, [](const Reading& reading) { return IsSecretKey(reading.Text); }) != Search::NotFound;
}

bool IsJson(std::string_view text) {
    try {
        const Host::JsonDocument document(text);
        return true;
    } catch (const Host::FormatError&) {
        return false;
    }
}

// These walk well-formed JSON.

std::size_t SkipSpace(std::string_view json, std::size_t i) {
    while (i < json.size() && static_cast<unsigned char>(json[i]) <= ' ') {
        ++i;
    }
    return i;
}

std::size_t EndOfString(std::string_view json, std::size_t quote) {
    for (std::size_t i = json.find('"', quote + 1);; i = json.find('"', i + 1)) {
        // A quote is escaped when an odd number of backslashes stands before it.
        std::size_t backslash = i;
        while (json[backslash - 1] == '\\') {
            --backslash;
        }
        if ((i - backslash) % 2 == 0) {
            return i + 1;
        }
    }
}

std::size_t EndOfScalar(std::string_view json, std::size_t i) {
    while (i < json.size() && static_cast<unsigned char>(json[i]) > ' ' && json[i] != ',' && json[i] != '}' &&
           json[i] != ']') {
        ++i;
    }
    return i;
}

std::size_t EndOfValue(std::string_view json, std::size_t i) {
    if (json[i] == '"') {
        return EndOfString(json, i);
    }
    if (json[i] != '{' && json[i] != '[') {
        return EndOfScalar(json, i);
    }
    for (int open = 0;;) {
        open += (json[i] == '{' || json[i] == '[') - (json[i] == '}' || json[i] == ']');
        i = json[i] == '"' ? EndOfString(json, i) : i + 1;
        if (open == 0) {
            return i;
        }
    }
}

enum class KeyKind { Other, Secret, Sign };

/// A key as the JSON reader reads it: escapes decoded, and a field's name in any letter case. `mayHoldName` tells
/// whether it may hold a secret's name in some spelling.
KeyKind KindOf(std::string_view quotedKey, bool mayHoldName) {
    const bool isEscaped = mayHoldName && quotedKey.find('\\') != None;
    const std::string decoded = isEscaped ? Host::Json::Read<std::string>(quotedKey) : std::string();
    const std::string_view key = isEscaped ? std::string_view(decoded) : quotedKey.substr(1, quotedKey.size() - 2);
    return mayHoldName && IsSecretInAnySpelling(key) ? KeyKind::Secret
           : Host::EqualsIgnoringCase(key, SignKey)  ? KeyKind::Sign
                                                     : KeyKind::Other;
}

/// None when there is nothing to hide. `depth` counts the JSON strings around the text.
std::optional<std::string> MaskText(std::string_view text, int depth);

/// Writes well-formed JSON back with "***" for the value of each secret key, and for that of each "sign" once there
/// is a secret anywhere, its own value included. Every other string, key or value, is masked as a text of its own.
class JsonMask {
public:
    /// `nameEnd` is where the first secret's name ends as the text is written, `hasEscapes` whether it has escapes.
    JsonMask(std::string_view json, int depth, std::size_t nameEnd, bool hasEscapes)
        : _json(json), _depth(depth), _nameEnd(nameEnd), _hasEscapes(hasEscapes) {
        _masked.reserve(json.size());
    }

    std::optional<std::string> Run() && {
        Value(SkipSpace(_json, _json.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
        if (!_hasSecret) {
            return std::nullopt;
        }
        _masked.append(_json, _copied);
        for (auto sign = _signs.rbegin(); sign != _signs.rend(); ++sign) {
            _masked.replace(sign->first, sign->second - sign->first, Mask);
        }
        return std::move(_masked);
    }

private:
    /// Each of these takes where a value starts and gives where it ends.

    std::size_t Value(std::size_t at) {
        switch (_json[at]) {
            case '{':
                return Members(at);
            case '[':
                return Elements(at);
            case '"':
                return String(at);
            default:
                return EndOfScalar(_json, at);
        }
    }

    std::size_t Members(std::size_t at) {
        for (at = SkipSpace(_json, at + 1); _json[at] != '}'; at = AfterComma(at)) {
            const std::size_t keyEnd = EndOfString(_json, at);
            const std::size_t value = SkipSpace(_json, SkipSpace(_json, keyEnd) + 1);
            const bool mayHoldName = MayHoldName(at, keyEnd);
            switch (KindOf(_json.substr(at, keyEnd - at), mayHoldName)) {
                case KeyKind::Secret:
                    at = EndOfValue(_json, value);
                    Replace(value, at, Mask);
                    _hasSecret = true;
                    break;
                case KeyKind::Sign: {
                    Copy(value);
                    const std::size_t start = _masked.size();
                    Copy(at = Value(value));
                    std::erase_if(_signs, [&](const auto& sign) { return sign.first >= start; });
                    if (_hasSecret) {
                        _masked.replace(start, None, Mask);
                    } else {
                        _signs.emplace_back(start, _masked.size());
                    }
                    break;
                }
                case KeyKind::Other:
                    if (mayHoldName) {
                        MaskString(at, keyEnd);
                    }
                    at = Value(value);
            }
        }
        return at + 1;
    }

    std::size_t Elements(std::size_t at) {
        for (at = SkipSpace(_json, at + 1); _json[at] != ']'; at = AfterComma(Value(at))) {
        }
        return at + 1;
    }

    std::size_t String(std::size_t at) {
        const std::size_t end = EndOfString(_json, at);
        if (MayHoldName(at, end)) {
            MaskString(at, end);
        }
        return end;
    }

    void MaskString(std::size_t at, std::size_t end) {
        if (const auto inner = MaskText(Host::Json::Read<std::string>(_json.substr(at, end - at)), _depth + 1)) {
            Replace(at, end, Host::Json::Write(*inner));
            _hasSecret = true;
        }
    }

    /// Whether a secret's name may lie in the string between `start` and `end`, in some spelling. Strings come in
    /// order, so the text is searched for names once.
    bool MayHoldName(std::size_t start, std::size_t end) {
        if (_nameEnd <= start) {
            _nameEnd = EndOfName(_json, start);
        }
        return _nameEnd < end || (_hasEscapes && HasEscapes(_json.substr(start, end - start)));
    }

    /// Where the next member or element starts, or the bracket that ends them.
    std::size_t AfterComma(std::size_t end) const {
        const std::size_t at = SkipSpace(_json, end);
        return _json[at] == ',' ? SkipSpace(_json, at + 1) : at;
    }

    void Copy(std::size_t to) {
        _masked.append(_json, _copied, to - _copied);
        _copied = to;
    }

    void Replace(std::size_t from, std::size_t to, std::string_view with) {
        Copy(from);
        _masked += with;
        _copied = to;
    }

    std::string_view _json;
    int _depth;
    std::size_t _nameEnd;
    bool _hasEscapes;
    std::string _masked;
    std::size_t _copied = 0;
    bool _hasSecret = false;
    std::vector<std::pair<std::size_t, std::size_t>> _signs;  ///< Where the values of "sign" lie in `_masked`.
};

std::optional<std::string> MaskText(std::string_view text, int depth) {
    const std::size_t nameEnd = EndOfName(text, 0);
    const bool hasEscapes = HasEscapes(text);
    if (nameEnd >= text.size() && !hasEscapes) {
        return std::nullopt;
    }
    if (depth <= MaxDepth && IsJson(text)) {
        return JsonMask(text, depth, nameEnd, hasEscapes).Run();
    }
    const Cut cut = CutInAnySpelling(text);
    // A string of well-formed JSON may just speak of a secret: "The token has expired".
    if (cut.At == None || (depth > 0 && !cut.IsBeforeValue)) {
        return std::nullopt;
    }
    return std::string(text.substr(0, cut.At)).append(Mask);
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
    auto masked = MaskText(text, 0);
    return masked ? std::move(*masked) : std::string(text);
}

}  // namespace QuorPlatform
