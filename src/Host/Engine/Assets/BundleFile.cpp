/*
 * Writes and reads the bundle layout. `Append` gathers fields into a body, `Seal` puts the
 * signature and digest before it, and `Parse` checks both before it splits the body into views.
 */
#include "Host/Engine/Assets/BundleFile.h"

#include <algorithm>
#include <cstdint>

#include "Host/System/Digest.h"
#include "Host/System/Numbers.h"

namespace Host::BundleFile {
namespace {

constexpr std::string_view Signature = "QuorBundle 1\n";
// An MD5 digest takes 32 hexadecimal characters.
constexpr std::size_t HeaderSize = Signature.size() + 32;

std::string HeaderOf(std::string_view body) {
    return std::string(Signature) + Digest::Md5(AsBytes(body));
}

/// Takes one field off the front of `rest`.
bool Take(std::string_view& rest, std::string_view& field) {
    // From "3:abc2:xy" this takes "abc" and leaves "2:xy". Content may itself hold colons, since
    // the length decides where it ends.
    const std::size_t colon = rest.find(':');
    const auto size = TryParse<std::uint64_t>(rest.substr(0, colon));
    // The missing colon is tested first, as the subtraction is meaningful only with one.
    // Subtracting from the remaining size, not adding to `*size`, keeps a huge length from
    // overflowing.
    if (colon == std::string_view::npos || !size || *size > rest.size() - colon - 1) {
        return false;
    }
    field = rest.substr(colon + 1, *size);
    rest.remove_prefix(colon + 1 + *size);
    return true;
}

}  // namespace

void Append(std::string& body, const Entry& entry) {
    for (const std::string_view field : {entry.Path, entry.Type, entry.Content}) {
        body.append(std::to_string(field.size())).append(":").append(field);
    }
}

std::string Seal(std::string_view body) {
    return HeaderOf(body).append(body);
}

std::optional<std::vector<Entry>> Parse(std::string_view file) {
    // The clamp keeps `substr` from throwing on a short file, which then fails the header check.
    std::string_view body = file.substr(std::min(HeaderSize, file.size()));
    if (!file.starts_with(HeaderOf(body))) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    // An empty body gives an empty list, not a failure.
    while (!body.empty()) {
        Entry& entry = entries.emplace_back();
        if (!Take(body, entry.Path) || !Take(body, entry.Type) || !Take(body, entry.Content)) {
            return std::nullopt;
        }
    }
    return entries;
}

}  // namespace Host::BundleFile
