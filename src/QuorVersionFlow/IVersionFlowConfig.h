#pragma once

#include <memory>
#include <string>

#include "Host/System/Enum.h"

namespace QuorCommon {

/// The kinds of storage to which the build tool uploads. Each has its record in BuildToolRecords.h.
enum class VersionFlowUploaderType { SFtp = 0, TencentCos = 1, AliCdn = 2, GoogleCloud = 3 };
QUOR_ENUM(VersionFlowUploaderType, SFtp, TencentCos, AliCdn, GoogleCloud)

/// The version settings of one deployment, filled by the game.
class IVersionFlowConfig {
public:
    virtual ~IVersionFlowConfig() = default;

    /// The deployment's folder on both servers.
    virtual std::string ConfigName() const = 0;
    virtual std::string VersionFileName() const = 0;

    /// Read in place of the version file in pending-release mode.
    virtual std::string PendingVersionFileName() const = 0;

    /// The flow does not read it.
    virtual std::string TrialVersionFileName() const = 0;

    // The base addresses of the version server and of the patch file server.
    virtual std::string VersionUrlPrefix() const = 0;
    virtual std::string ResourceUrlPrefix() const = 0;

    // For the build tool only.
    virtual VersionFlowUploaderType UploaderType() const = 0;
    virtual std::string UploaderConfigFilePath() const = 0;

    /// The file that holds the store's address.
    virtual std::string PackageUrlFileName() const = 0;
};

/// The game's source of configurations. The flow itself does not call it.
class IVersionFlowConfigFactory {
public:
    virtual ~IVersionFlowConfigFactory() = default;

    virtual std::shared_ptr<IVersionFlowConfig> Create(const std::string& name) = 0;
    virtual std::shared_ptr<IVersionFlowConfig> CurrentFlowConfigForEditor() = 0;
    virtual std::string CurrentVersionCode() = 0;
    virtual std::string CurrentPkgDownloadUrl() = 0;
    virtual std::string CurrentChannelTag() = 0;
};

}  // namespace QuorCommon
