/*
 * Loads the build settings from the built-in resources and derives a few strings from them.
 */
#include "QuorCommon/Build/BuildConfig.h"

#include "Host/Engine/Resources.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/CommonUtils.h"

namespace QuorCommon {

Ref<BuildConfig> BuildConfig::LoadCurrentBuildConfig() {
    return Host::Resources::Load(std::string(CurConfigResPath)).As<BuildConfig>();
}

std::string BuildConfig::DefineStr() const {
    // "A" and "B" give "A;B", with no separator at the end. An empty list gives an empty string.
    return Host::Join(DefineList, ";");
}

Text BuildConfig::GetUploadPath() const {
    return CommonUtils::IsNullOrEmpty(UploadPath) ? OriginFileName : UploadPath;
}

std::string BuildConfig::ToString() const {
    return Host::Format("{0} {1} ({2}) IsNativeBuild:{3} LanguageType:{4}", PackageName, VersionFlowConfig, DefineStr(),
                        IsNativeBuild, LanguageType);
}

}  // namespace QuorCommon
