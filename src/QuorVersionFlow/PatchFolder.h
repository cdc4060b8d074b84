#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Host/System/Bytes.h"
#include "QuorVersionFlow/BundlePatch.h"

/// What the flow does to the files of the patch folder. Every name given here has passed
/// `BundlePatch::RequireSafeNames`, or is that of the list.
///
/// A file is made in a staging folder beside the patch folder and then renamed into place, so that whenever the
/// process ends, each name holds its old content or its new one. Nothing is flushed to the disk: every start checks
/// the files against their hashes, and so mends what a loss of power leaves.
namespace QuorCommon::Detail::PatchFolder {

/// What it takes to give each name of a patch list its listed content.
struct Plan {
    struct Copy {
        std::string FromPath;
        std::string ToName;
    };

    /// Content that the folder holds under another name.
    std::vector<Copy> Copies;

    /// The first entry for each content that it does not hold at all.
    std::vector<BundleFileItem> Missing;
};

/// Reads each file of the folder once, and changes nothing.
Plan MakePlan(const std::vector<BundleFileItem>& items);

/// Whether every name holds its listed content. Reads no other file.
bool Holds(const std::vector<BundleFileItem>& items);

/// Makes the patch folder when it is missing, and throws away what an interrupted run has left staged.
void Prepare();

void CarryOut(const std::vector<Plan::Copy>& copies);
void Write(std::string_view name, Host::ByteView content);

}  // namespace QuorCommon::Detail::PatchFolder
