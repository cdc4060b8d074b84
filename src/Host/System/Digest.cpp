#include "Host/System/Digest.h"

#include <array>
#include <memory>

#include <openssl/evp.h>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"

namespace Host::Digest {
namespace {

class Hasher {
public:
    explicit Hasher(const EVP_MD* algorithm) {
        Check(_context && EVP_DigestInit_ex(_context.get(), algorithm, nullptr) == 1);
    }

    Hasher& Add(ByteView content) {
        Check(EVP_DigestUpdate(_context.get(), content.data(), content.size()) == 1);
        return *this;
    }

    std::string Finish() {
        std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
        unsigned size = 0;
        Check(EVP_DigestFinal_ex(_context.get(), digest.data(), &size) == 1);
        return ToHex(ByteView(digest).first(size));
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded) {
            throw NotSupportedError("The digest cannot be computed on this system");
        }
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5(ByteView content) {
    return Hasher(EVP_md5()).Add(content).Finish();
}

std::string Sha256(ByteView content) {
    return Hasher(EVP_sha256()).Add(content).Finish();
}

std::string Md5OfFile(const std::filesystem::path& path) {
    Hasher hasher(EVP_md5());
    Files::ReadInBlocks(path, [&](ByteView block) { hasher.Add(block); });
    return hasher.Finish();
}

}  // namespace Host::Digest
