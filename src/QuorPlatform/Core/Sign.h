#pragma once

#include <string>
#include <string_view>

#include "Host/System/Digest.h"

namespace QuorPlatform {

/// Digests of a text, in lower-case hexadecimal.
class Sign {
public:
    /// MD5, which is what the platform's servers verify.
    static std::string CreateSign(std::string_view src) { return Host::Digest::Md5(Host::AsBytes(src)); }
    static std::string CreateSing_SHA256(std::string_view src) { return Host::Digest::Sha256(Host::AsBytes(src)); }
};

}  // namespace QuorPlatform
