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
/// In well-formed JSON "***" stands for the value of each, also in JSON that is carried inside a string, and then for
/// that of "sign" too, against which a guess at the secret could be tested. Any other text ends in "***" after the
/// first such name.
std::string MaskSecrets(std::string_view text);

}  // namespace QuorPlatform
