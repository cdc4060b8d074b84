#pragma once

#include <filesystem>
#include <string>

#include "Host/System/Bytes.h"

/// Digests, as lower-case hexadecimal texts.
namespace Host::Digest {

std::string Md5(ByteView content);
std::string Sha256(ByteView content);

/// Reads the file once, in constant memory. One that cannot be read raises an `IoError`.
std::string Md5OfFile(const std::filesystem::path& path);

}  // namespace Host::Digest
