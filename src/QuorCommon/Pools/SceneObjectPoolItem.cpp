#include "QuorCommon/Pools/SceneObjectPoolItem.h"

#include "QuorCommon/Pools/SceneObjectPool.h"

namespace QuorCommon {

void SceneObjectPoolItem::Set(Ref<SceneObjectPool> pool, Ref<SceneObject> templateObject) {
    Pool = pool;
    Template = templateObject;
    _hasSet = true;
    RegisterWhenReady();
}

void SceneObjectPoolItem::Awake() {
    _hasAwake = true;
    RegisterWhenReady();
}

void SceneObjectPoolItem::RegisterWhenReady() {
    if (_hasAwake && _hasSet && Pool) {
        Pool->OnItemAwake(Owner(), this);
    }
}

void SceneObjectPoolItem::OnDestroy() {
    // An instance that loses only its record stays in the books, so that its release can report that.
    if (Pool && (!Owner() || Owner()->IsDying())) {
        Pool->OnItemDestroy(Owner());
    }
}

}  // namespace QuorCommon
