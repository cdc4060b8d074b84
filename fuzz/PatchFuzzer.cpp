#include <filesystem>

#include "Fuzzing.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace {

using namespace QuorCommon;

void FuzzVersion(const std::string& text) try {
    const VersionObject version(text);
    Expect(version.ToString() == text, "a version keeps its text");
    const VersionObject base(version.BaseVersionStr());
    Expect(base.IsBaseVersion() && base.MainCode == version.MainCode && base.SubCode == version.SubCode,
           "a base version has the first two numbers and no others");
} catch (const Host::FormatError&) {
}

}  // namespace

/// The input is taken as a version text and as a patch list.
void Fuzz(std::string_view input) {
    const std::string text = Host::DecodeUtf8(input);
    FuzzVersion(text);

    const BundlePatch patch = BundlePatch::Parse(text);
    FuzzVersion(patch.Version.value_or(""));
    for (const BundleFileItem& item : patch.Items) {
        // As the operating system would see it, which stops at a NUL.
        const auto path = std::filesystem::path(("/patch/" + item.FileName.value()).c_str()).lexically_normal();
        Expect(path.parent_path() == "/patch" && path.has_filename() && path.filename() == *item.FileName,
               "every file of a list lies directly in the patch folder");
        Expect(path.filename() != VersionFlow::PatchJsonFileName, "no file replaces the list");
    }
}
