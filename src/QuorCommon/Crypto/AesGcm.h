#pragma once

#include <string>
#include <string_view>

namespace QuorCommon::AesGcmCrypt {

/// Protects small texts, such as stored settings. Any thread may use it.
///
/// `secretKey` is 32, 48 or 64 hexadecimal digits. A bad key or cipher text raises an error that quotes neither.
class AesGcm {
public:
    /// The Base64 of a fresh 12-byte nonce, the encrypted text and a 16-byte tag.
    static std::string Encrypt(std::string_view plainText, std::string_view secretKey);
    static std::string Decrypt(std::string_view cipherText, std::string_view secretKey);
};

}  // namespace QuorCommon::AesGcmCrypt
