/*
 * Checks AesGcm against published vectors, by round trips and with damaged input. Encrypt yields
 * Base64 text that Decrypt takes back with the same hex key; bad keys and altered data must end in
 * exceptions, never in wrong text.
 */
#include "QuorCommon/Crypto/AesGcm.h"

#include <gmock/gmock.h>

#include "Host/System/Cipher.h"
#include "Host/System/Errors.h"

namespace QuorCommon::AesGcmCrypt {
namespace {

constexpr std::string_view Key = "00112233445566778899aAbBcCdDeEfF";

// Test cases 2, 8 and 14 of McGrew and Viega's paper on GCM: key, nonce and one block of text are all zero.
TEST(AesGcmTest, DecryptsThePublishedVectorsOfEachKeyLength) {
    // Keys are written in hex, two digits a byte, so 32, 48 and 64 digits select 128, 192 and 256
    // bits.
    for (const auto& [digits, cipherText] : {
             std::pair{32, "AAAAAAAAAAAAAAAAA4jazmC2o5LzKMK5cbL+eKtuR9Qs7BO99TpnshJXvd8="},
             {48, "AAAAAAAAAAAAAAAAmOckfAfw/kEcJn5DhLD2AC/1jYADOSerjvTUWHUU8Ps="},
             {64, "AAAAAAAAAAAAAAAAzqdAPU1ga24HTsXTuvOdGNDRyKeZmWvwJluYtdSKuRk="},
         }) {
        EXPECT_EQ(AesGcm::Decrypt(cipherText, std::string(digits, '0')), std::string(16, '\0'));
    }
}

TEST(AesGcmTest, EveryEncryptionDiffersAndDecrypts) {
    // Nonce and tag add 12 + 16 bytes: 28 to 30 bytes encode to 40 characters, and six UTF-8 bytes
    // make 34, hence 48.
    for (const auto& [text, length] : {std::pair{"", 40u}, {"a", 40u}, {"ab", 40u}, {"设置", 48u}}) {
        const std::string cipherText = AesGcm::Encrypt(text, Key);
        EXPECT_EQ(cipherText.size(), length);
        // A nonce repeated under one key breaks GCM, so equal texts must encrypt differently.
        EXPECT_NE(cipherText, AesGcm::Encrypt(text, Key));
        EXPECT_EQ(AesGcm::Decrypt(cipherText, Key), text);
    }
}

TEST(AesGcmTest, RefusesBadKeys) {
    const std::string cipherText = AesGcm::Encrypt("text", Key);
    for (const std::string& key : {std::string(), std::string(30, '0'), std::string(33, '0'), std::string(40, '0'),
                                   std::string(32, 'g'), " " + std::string(31, '0')}) {
        EXPECT_THROW(AesGcm::Encrypt("text", key), Host::Error) << key;
        EXPECT_THROW(AesGcm::Decrypt(cipherText, key), Host::Error) << key;
    }
    // A well-formed but wrong key is noticed only when the tag fails to match.
    EXPECT_THROW(AesGcm::Decrypt(cipherText, std::string(32, '0')), Host::FormatError);
}

TEST(AesGcmTest, RefusesEveryChangedOrCutCipherText) {
    const Host::Bytes sealed = Host::Cipher::FromBase64(AesGcm::Encrypt("text", Key));
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Host::Bytes changed = sealed;
        changed[i] ^= 1;
        EXPECT_THROW(AesGcm::Decrypt(Host::Cipher::ToBase64(changed), Key), Host::FormatError) << i;
        // Cutting at i also drops the changed byte, leaving an intact but short prefix.
        changed.resize(i);
        EXPECT_THROW(AesGcm::Decrypt(Host::Cipher::ToBase64(changed), Key), Host::FormatError) << i;
    }
    for (const char* text :
         {"=", "====", "Zg", "Zg=", "Zh==", "Z=g=", "Zg==Zg==", " Zm9v", "Zm9v\n", "Zm-_", "Zm\xff="}) {
        EXPECT_THROW(Host::Cipher::FromBase64(text), Host::FormatError) << text;
    }
}

}  // namespace
}  // namespace QuorCommon::AesGcmCrypt
