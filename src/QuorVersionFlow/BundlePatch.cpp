/*
 * Turns the JSON of a patch list into a BundlePatch at two levels of strictness. Read deserialises
 * the text and trims its version, and Parse runs Read and then the name check. RequireSafeNames
 * can also be called alone, for a list that came in through Read.
 */
#include "QuorVersionFlow/BundlePatch.h"

#include "Host/System/Bytes.h"
#include "Host/System/Errors.h"
#include "Host/System/Json.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Text.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace QuorCommon {
namespace {

/// U+0000 to U+001F, and U+007F to U+009F.
bool HoldsControlCharacter(std::string_view text) {
    std::uint8_t before = 0;
    for (const std::uint8_t byte : Host::AsBytes(text)) {
        // UTF-8 writes U+0080 to U+009F as C2 followed by 80 to 9F, so such a byte counts only
        // after C2. In E4 85 8D the 85 belongs to another character and passes.
        if (byte < 0x20 || byte == 0x7F || (before == 0xC2 && byte < 0xA0)) {
            return true;
        }
        before = byte;
    }
    return false;
}

bool IsSafeName(std::string_view name) {
    // Both kinds of slash are refused on every platform. The list's own name is refused because a
    // file installed under it would take the list's place.
    return !name.empty() && name != "." && name != ".." && name != VersionFlow::PatchJsonFileName &&
           name.find_first_of("/\\") == std::string_view::npos && !HoldsControlCharacter(name);
}

}  // namespace

BundlePatch BundlePatch::Read(std::string_view text) {
    auto patch = Host::Json::Read<BundlePatch>(text);
    if (patch.Version) {
        patch.Version = std::string(Host::TrimPublished(*patch.Version));
    }
    return patch;
}

BundlePatch BundlePatch::Parse(std::string_view text) {
    BundlePatch patch = Read(text);
    RequireSafeNames(patch.Items);
    return patch;
}

void BundlePatch::RequireSafeNames(const std::vector<BundleFileItem>& items) {
    for (const BundleFileItem& item : items) {
        if (!item.FileName || !IsSafeName(*item.FileName)) {
            // The name is the server's, and the message may reach the log.
            throw Host::FormatError("The patch list has a file name that is not allowed: " +
                                    Host::MaskSecrets(Host::Json::Write(item.FileName)));
        }
    }
}

}  // namespace QuorCommon
