#pragma once

#include "Host/Engine/Object.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class SceneObjectPool;

/// How a pool hides its idle instances. Both calls may use the pool.
class ICacheProcessor {
public:
    virtual ~ICacheProcessor() = default;

    /// An idle instance is handed out. A new copy does not come through here.
    virtual void OnPop(const Ref<SceneObject>& instance) = 0;

    /// An instance has become idle.
    virtual void OnCached(const Ref<SceneObject>& instance, SceneObjectPool& pool) = 0;
};

/// Hides an instance by deactivating it.
class SetActiveProcessor : public ICacheProcessor {
public:
    void OnPop(const Ref<SceneObject>& instance) override;
    void OnCached(const Ref<SceneObject>& instance, SceneObjectPool& pool) override;
};

/// Hides an instance by scaling it to nothing. It comes back at scale 1, whatever its template's scale.
class SetScaleProcessor : public ICacheProcessor {
public:
    void OnPop(const Ref<SceneObject>& instance) override;
    void OnCached(const Ref<SceneObject>& instance, SceneObjectPool& pool) override;
};

}  // namespace QuorCommon
