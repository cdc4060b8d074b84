#pragma once

#include <string>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "Host/Engine/SceneObject.h"
#include "QuorCommon/HostTypes.h"
#include "QuorCommon/Pools/SceneObjectPoolItem.h"

namespace QuorCommon {

/// The books of a `SceneObjectPool`: which instances it knows, and which of them are idle.
class SceneObjectPoolCacheCore {
public:
    /// The idle instances, and those of them that trimming may destroy. Cleared ones count until they are destroyed.
    int CacheCount() const;
    int CacheCountCanDestroy() const;

    /// Gives the instance a record, unless it has one.
    void CreatePoolRecord(const Ref<SceneObject>& instance, Ref<SceneObject> templateObject, Ref<SceneObjectPool> pool);
    void OnItemAwake(const Ref<SceneObject>& instance, const Ref<SceneObjectPoolItem>& com);
    void OnItemDestroy(const Ref<SceneObject>& instance);

    /// An idle instance of the template, which is then no longer idle, or none.
    Ref<SceneObject> TakeIdle(const Ref<SceneObject>& templateObject);

    /// Gives whether the instance became idle. One that was idle already is left alone, and any other is destroyed.
    bool TakeBack(const Ref<SceneObject>& instance);

    /// Destroys up to that many of the destroyable instances, those with the earliest `CacheTimestamp`.
    void DestroyCacheByTime(int count);

    void ClearAll();
    void ClearOneTemplate(const Ref<SceneObject>& templateObject);

    void ReportAllInfo() const;
    std::string ToString() const;

private:
    using Records = std::vector<Ref<SceneObjectPoolItem>>;

    /// The idle records that pass the test.
    template <class Test>
    Records Idle(Test test) const;

    static void Clear(const Records& records);

    Records _poolSet;  ///< In the order in which they became idle.
    boost::unordered_flat_map<Ref<SceneObject>, Ref<SceneObjectPoolItem>> _allItems;
};

}  // namespace QuorCommon
