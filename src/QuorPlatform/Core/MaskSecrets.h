#pragma once

#include <string>
#include <string_view>

namespace QuorPlatform {

/// A JSON text as it may be logged: "***" stands for the value of every key that ends in "password", "token",
/// "openKey", "pfkey", "verCode" or "verifyCode", in any letter case. The last two are the one-time codes with which
/// a password can be reset.
///
/// It also finds the keys of JSON that is carried inside a string, and the text need not be whole or well-formed.
std::string MaskSecrets(std::string_view json);

}  // namespace QuorPlatform
