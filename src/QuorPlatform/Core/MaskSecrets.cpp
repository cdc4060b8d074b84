#include "QuorPlatform/Core/MaskSecrets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>

#include "Host/System/Errors.h"
#include "Host/System/Json.h"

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
constexpr std::string_view QuotedSignKey = R"("sign")";
constexpr std::size_t None = std::string_view::npos;

/// JSON that lies in more strings than this is not read, since each of them may double what is written back.
constexpr int MaxDepth = 8;

bool EndsIn(std::string_view text, std::string_view name) {
    return text.size() >= name.size() && std::ranges::equal(text.substr(text.size() - name.size()), name, {}, Lower);
}

bool IsSecretKey(std::string_view key) {
    return std::ranges::any_of(SecretNames, [&](const SecretName& secret) {
        return EndsIn(key, secret.Name) && (!secret.IsWholeKey || key.size() == secret.Name.size());
    });
}

/// Where the first secret's name after `from` ends.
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

bool IsJson(std::string_view text) {
    try {
        const Host::JsonDocument document(text);
        return true;
    } catch (const Host::FormatError&) {
        return false;
    }
}

// These three walk well-formed JSON.

std::size_t SkipSpace(std::string_view json, std::size_t i) {
    while (i < json.size() && static_cast<unsigned char>(json[i]) <= ' ') {
        ++i;
    }
    return i;
}

std::size_t EndOfString(std::string_view json, std::size_t quote) {
    std::size_t i = quote + 1;
    while (json[i] != '"') {
        i += json[i] == '\\' ? 2 : 1;
    }
    return i + 1;
}

/// The comma or brace that follows a member's value.
std::size_t EndOfValue(std::string_view json, std::size_t i) {
    for (int open = 0; open > 0 || (json[i] != ',' && json[i] != '}');) {
        open += (json[i] == '{' || json[i] == '[') - (json[i] == '}' || json[i] == ']');
        i = json[i] == '"' ? EndOfString(json, i) : i + 1;
    }
    return i;
}

/// None when there is nothing to hide. `depth` counts the JSON strings around the text.
std::optional<std::string> MaskText(std::string_view text, int depth);

/// `nameEnd` is that of the first secret's name.
std::optional<std::string> MaskJson(std::string_view json, std::size_t nameEnd, int depth) {
    std::string masked;
    masked.reserve(json.size());
    std::size_t copied = 0;
    bool hasSecret = false;
    for (std::size_t start = json.find('"'), end = 0; start != None; start = json.find('"', end)) {
        end = EndOfString(json, start);
        if (nameEnd <= start) {
            nameEnd = EndOfName(json, start);
        }
        const bool hasName = nameEnd < end;
        const std::string_view quoted = json.substr(start, end - start);
        const std::size_t next = SkipSpace(json, end);
        if (next < json.size() && json[next] == ':') {
            const bool isSecret = hasName && IsSecretKey(quoted.substr(1, quoted.size() - 2));
            if (isSecret || quoted == QuotedSignKey) {
                const std::size_t value = SkipSpace(json, next + 1);
                masked.append(json, copied, value - copied).append(Mask);
                copied = end = EndOfValue(json, value);
                hasSecret |= isSecret;
            }
        } else if (hasName) {
            if (const auto inner = MaskText(Host::Json::Read<std::string>(quoted), depth + 1)) {
                masked.append(json, copied, start - copied).append(Host::Json::Write(*inner));
                copied = end;
                hasSecret = true;
            }
        }
    }
    return hasSecret ? std::optional(std::move(masked.append(json, copied))) : std::nullopt;
}

std::optional<std::string> MaskText(std::string_view text, int depth) {
    const std::size_t nameEnd = EndOfName(text, 0);
    if (nameEnd >= text.size()) {
        return std::nullopt;
    }
    if (depth <= MaxDepth && IsJson(text)) {
        return MaskJson(text, nameEnd, depth);
    }
    // A string of well-formed JSON may just speak of a secret: "The token has expired".
    if (depth > 0 && text.find_first_of(":=>", nameEnd) == None) {
        return std::nullopt;
    }
    const std::size_t sign = text.substr(0, nameEnd).find(QuotedSignKey);
    return std::string(text.substr(0, sign != None ? sign + QuotedSignKey.size() : nameEnd)).append(Mask);
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
    auto masked = MaskText(text, 0);
    return masked ? std::move(*masked) : std::string(text);
}

}  // namespace QuorPlatform
