#pragma once

#include <string>
#include <string_view>

namespace QuorPlatform {

/// A text as it may be logged. Secrets are known by their names alone, in any letter case:
///
/// - a key that ends in "password", "token", "openKey", "pfkey", "verCode" or "verifyCode". The last two are the
///   one-time codes with which a password can be reset;
/// - the keys of identity-card numbers: "idCard", "idNum" and "cardValue".
///
/// A name counts in every spelling that a reader decodes, one inside another too: the escapes of JSON ("\u0074oken")
/// and those of addresses and forms ("pass%77ord").
///
/// In well-formed JSON, whose keys count as the JSON reader reads them, "***" stands for the value of each, also in
/// JSON that is carried inside a string, and then for that of "sign" too, against which a guess at the secret could be
/// tested; a "sign" whose value holds a secret is hidden whole. Any other text ends in "***" after the first such name,
/// or after a "sign" key before it; inside a string of JSON only when a ':', '=' or '>' follows the name, since a
/// message may just speak of a token.
std::string MaskSecrets(std::string_view text);

}  // namespace QuorPlatform
