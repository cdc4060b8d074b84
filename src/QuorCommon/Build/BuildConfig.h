#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Engine/Object.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// The settings that the build tool writes into the package, as a built-in resource.
class BuildConfig : public Host::Object {
public:
    /// A compile symbol that the build tool offers.
    struct DefineSymbol {
        Text Name;
        Text Desc;
        Text Group;

        /// A copy that is in no group.
        DefineSymbol CloneNewSymbol() const { return {.Name = Name, .Desc = Desc}; }
    };

    static constexpr std::string_view CurConfigResPath = "BuildConfig";
    static constexpr std::string_view CurConfigAssetPath = "Assets/Resources/BuildConfig.asset";

    /// None when the resource is missing or of another kind.
    static Ref<BuildConfig> LoadCurrentBuildConfig();

    std::vector<std::string> DefineList;
    Text BundleIdentifier;
    Text ProductName;
    std::int32_t BuildNumber = 0;
    Text BundleVersion;  ///< Four dot-separated integers: the version flow's base version.
    Text PkgURL;
    Text ChannelTag;
    Text AdType = "0";  ///< The launcher replaces it with what the store channel reports.
    std::int32_t BuildOptionInt = 0;
    bool IsLock = false;
    Text PackageName;
    Text AttachmentFolderName1;
    Text OriginFileName;
    Text VersionFlowConfig;
    bool IsNativeBuild = false;
    bool BuildAppBundle = false;
    std::int32_t AndroidTargetAPILevel = 0;
    std::int32_t PlatformSource = 0;
    std::int32_t LanguageType = 0;
    Text UploadPath;

    /// The compile symbols joined by ";".
    std::string DefineStr() const;

    /// `UploadPath`, or `OriginFileName` when that is absent or empty.
    Text GetUploadPath() const;

    std::string ToString() const override;
};

}  // namespace QuorCommon
