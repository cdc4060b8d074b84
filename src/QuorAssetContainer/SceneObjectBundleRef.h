#pragma once

#include <memory>
#include <string>

#include "Host/Engine/SceneObject.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class BundleAssetContainer;

/// Holds one key on a bundle from when it is both awake and set until its scene object is gone, so that the bundle is
/// not unloaded under the object. A copy of the object holds a key of its own.
class SceneObjectBundleRef final : public Host::Component {
public:
    std::string containerName;
    std::string targetBundleName;
    std::string keyInfo;
    Ref<SceneObject> instance;

    /// Raises when `containerName` is not that of a bundle container.
    std::shared_ptr<BundleAssetContainer> Container() const;

    void Set(std::string pTargetBundleName, std::string pContainerName, std::string pKeyInfo);

private:
    void Awake() override;
    void OnDestroy() override;
    void RetainOnceReady() const;

    bool _hasAwake = false;
    bool _hasSet = false;

public:
    QUOR_SETTINGS(Host::Component, containerName, targetBundleName, keyInfo, _hasSet)
};

}  // namespace QuorCommon
