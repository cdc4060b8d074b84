/*
 * Ties a key on a bundle to the life of a scene object. `Set` and `Awake` may come in either
 * order, and the later one retains the key. On destruction a detached task waits for the object to
 * go, then releases the same key.
 */
#include "QuorAssetContainer/SceneObjectBundleRef.h"

#include <utility>

#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorAssetContainer/BundleAssetContainer.h"

namespace QuorCommon {
namespace {

std::shared_ptr<BundleAssetContainer> FindContainer(const std::string& containerName, const std::string& objectName) {
    auto container = std::dynamic_pointer_cast<BundleAssetContainer>(AssetContainer::Find(containerName));
    if (!container) {
        throw Host::InvalidOperationError(Host::Format(
            "SceneObjectBundleRef::containerName {0} is not BundleAssetContainer in {1}", containerName, objectName));
    }
    return container;
}

/// It outlives the component, so it takes all that it needs along.
Task<> ReleaseWhenGone(Ref<SceneObject> object, std::string containerName, std::string bundleName, std::string key) {
    // The name is read now for a possible error message, since the object cannot be asked once it
    // is gone.
    const std::string objectName = object ? object->Name() : "";
    co_await Host::WaitUntil([&] { return !object; });
    FindContainer(containerName, objectName)->ReleaseAssetBundle(bundleName, key);
}

}  // namespace

std::shared_ptr<BundleAssetContainer> SceneObjectBundleRef::Container() const {
    return FindContainer(containerName, Owner()->Name());
}

void SceneObjectBundleRef::Set(std::string pTargetBundleName, std::string pContainerName, std::string pKeyInfo) {
    _hasSet = true;
    targetBundleName = std::move(pTargetBundleName);
    containerName = std::move(pContainerName);
    keyInfo = std::move(pKeyInfo);
    RetainOnceReady();
}

// `_hasSet` is among the component's settings and `_hasAwake` is not, so a copy of a set component
// retains its own key here without a call of `Set`.
void SceneObjectBundleRef::Awake() {
    _hasAwake = true;
    instance = Owner();
    RetainOnceReady();
}

void SceneObjectBundleRef::OnDestroy() {
    if (_hasSet) {
        ReleaseWhenGone(instance, containerName, targetBundleName, keyInfo);
    }
}

void SceneObjectBundleRef::RetainOnceReady() const {
    if (_hasAwake && _hasSet) {
        Container()->RetainAssetBundle(targetBundleName, keyInfo);
    }
}

}  // namespace QuorCommon
