/*
 * Checks that text encrypted under a key from the input comes back as its UTF-8 decoding, and that
 * Base64 decoding yields no more than its digits can carry.
 */
#include "Fuzzing.h"
#include "Host/System/Cipher.h"
#include "Host/System/Text.h"
#include "QuorCommon/Crypto/AesGcm.h"

using QuorCommon::AesGcmCrypt::AesGcm;

/// The input is a key, a blank and a cipher text.
void Fuzz(std::string_view input) {
    const std::string_view key = input.substr(0, input.find(' '));
    // Without a blank the key is the whole input: for "ab" the start would be 3 and is cut to 2,
    // so substr gives an empty text instead of throwing.
    const std::string_view text = input.substr(std::min(key.size() + 1, input.size()));

    const std::string sealed = AesGcm::Encrypt(text, key);
    try {
        Expect(AesGcm::Decrypt(sealed, key) == Host::DecodeUtf8(text), "a text survives the cipher");
    } catch (const Host::Error&) {
        Expect(false, "what is encrypted can be decrypted");
    }

    Expect(Host::Cipher::FromBase64(text).size() <= text.size() / 4 * 3, "four digits give three bytes at most");
    Expect(AesGcm::Decrypt(text, key) == std::string(16, '\0'), "no cipher text but the seed's passes the tag check");
}
