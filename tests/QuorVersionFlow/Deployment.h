#pragma once

#include <string>
#include <utility>

#include "Host/Engine/Resources.h"
#include "QuorCommon/Build/BuildConfig.h"
#include "QuorVersionFlow/IVersionFlowConfig.h"

namespace QuorCommon {

/// The settings that fit a default `StandIns::FileServer`.
struct Deployment : IVersionFlowConfig {
    Deployment(std::string versionServer, std::string patchServer)
        : VersionServer(std::move(versionServer)), PatchServer(std::move(patchServer)) {}

    std::string ConfigName() const override { return "sample"; }
    std::string VersionFileName() const override { return "version.txt"; }
    std::string PendingVersionFileName() const override { return "pending.txt"; }
    std::string TrialVersionFileName() const override { return "trial.txt"; }
    std::string VersionUrlPrefix() const override { return VersionServer; }
    std::string ResourceUrlPrefix() const override { return PatchServer; }
    VersionFlowUploaderType UploaderType() const override { return VersionFlowUploaderType::SFtp; }
    std::string UploaderConfigFilePath() const override { return ""; }
    std::string PackageUrlFileName() const override { return "store.txt"; }

    std::string VersionServer;
    std::string PatchServer;
};

inline void SetBuildVersion(std::string version) {
    const auto build = Host::CreateAsset<BuildConfig>("BuildConfig");
    build->BundleVersion = std::move(version);
    Host::Resources::Add("BuildConfig", build);
}

}  // namespace QuorCommon
