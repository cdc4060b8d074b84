#pragma once

#include <string_view>

namespace Support {

/// Texts that a peer may send, each of which holds "SECRET" where the mask must hide it: under a secret's name, and
/// as the password of an address, in the clear and in the readings of its escapes.
inline constexpr std::string_view SecretSpellings[] = {
    R"({"token":"SECRET-j"})",
    "a=1&token=SECRET-f",
    "https://u:SECRET-a@h/a",
    R"({"retDes":"cannot open https:\/\/u:SECRET-e@h\/a now"})",
    "mirror=https%3A%2F%2Fu%3ASECRET-p%40h%2Fa",
};

}  // namespace Support
