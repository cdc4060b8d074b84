#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "Host/Engine/SceneObject.h"
#include "Host/System/Callback.h"
#include "QuorCommon/HostTypes.h"
#include "QuorCommon/Pools/CacheProcessors.h"
#include "QuorCommon/Pools/SceneObjectPoolCacheCore.h"

namespace QuorCommon {

/// Hides and reuses scene objects, by the template that they were copied from.
///
/// Handing out is immediate. Giving back is queued: the instance stays where it is until the pool's late update, and
/// then idles under the pool's node. Instances that are handed out outlive the pool.
class SceneObjectPool final : public Host::Component {
public:
    using OnInstantiate = Host::Callback<void(const Ref<SceneObject>& instance)>;
    using ChildTest = Host::Callback<bool(const Ref<SceneObject>& child)>;

    /// `component` is none on an instance that has no `T`.
    template <class T>
    using UpdateItem = Host::Callback<void(const Ref<T>& component, int index)>;

    /// The message that an instance gets when it is handed out again.
    static constexpr std::string_view OnPopMessage = "OnPopFromPool";

    /// With `createGo` the pool gets a node of its own under `trans`, or a persistent one at the root. Without, it
    /// goes on `trans` itself; when that is none, an error is logged and there is no pool.
    static Ref<SceneObjectPool> CreateSetActivePool(const std::string& displayName, const Ref<SceneObject>& trans = {},
                                                    bool createGo = true);
    static Ref<SceneObjectPool> CreateSetScalePool(const std::string& displayName, const Ref<SceneObject>& trans = {},
                                                   bool createGo = true);

    /// The same, but the caller must set `CacheProcessor`.
    static Ref<SceneObjectPool> CreateRaw(const std::string& displayName, const Ref<SceneObject>& trans = {},
                                          bool createGo = true);

    std::shared_ptr<ICacheProcessor> CacheProcessor;
    std::string DisplayName;
    QUOR_SETTINGS(Host::Component, CacheProcessor, DisplayName)

    /// An idle instance, or a new copy, for which alone `onInstantiate` runs. None when there is no template.
    Ref<SceneObject> Get(Ref<SceneObject> templateObject, Ref<SceneObject> parent, OnInstantiate onInstantiate = {});

    template <class T>
    void Get(Ref<SceneObject> templateObject, Ref<SceneObject> parent, int count, UpdateItem<T> update = {},
             OnInstantiate onInstantiate = {}) {
        for (int index = 0; index < count; ++index) {
            const Ref<SceneObject> instance = Get(templateObject, parent, onInstantiate);
            if (instance && update) {
                update(instance->GetComponent<T>(), index);
            }
        }
    }

    /// Gives whether there is such an instance. An object that the pool neither made nor adopted is destroyed.
    bool Release(const Ref<SceneObject>& instance);

    /// A parent without children raises a `RangeError`.
    bool ReleaseFirstChild(const Ref<SceneObject>& parentTrans);

    /// Adopts an object as an instance of the template, and releases it. One that has not been active since is
    /// destroyed instead.
    bool ReleaseForTemplate(const Ref<SceneObject>& instance, const Ref<SceneObject>& templateObject);
    void ReleaseAllChildren(const Ref<SceneObject>& parentTrans, Ref<SceneObject> templateObject, ChildTest check = {});

    /// Gets instances, or releases the first children, until `count` children of the parent are staying.
    void Constrain(Ref<SceneObject> templateObject, Ref<SceneObject> parent, int count,
                   OnInstantiate onInstantiate = {});

    /// Warms the pool: fills the parent up to `count` and releases all its children.
    void Prepare(Ref<SceneObject> templateObject, Ref<SceneObject> parent, int count, OnInstantiate onInstantiate = {});

    /// `Constrain`, and then the children that are staying.
    std::vector<Ref<SceneObject>> ConstrainAndGetList(Ref<SceneObject> templateObject, Ref<SceneObject> parent,
                                                      int count);

    template <class T>
    std::vector<Ref<T>> ConstrainAndGetList(Ref<SceneObject> templateObject, Ref<SceneObject> parent, int count,
                                            UpdateItem<T> update = {}) {
        std::vector<Ref<T>> components;
        for (const auto& child : ConstrainAndGetList(templateObject, parent, count)) {
            components.push_back(child->template GetComponent<T>());
        }
        for (int index = 0; update && index < std::ssize(components); ++index) {
            update(components[index], index);
        }
        return components;
    }

    /// From now on, when `maxCacheCount` destroyable instances are idle, the oldest go until `minCacheCount` are left.
    void StartCacheCountControl(int minCacheCount, int maxCacheCount);
    void StopCacheCountControl() { _minCacheCount = _maxCacheCount = Off; }

    // These destroy idle instances: all, those of one template, or the oldest destroyable one.
    void ClearAll() { _core.ClearAll(); }
    void ClearOneTemplate(const Ref<SceneObject>& templateObject) { _core.ClearOneTemplate(templateObject); }
    void TestClearCache() { _core.DestroyCacheByTime(1); }

    const SceneObjectPoolCacheCore& Core() const { return _core; }

    /// Logs every instance that the pool knows.
    void ReportAllInfo() const { _core.ReportAllInfo(); }

    /// The idle instances, and then the counts "registered / idle / destroyable".
    std::string ToString() const override { return _core.ToString(); }

private:
    friend class SceneObjectPoolItem;

    static constexpr int Off = -1;

    void LateUpdate() override;
    void OnDestroy() override { ClearAll(); }

    void OnItemAwake(const Ref<SceneObject>& instance, const Ref<SceneObjectPoolItem>& com) {
        _core.OnItemAwake(instance, com);
    }
    void OnItemDestroy(const Ref<SceneObject>& instance) { _core.OnItemDestroy(instance); }

    std::shared_ptr<ICacheProcessor> Processor() const;
    std::vector<Ref<SceneObject>> StayingChildren(const SceneObject& parent) const;
    void TakeBack(const Ref<SceneObject>& instance);
    void CheckCacheCount();

    SceneObjectPoolCacheCore _core;
    int _maxCacheCount = Off;
    int _minCacheCount = Off;

    // The set says what is queued, and the list in which order.
    boost::unordered_flat_set<Ref<SceneObject>> _willRelease;
    std::vector<Ref<SceneObject>> _releaseOrder;
};

}  // namespace QuorCommon
