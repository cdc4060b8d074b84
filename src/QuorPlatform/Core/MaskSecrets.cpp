#include "QuorPlatform/Core/MaskSecrets.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Host/System/Errors.h"
#include "Host/System/Json.h"
#include "Host/System/Text.h"

namespace QuorPlatform {
namespace {

struct SecretName {
    std::string_view Name;  ///< In lower case.
    bool IsWholeKey = false;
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
constexpr std::string_view Space = " \t\r\n";
constexpr std::size_t None = std::string_view::npos;

/// JSON that lies in more strings than this is not read, since each of them may double what is written back.
constexpr int MaxDepth = 8;

/// For ASCII letters, which is all that a name has.
bool IsSameLetter(char lower, char any) {
    return lower == (any | 0x20);
}

bool EndsIn(std::string_view text, std::string_view name) {
    return text.size() >= name.size() && std::equal(name.rbegin(), name.rend(), text.rbegin(), IsSameLetter);
}

bool IsSecretKey(std::string_view key) {
    return std::ranges::any_of(SecretNames, [&](const SecretName& secret) {
        return EndsIn(key, secret.Name) && (!secret.IsWholeKey || key.size() == secret.Name.size());
    });
}

std::size_t EndOfFirstName(std::string_view text) {
    for (std::size_t end = 1; end <= text.size(); ++end) {
        const auto endsHere = [&](const SecretName& secret) { return EndsIn(text.substr(0, end), secret.Name); };
        if (std::ranges::any_of(SecretNames, endsHere)) {
            return end;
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

// These two walk well-formed JSON.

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

std::optional<std::string> MaskText(std::string_view text, int depth);

/// None when there is nothing to hide.
std::optional<std::string> MaskJson(std::string_view json, int depth) {
    std::string masked;
    std::size_t copied = 0;
    bool hasSecret = false;
    for (std::size_t start = json.find('"'), end = 0; start != None; start = json.find('"', end)) {
        end = EndOfString(json, start);
        const std::string_view quoted = json.substr(start, end - start);
        const std::size_t next = json.find_first_not_of(Space, end);
        if (next != None && json[next] == ':') {
            const bool isSecret = IsSecretKey(quoted.substr(1, quoted.size() - 2));
            if (isSecret || Host::EqualsIgnoringCase(quoted, QuotedSignKey)) {
                const std::size_t value = json.find_first_not_of(Space, next + 1);
                masked.append(json, copied, value - copied).append(Mask);
                copied = end = EndOfValue(json, value);
                hasSecret |= isSecret;
            }
        } else if (EndOfFirstName(quoted) != None) {
            if (const auto inner = MaskText(Host::Json::Read<std::string>(quoted), depth + 1)) {
                masked.append(json, copied, start - copied).append(Host::Json::Write(*inner));
                copied = end;
                hasSecret = true;
            }
        }
    }
    return hasSecret ? std::optional(std::move(masked.append(json, copied))) : std::nullopt;
}

/// None when there is nothing to hide.
std::optional<std::string> MaskText(std::string_view text, int depth) {
    const std::size_t nameEnd = EndOfFirstName(text);
    if (nameEnd >= text.size()) {
        return std::nullopt;
    }
    if (depth <= MaxDepth && IsJson(text)) {
        return MaskJson(text, depth);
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
