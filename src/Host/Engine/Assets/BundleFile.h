#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The layout of a bundle file: the line "QuorBundle 1", the MD5 of the body in hexadecimal, and the body. The body
/// is, for each asset, its path, its type and its content, each written as its length in bytes, ":" and its bytes.
namespace Host::BundleFile {

struct Entry {
    std::string_view Path;
    std::string_view Type;
    std::string_view Content;
};

void Append(std::string& body, const Entry& entry);

/// The whole file for a body.
std::string Seal(std::string_view body);

/// Views into the file. None when it is damaged or is no bundle.
std::optional<std::vector<Entry>> Parse(std::string_view file);

}  // namespace Host::BundleFile
