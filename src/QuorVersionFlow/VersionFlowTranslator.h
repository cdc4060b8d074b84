#pragma once

#include <string>
#include <vector>

#include "Host/System/Enum.h"

namespace QuorCommon {

/// What the flow tells the player, each with the arguments that it gives.
enum class VersionFlowTextEnum {
    FetchingVersion = 0,
    VersionFileProblem = 1,  ///< Not shown by the flow.
    VersionOutOfDate = 2,    ///< The newest version.
    VersionFailed = 3,       ///< The newest version.
    FetchingPatch = 4,       ///< The newest version.
    ParsingPatch = 5,
    PatchFileProblem = 6,  ///< The patch list's address and its text.
    WritingPatchInfo = 7,
    NeedToDownloadTipNoWifi = 8,  ///< The total size.
    NeedToDownloadTip = 9,        ///< Not shown by the flow.
    Downloading = 10,             ///< One text, such as "1.5 MB / 12.0 MB".
    DownloadFailedRetry = 11,     ///< The failure.
};
QUOR_ENUM(VersionFlowTextEnum, FetchingVersion, VersionFileProblem, VersionOutOfDate, VersionFailed, FetchingPatch,
          ParsingPatch, PatchFileProblem, WritingPatchInfo, NeedToDownloadTipNoWifi, NeedToDownloadTip, Downloading,
          DownloadFailedRetry)

class IVersionFlowTranslator {
public:
    virtual ~IVersionFlowTranslator() = default;

    /// The text `e` with its placeholders filled from `p`.
    virtual std::string Translate(VersionFlowTextEnum e, const std::vector<std::string>& p) = 0;
};

/// The built-in Chinese texts. It never fails: what it cannot translate is logged and gives "".
class VersionFlowDefaultTranslator : public IVersionFlowTranslator {
public:
    std::string Translate(VersionFlowTextEnum e, const std::vector<std::string>& p) override;
};

}  // namespace QuorCommon
