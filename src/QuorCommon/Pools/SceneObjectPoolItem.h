#pragma once

#include "Host/Engine/Component.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class SceneObjectPool;

/// The record on each instance of a pool. It keeps the pool's books right whoever destroys the instance.
class SceneObjectPoolItem final : public Host::Component {
public:
    Ref<SceneObjectPool> Pool;
    Ref<SceneObject> Template;

    /// The scaled time at which the instance last became idle.
    float CacheTimestamp = 0;

    /// Whether trimming may destroy the instance.
    bool CanDestroy = true;

    bool HasAwake() const { return _hasAwake; }
    bool HasSet() const { return _hasSet; }
    bool IsInPool() const { return _isInPool; }

    /// The instance is registered with the pool once this has run and the record has woken, in either order.
    void Set(Ref<SceneObjectPool> pool, Ref<SceneObject> templateObject);

private:
    friend class SceneObjectPoolCacheCore;

    void Awake() override;
    void OnDestroy() override;
    void RegisterWhenReady();

    bool _hasAwake = false;
    bool _hasSet = false;
    bool _isInPool = false;
    bool _isCleared = false;  ///< Idle still, but about to be destroyed.
};

}  // namespace QuorCommon
