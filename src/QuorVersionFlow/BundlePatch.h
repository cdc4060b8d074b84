#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Host/System/Record.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// One file of a patch.
struct BundleFileItem {
    Text FileName;  ///< With its extension, without any folder.
    Text Hash;      ///< The MD5 of its bytes, in lower-case hexadecimal.
    std::int64_t SizeInByte = 0;
    bool IsBundle = false;  ///< False for the ".manifest" text beside a bundle.

    // The list carries these two; the client does not read them.
    std::int64_t SizeDeltaInByte = 0;
    Text Info = "";

    QUOR_RECORD(BundleFileItem, (), FileName, Hash, SizeInByte, IsBundle, SizeDeltaInByte, Info)
};

/// The patch list of one version, the content of "Patch.json".
struct BundlePatch {
    /// Reads a list as it is stored, with its `Version` in the form in which a published version is compared. A text
    /// that is no list raises a `FormatError`.
    static BundlePatch Read(std::string_view text);

    /// Reads a list that is fit to be installed. Any other text raises a `FormatError`.
    static BundlePatch Parse(std::string_view text);

    /// Raises a `FormatError` unless every name is that of a file directly in the patch folder, other than the list.
    /// Names come from the network, so they must pass this before they are joined into a path.
    static void RequireSafeNames(const std::vector<BundleFileItem>& items);

    Text Version;
    std::vector<BundleFileItem> Items;
    QUOR_RECORD(BundlePatch, (), Version, Items)
};

/// Equality of patch files by their content alone. It serves a hash table as both its hash and its equality.
struct BundleFileItemComparer {
    bool operator()(const BundleFileItem& a, const BundleFileItem& b) const { return a.Hash == b.Hash; }
    std::size_t operator()(const BundleFileItem& item) const { return std::hash<Text>()(item.Hash); }
};

}  // namespace QuorCommon
