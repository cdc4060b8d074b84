#include "Host/System/MaskSecrets.h"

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

namespace Host {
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

/// What stands between a name and its value in a text that is not JSON, and what may stand before it.
constexpr std::string_view Separators = ":=>";
constexpr std::string_view BeforeSeparator = " \t\r\n\"'\\";

/// JSON that lies in more strings than this is not read, since each of them may double what is written back.
constexpr int MaxDepth = 8;

/// A text that reads in more ways than this, once its escapes are decoded, is searched a stretch at a time, and a key
/// that does counts as a secret's: each reading costs a pass over the text.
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

/// Where the first secret's name that ends after `from` ends, as the text is written. It may begin before `from`.
std::size_t EndOfName(std::string_view text, std::size_t from) {
    std::uint32_t tail = 0;
    for (std::size_t i = from - std::min<std::size_t>(from, sizeof tail); i < from; ++i) {
        tail = ShiftIn(tail, text[i]);
    }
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

    /// Where the byte at `at` begins in the text as written.
    std::size_t Begin(std::size_t at) const { return at == 0 ? 0 : Ends[at - 1]; }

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

/// Whether the separator of a value follows a name that ends at `nameEnd`, after blanks and quotes.
bool IsBeforeValue(std::string_view text, std::size_t nameEnd) {
    const std::size_t next = text.find_first_not_of(BeforeSeparator, nameEnd);
    return next != None && Separators.find(text[next]) != None;
}

/// Where a text that is not JSON is cut, as the header says, or none. `needsSeparator` tells whether it lies inside a
/// string of JSON.
std::size_t CutOf(std::string_view text, bool needsSeparator) {
    for (std::size_t end = EndOfName(text, 0); end < text.size(); end = EndOfName(text, end)) {
        if (!needsSeparator || IsBeforeValue(text, end)) {
            const std::size_t sign = text.substr(0, end).find(QuotedSignKey);
            return sign != None ? sign + QuotedSignKey.size() : end;
        }
    }
    return None;
}

/// Whether a byte stands for itself in every reading, since no escape holds it, and lies in no name: no name in any
/// reading reaches over it, and no escape does either.
bool IsInert(char byte) {
    static const std::array<bool, 256> inert = [] {
        std::array<bool, 256> table{};
        for (int value = 0; value < 256; ++value) {
            const char letter = Lower(static_cast<char>(value));
            const bool isLetter = value >= 'A' && value <= 'Z' ? true : value >= 'a' && value <= 'z';
            const bool isInName = isLetter && std::ranges::any_of(SecretNames, [&](const SecretName& secret) {
                                      return secret.Name.find(letter) != None;
                                  });
            const bool isInEscape = std::string_view(R"(\%"/0123456789)").find(static_cast<char>(value)) != None ||
                                    (isLetter && std::string_view("abcdefnrtu").find(letter) != None);
            table[value] = !isInName && !isInEscape;
        }
        return table;
    }();
    return inert[static_cast<unsigned char>(byte)];
}

/// Where a text that reads in too many ways is cut: where the escapes begin of its first stretch between inert bytes
/// whose readings hold a name, or that reads in too many ways itself. Decoding one stretch never touches another.
std::size_t CutOfStretches(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const auto inert = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), IsInert);
        const auto end = static_cast<std::size_t>(inert - text.begin());
        const std::string_view stretch = text.substr(start, end - start);
        if (HasEscapes(stretch) && SearchReadings(stretch, [](const Reading& reading) {
                                       return EndOfName(reading.Text, 0) != None;
                                   }) != Search::NotFound) {
            return start + stretch.find_first_of("%\\");
        }
        start = end + 1;
    }
    return None;
}

/// The earliest cut over every reading of the text, as it is written.
std::size_t CutInAnySpelling(std::string_view text, bool needsSeparator) {
    std::size_t cut = CutOf(text, needsSeparator);
    if (!HasEscapes(text)) {
        return cut;
    }
    const Search search = SearchReadings(text, [&](const Reading& reading) {
        if (const std::size_t read = CutOf(reading.Text, needsSeparator); read != None) {
            cut = std::min(cut, reading.Ends[read - 1]);
        }
        return false;
    });
    return search == Search::TooManyReadings ? std::min(cut, CutOfStretches(text)) : cut;
}

/// Whether a key is a secret's as it stands or in some reading of its escapes: a key of JSON may carry a form's.
bool IsSecretInAnySpelling(std::string_view key) {
    if (IsSecretKey(key)) {
        return true;
    }
    return HasEscapes(key) &&
           SearchReadings(key, [](const Reading& reading) { return IsSecretKey(reading.Text); }) != Search::NotFound;
}

/// Whether a byte may not stand in an address as it is.
bool IsOutsideAddress(char byte) {
    return static_cast<unsigned char>(byte) <= ' ' || byte == '\x7F' || std::string_view("\"'<>\\`").find(byte) != None;
}

bool IsSchemeByte(char byte) {
    return std::isalnum(static_cast<unsigned char>(byte)) != 0 || byte == '+' || byte == '-' || byte == '.';
}

constexpr std::string_view SchemeEnd = "://";

bool IsAddress(std::string_view text) {
    const auto scheme = std::ranges::find_if_not(text, IsSchemeByte);
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0 &&
           text.substr(static_cast<std::size_t>(scheme - text.begin())).starts_with(SchemeEnd) &&
           std::ranges::none_of(text, IsOutsideAddress);
}

/// Where the scheme begins whose "://" is at `schemeEnd`, not before `from`: at its first letter. It is `schemeEnd`
/// when there is none.
std::size_t SchemeStart(std::string_view line, std::size_t schemeEnd, std::size_t from) {
    std::size_t start = schemeEnd;
    while (start > from && IsSchemeByte(line[start - 1])) {
        --start;
    }
    while (start < schemeEnd && std::isalpha(static_cast<unsigned char>(line[start])) == 0) {
        ++start;
    }
    return start;
}

/// Where the address ends whose "://" is at `schemeEnd`.
std::size_t AddressEnd(std::string_view line, std::size_t schemeEnd) {
    return static_cast<std::size_t>(
        std::find_if(line.begin() + static_cast<std::ptrdiff_t>(schemeEnd), line.end(), IsOutsideAddress) -
        line.begin());
}

/// Where a part of a text begins and ends.
using Span = std::pair<std::size_t, std::size_t>;

/// Where the password of the address's user lies, or none. The user stands before the host as "user@" or
/// "user:password@", and the password is all that follows its first ':'. Of two '@', the host follows the last.
std::optional<Span> PasswordOf(std::string_view address) {
    const std::size_t authority = address.find(SchemeEnd) + SchemeEnd.size();
    const std::size_t userEnd = address.substr(0, address.find_first_of("/?#", authority)).rfind('@');
    if (userEnd == None || userEnd < authority) {
        return std::nullopt;
    }
    const std::size_t colon = address.substr(0, userEnd).find(':', authority);
    return colon != None && colon + 1 < userEnd ? std::optional<Span>({colon + 1, userEnd}) : std::nullopt;
}

/// Shows `visit` where the password of each address in a line lies, an address in the query of another included.
template <class Visit>
void ForEachPassword(std::string_view line, const Visit& visit) {
    std::size_t end = 0;  // Of the address of the last "://", which those inside it share.
    for (std::size_t schemeEnd = line.find(SchemeEnd); schemeEnd != None;
         schemeEnd = line.find(SchemeEnd, schemeEnd + 1)) {
        const std::size_t start = SchemeStart(line, schemeEnd, 0);
        if (start == schemeEnd) {
            continue;
        }
        if (end <= schemeEnd) {
            end = AddressEnd(line, schemeEnd);
        }
        if (const auto password = PasswordOf(line.substr(start, end - start))) {
            visit(Span(start + password->first, start + password->second));
        }
    }
}

/// Whether a byte ends each address in every reading, and stands in no escape.
bool EndsEveryAddress(char byte) {
    return static_cast<unsigned char>(byte) <= ' ' || byte == '\x7F' || std::string_view("'<>`").find(byte) != None;
}

/// Whether some reading of the text may hold a password that the text as it is written does not: one of its escapes
/// may stand for an '@', or it holds an '@' and an escape of JSON.
bool MayHoldEscapedPassword(std::string_view text) {
    return HasEscapes(text) || (text.find('@') != None && text.find('\\') != None);
}

/// Where each password lies in some reading of the text, as it is written. Beyond its first readings, the text is
/// searched a stretch at a time between bytes that end every address, and a stretch that reads in too many ways
/// itself is taken whole.
std::vector<Span> PasswordsInAnySpelling(std::string_view text) {
    std::vector<Span> passwords;
    ForEachPassword(text, [&](Span password) { passwords.push_back(password); });
    const auto searchReadings = [&](std::string_view part, std::size_t offset) {
        if (!MayHoldEscapedPassword(part)) {
            return Search::NotFound;
        }
        return SearchReadings(part, [&](const Reading& reading) {
            ForEachPassword(reading.Text, [&](Span password) {
                passwords.emplace_back(offset + reading.Begin(password.first),
                                       offset + reading.Ends[password.second - 1]);
            });
            return false;
        });
    };
    if (searchReadings(text, 0) != Search::TooManyReadings) {
        return passwords;
    }
    for (std::size_t start = 0; start < text.size();) {
        const auto stretchEnd =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), EndsEveryAddress);
        const auto end = static_cast<std::size_t>(stretchEnd - text.begin());
        if (searchReadings(text.substr(start, end - start), start) == Search::TooManyReadings) {
            passwords.emplace_back(start, end);
        }
        start = end + 1;
    }
    return passwords;
}

/// The text with "***" for each password in any of its readings, and for all from `cut` on; none when there is nothing
/// to hide.
std::optional<std::string> Hidden(std::string_view text, std::size_t cut) {
    const std::string_view kept = text.substr(0, cut);
    const std::vector<Span> passwords = PasswordsInAnySpelling(kept);
    if (passwords.empty() && cut == None) {
        return std::nullopt;
    }
    if (passwords.empty()) {
        return std::string(kept).append(Mask);
    }
    // Readings often find a password twice, and a stretch may reach over what readings found. Those of one reading lie
    // apart, and so do stretches, so the marks take time in proportion to the text.
    std::vector<bool> isHidden(kept.size());
    for (const auto& [from, to] : passwords) {
        std::fill(isHidden.begin() + static_cast<std::ptrdiff_t>(from),
                  isHidden.begin() + static_cast<std::ptrdiff_t>(to), true);
    }
    std::string masked;
    masked.reserve(kept.size() + Mask.size());
    for (std::size_t at = 0; at < kept.size(); ++at) {
        if (!isHidden[at]) {
            masked += kept[at];
        } else if (at == 0 || !isHidden[at - 1]) {
            masked += Mask;
        }
    }
    // A password that runs into the cut is hidden with it.
    if (cut != None && !isHidden.back()) {
        masked += Mask;
    }
    return masked;
}

/// None when there is nothing to hide.
std::optional<std::string> MaskAddress(std::string_view address) {
    const std::size_t query = address.find_first_of("?#");
    const std::size_t cut = query == None ? None : CutInAnySpelling(address.substr(query), true);
    return Hidden(address, cut == None ? None : query + cut);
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
    const std::string decoded = isEscaped ? Json::Read<std::string>(quotedKey) : std::string();
    const std::string_view key = isEscaped ? std::string_view(decoded) : quotedKey.substr(1, quotedKey.size() - 2);
    return mayHoldName && IsSecretInAnySpelling(key) ? KeyKind::Secret
           : EqualsIgnoringCase(key, SignKey)        ? KeyKind::Sign
                                                     : KeyKind::Other;
}

/// None when there is nothing to hide. `depth` counts the JSON strings around the text.
std::optional<std::string> MaskText(std::string_view text, int depth);

/// Writes well-formed JSON back with "***" for the value of each secret key, and for that of each "sign" once there
/// is a secret anywhere, its own value included. Every string, key or value, is masked as a text of its own.
class JsonMask {
public:
    /// `nameEnd` is where the first secret's name ends as the text is written, `hasEscapes` whether it has escapes.
    JsonMask(std::string_view json, int depth, std::size_t nameEnd, bool hasEscapes)
        : _json(json), _depth(depth), _nameEnd(nameEnd), _hasEscapes(hasEscapes), _hasAt(json.find('@') != None) {
        _masked.reserve(json.size());
    }

    std::optional<std::string> Run() && {
        Value(SkipSpace(_json, _json.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
        if (!_hasSecret) {
            return std::nullopt;
        }
        _masked.append(_json, _copied);
        // The values of the "sign"s lie in order and apart, so one pass hides them all.
        std::string masked;
        masked.reserve(_masked.size());
        std::size_t copied = 0;
        for (const auto& [from, to] : _signs) {
            masked.append(_masked, copied, from - copied).append(Mask);
            copied = to;
        }
        return std::move(masked.append(_masked, copied));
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
            const KeyKind kind = KindOf(_json.substr(at, keyEnd - at), mayHoldName);
            if (mayHoldName || MayHoldPassword(at, keyEnd)) {
                MaskString(at, keyEnd);
            }
            switch (kind) {
                case KeyKind::Secret:
                    at = EndOfValue(_json, value);
                    Replace(value, at, Mask);
                    _hasSecret = true;
                    break;
                case KeyKind::Sign: {
                    Copy(value);
                    const std::size_t start = _masked.size();
                    Copy(at = Value(value));
                    // Those inside its value were found last, and go with it.
                    while (!_signs.empty() && _signs.back().first >= start) {
                        _signs.pop_back();
                    }
                    if (_hasSecret) {
                        _masked.resize(start);
                        _masked += Mask;
                    } else {
                        _signs.emplace_back(start, _masked.size());
                    }
                    break;
                }
                case KeyKind::Other:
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
        if (MayHoldName(at, end) || MayHoldPassword(at, end)) {
            MaskString(at, end);
        }
        return end;
    }

    void MaskString(std::size_t at, std::size_t end) {
        if (const auto inner = MaskText(Json::Read<std::string>(_json.substr(at, end - at)), _depth + 1)) {
            Replace(at, end, Json::Write(*inner));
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

    /// Whether the string between `start` and `end` may be an address with a password, which stands before an '@'.
    bool MayHoldPassword(std::size_t start, std::size_t end) const {
        return _hasAt && _json.substr(start, end - start).find('@') != None;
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
    bool _hasAt;
    std::string _masked;
    std::size_t _copied = 0;
    bool _hasSecret = false;
    std::vector<std::pair<std::size_t, std::size_t>> _signs;  ///< Where the values of "sign" lie in `_masked`.
};

std::optional<std::string> MaskText(std::string_view text, int depth) {
    const std::size_t nameEnd = EndOfName(text, 0);
    const bool hasEscapes = HasEscapes(text);
    // Without a name or an escape, only the password of an address can be hidden, and it stands before an '@'.
    if (nameEnd >= text.size() && !hasEscapes && text.find('@') == None) {
        return std::nullopt;
    }
    if (IsAddress(text)) {
        return MaskAddress(text);
    }
    if (depth <= MaxDepth && JsonDocument::IsWellFormed(text)) {
        return JsonMask(text, depth, nameEnd, hasEscapes).Run();
    }
    // A string of well-formed JSON may just speak of a secret: "The token has expired".
    return Hidden(text, CutInAnySpelling(text, depth > 0));
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
    auto masked = MaskText(text, 0);
    return masked ? std::move(*masked) : std::string(text);
}

Members MaskMembers(Members members) {
    // As a JSON object of these members is masked: each name and each text as a text inside a string, and the text of
    // each "sign" once there is a secret anywhere, its own text included.
    bool hasSecret = false;
    std::vector<std::string*> signs;
    for (auto& [name, text] : members) {
        const bool isSecret = IsSecretInAnySpelling(name);
        const bool isSign = !isSecret && EqualsIgnoringCase(name, SignKey);
        if (auto masked = MaskText(name, 1)) {
            name = *std::move(masked);
            hasSecret = true;
        }
        if (isSecret) {
            text = Mask;
            hasSecret = true;
            continue;
        }
        if (auto masked = MaskText(text, 1)) {
            text = *std::move(masked);
            hasSecret = true;
        }
        if (isSign) {
            signs.push_back(&text);
        }
    }
    if (hasSecret) {
        for (std::string* const sign : signs) {
            *sign = Mask;
        }
    }
    return members;
}

std::optional<std::string> MaskAddresses(std::string_view line) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t schemeEnd = line.find(SchemeEnd); schemeEnd != None;) {
        const std::size_t start = SchemeStart(line, schemeEnd, copied);
        const std::size_t end = AddressEnd(line, schemeEnd);
        if (start < schemeEnd) {
            if (const auto address = MaskAddress(line.substr(start, end - start))) {
                masked.append(line, copied, start - copied).append(*address);
                copied = end;
            }
        }
        schemeEnd = line.find(SchemeEnd, std::max(end, schemeEnd + SchemeEnd.size()));
    }
    if (copied == 0) {
        return std::nullopt;
    }
    return std::move(masked.append(line, copied));
}

}  // namespace Host
