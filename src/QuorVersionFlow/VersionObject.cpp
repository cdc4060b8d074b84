/*
 * Turns a version text into four numbers and compares versions by them. The constructor either
 * fills all four or throws, so no half-read version comes out of it, and it keeps the text for
 * ToString.
 */
#include "QuorVersionFlow/VersionObject.h"

#include <array>
#include <utility>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Numbers.h"
#include "Host/System/Text.h"

namespace QuorCommon {

VersionObject::VersionObject(std::string versionStr) : _versionStr(std::move(versionStr)) {
    const auto pieces = Host::Split(_versionStr, '.');
    const std::array codes{&MainCode, &SubCode, &MainPatchCode, &SubPatchCode};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A missing piece counts as a failed parse, and pieces after the fourth are ignored:
        // "1.4.2" raises, while "1.4.2.7.9" reads as 1, 4, 2, 7.
        const auto number = i < pieces.size() ? Host::TryParse<std::int32_t>(pieces[i]) : std::nullopt;
        if (!number) {
            Host::Log::Error(Host::Format("VersionDefine:: {0} parse failed", Host::MaskSecrets(_versionStr)));
            throw Host::FormatError("A version must be four integers joined by dots");
        }
        *codes[i] = *number;
    }
}

std::string VersionObject::BaseVersionStr() const {
    return Host::Format("{0}.{1}.0.0", MainCode, SubCode);
}

bool VersionObject::IsBeyond(const VersionObject& other) const {
    return MainCode > other.MainCode || SubCode > other.SubCode || MainPatchCode > other.MainPatchCode ||
           SubPatchCode > other.SubPatchCode;
}

}  // namespace QuorCommon
