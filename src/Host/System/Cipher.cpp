#include "Host/System/Cipher.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "Host/System/Errors.h"

namespace Host::Cipher {
namespace {

void Check(bool succeeded) {
    if (!succeeded) {
        throw NotSupportedError("The cipher is not available on this system");
    }
}

/// OpenSSL counts in `int`, also the Base64 text that is a third longer than its bytes.
int Length(std::size_t size) {
    if (size > std::numeric_limits<int>::max() / 2) {
        throw ArgumentError("The data is too large for the cipher");
    }
    return static_cast<int>(size);
}

const EVP_CIPHER* AlgorithmFor(ByteView key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_gcm();
        case 24:
            return EVP_aes_192_gcm();
        case 32:
            return EVP_aes_256_gcm();
        default:
            throw ArgumentError("An AES key must have 16, 24 or 32 bytes");
    }
}

/// One run of the cipher over one message.
class Gcm {
public:
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Gcm(Direction direction, ByteView key, ByteView nonce) {
        Check(_context &&
              EVP_CipherInit_ex(_context.get(), AlgorithmFor(key), nullptr, key.data(), nonce.data(), direction) == 1);
    }

    /// `output` takes as many bytes as `input` has.
    void Transform(ByteView input, std::uint8_t* output) {
        int written = 0;
        Check(input.empty() ||
              EVP_CipherUpdate(_context.get(), output, &written, input.data(), Length(input.size())) == 1);
    }

    void WriteTag(std::uint8_t* tag) {
        Check(Finish() && EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag) == 1);
    }

    bool Verify(ByteView tag) {
        Bytes writable(tag.begin(), tag.end());
        Check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, writable.data()) == 1);
        return Finish();
    }

private:
    bool Finish() {
        std::uint8_t none = 0;  // GCM holds nothing back.
        int written = 0;
        return EVP_CipherFinal_ex(_context.get(), &none, &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

Bytes Seal(ByteView plain, ByteView key) {
    Bytes sealed = RandomBytes(NonceSize);
    Gcm gcm(Gcm::Encrypt, key, sealed);
    sealed.resize(NonceSize + plain.size() + TagSize);
    gcm.Transform(plain, &sealed[NonceSize]);
    gcm.WriteTag(&sealed[NonceSize + plain.size()]);
    return sealed;
}

Bytes Open(ByteView sealed, ByteView key) {
    if (sealed.size() < NonceSize + TagSize) {
        throw FormatError("The cipher text is too short");
    }
    Gcm gcm(Gcm::Decrypt, key, sealed.first(NonceSize));
    Bytes plain(sealed.size() - NonceSize - TagSize);
    gcm.Transform(sealed.subspan(NonceSize, plain.size()), plain.data());
    if (!gcm.Verify(sealed.last(TagSize))) {
        throw FormatError("The cipher text has been changed, or the key is wrong");
    }
    return plain;
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), Length(bytes.size()));
    return std::string(AsChars(ByteView(text).first(length)));
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes((text.size() + 3) / 4 * 3);
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), Length(text.size()));
    bytes.resize(std::max(length - padding, 0));
    // OpenSSL overlooks white space, misplaced padding and stray bits. Writing the bytes again shows them all.
    if (ToBase64(bytes) != text) {
        throw FormatError("The text is not valid Base64");
    }
    return bytes;
}

Bytes RandomBytes(std::size_t count) {
    const int length = Length(count);
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), length) == 1);
    return bytes;
}

}  // namespace Host::Cipher
