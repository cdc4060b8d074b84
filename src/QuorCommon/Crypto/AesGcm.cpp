/*
 * Chains the host's text, hex, Base64 and cipher helpers without keeping state: encryption seals
 * and then encodes, and decryption undoes those steps in reverse, ending with the UTF-8 decoding.
 */
#include "QuorCommon/Crypto/AesGcm.h"

#include "Host/System/Cipher.h"
#include "Host/System/Text.h"

namespace QuorCommon::AesGcmCrypt {

std::string AesGcm::Encrypt(std::string_view plainText, std::string_view secretKey) {
    return Host::Cipher::ToBase64(Host::Cipher::Seal(Host::AsBytes(plainText), Host::FromHex(secretKey)));
}

std::string AesGcm::Decrypt(std::string_view cipherText, std::string_view secretKey) {
    const Host::Bytes sealed = Host::Cipher::FromBase64(cipherText);
    return Host::DecodeUtf8(Host::AsChars(Host::Cipher::Open(sealed, Host::FromHex(secretKey))));
}

}  // namespace QuorCommon::AesGcmCrypt
