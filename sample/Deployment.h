#pragma once

#include <string>

#include "QuorVersionFlow/IVersionFlowConfig.h"

namespace Sample {

/// The launch configuration: where this build's servers are, and who it is to them. A game ships a few of these.
struct Deployment final : QuorCommon::IVersionFlowConfig {
    std::string VersionUrl;
    std::string PlatformUrl;
    std::string ClientId;
    std::string ClientSecret;
    std::string Salt;

    std::string ConfigName() const override { return "sample"; }
    std::string VersionFileName() const override { return "version.txt"; }
    std::string PendingVersionFileName() const override { return "pending-version.txt"; }
    std::string TrialVersionFileName() const override { return "trial-version.txt"; }
    std::string PackageUrlFileName() const override { return "package-url.txt"; }
    std::string VersionUrlPrefix() const override { return VersionUrl; }
    std::string ResourceUrlPrefix() const override { return VersionUrl; }
    QuorCommon::VersionFlowUploaderType UploaderType() const override { return {}; }
    std::string UploaderConfigFilePath() const override { return ""; }
};

}  // namespace Sample
