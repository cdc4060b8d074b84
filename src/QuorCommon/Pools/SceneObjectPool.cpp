/*
 * Hands out instances of templates and takes them back for reuse. `Get` prefers an idle instance
 * and copies the template when there is none. `Release` only queues an instance; `LateUpdate`
 * later moves it under the pool's own node and has the cache processor hide it. Until then it
 * remains a child of its old parent, so the methods that count children leave out whatever is in
 * `_willRelease`.
 */
#include "QuorCommon/Pools/SceneObjectPool.h"

#include <algorithm>

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/EngineUtils.h"

namespace QuorCommon {
namespace {

template <class Processor>
Ref<SceneObjectPool> With(Ref<SceneObjectPool> pool) {
    // `CreateRaw` gives none when it has no node to work on, and that result is passed through.
    if (pool) {
        pool->CacheProcessor = std::make_shared<Processor>();
    }
    return pool;
}

}  // namespace

Ref<SceneObjectPool> SceneObjectPool::CreateSetActivePool(const std::string& displayName, const Ref<SceneObject>& trans,
                                                          bool createGo) {
    return With<SetActiveProcessor>(CreateRaw(displayName, trans, createGo));
}

Ref<SceneObjectPool> SceneObjectPool::CreateSetScalePool(const std::string& displayName, const Ref<SceneObject>& trans,
                                                         bool createGo) {
    return With<SetScaleProcessor>(CreateRaw(displayName, trans, createGo));
}

// With `createGo` the pool gets a node of its own below `trans`, which may be none; the node is
// persistent only if it ends up without a parent. Otherwise the pool is added to `trans` itself.
Ref<SceneObjectPool> SceneObjectPool::CreateRaw(const std::string& displayName, const Ref<SceneObject>& trans,
                                                bool createGo) {
    Ref<SceneObject> node = trans;
    if (createGo) {
        node = SceneObject::Create('[' + displayName + ']', node);
        node->IsPersistent = !node->Parent();
    } else if (!node) {
        Host::Log::Error("Create SceneObjectPool parent not found! " + displayName);
        return {};
    }
    return node->AddComponent<SceneObjectPool>([&](SceneObjectPool& pool) { pool.DisplayName = displayName; });
}

Ref<SceneObject> SceneObjectPool::Get(Ref<SceneObject> templateObject, Ref<SceneObject> parent,
                                      OnInstantiate onInstantiate) {
    if (!templateObject) {
        Host::Log::Error("SceneObjectPool Get template == null");
        return {};
    }
    if (Ref<SceneObject> idle = _core.TakeIdle(templateObject)) {
        // Its entry in `_releaseOrder` may stay behind. `LateUpdate` skips an entry that is no
        // longer in the set, so the set decides and the vector only gives the order.
        _willRelease.erase(idle);  // A stray release while it was idle must not take it from its new user.
        idle->SetParent(parent, Host::Keep::LocalPlacement);
        // Comes after the move, so the instance is shown under its new parent, and the message
        // reaches it once it is shown.
        Processor()->OnPop(idle);
        idle->SendMessage(OnPopMessage);
        return idle;
    }
    const Host::Vector3 scale = templateObject->LocalScale;
    Ref<SceneObject> copy = EngineUtils::InstantiateEnsureInit(
        templateObject, parent,
        [&](const Ref<SceneObject>& instance) { _core.CreatePoolRecord(instance, templateObject, this); });
    // Gives the copy the scale that the template had before copying, whatever happened to it
    // meanwhile. `onInstantiate` runs later and may still change it. A new copy gets no
    // `OnPopMessage`.
    copy->LocalScale = scale;
    onInstantiate.CallIfSet(copy);
    return copy;
}

bool SceneObjectPool::Release(const Ref<SceneObject>& instance) {
    // Inserting into the set tells whether the instance is already waiting, so a second release in
    // the same frame adds no second entry, yet still returns true.
    if (instance && _willRelease.insert(instance).second) {
        _releaseOrder.push_back(instance);
    }
    return static_cast<bool>(instance);
}

bool SceneObjectPool::ReleaseFirstChild(const Ref<SceneObject>& parentTrans) {
    return Release(Host::At(parentTrans->Children(), 0));
}

bool SceneObjectPool::ReleaseForTemplate(const Ref<SceneObject>& instance, const Ref<SceneObject>& templateObject) {
    if (instance) {
        // The record ties the instance to the template before it is queued, so objects that did
        // not come from `Get` can join the pool too.
        _core.CreatePoolRecord(instance, templateObject, this);
    }
    return Release(instance);
}

void SceneObjectPool::ReleaseAllChildren(const Ref<SceneObject>& parentTrans, Ref<SceneObject> templateObject,
                                         ChildTest check) {
    // Works on its own list, and `check` has seen all the children before the first one is
    // released.
    std::vector<Ref<SceneObject>> children = parentTrans->Children();
    std::erase_if(children, [&](const auto& child) { return !child || (check && !check(child)); });
    for (const auto& child : children) {
        ReleaseForTemplate(child, templateObject);
    }
}

void SceneObjectPool::Constrain(Ref<SceneObject> templateObject, Ref<SceneObject> parent, int count,
                                OnInstantiate onInstantiate) {
    if (!parent) {
        throw Host::ArgumentError("parentshould not be null in SceneObject::Constrain");
    }
    // Taken-back instances are parented to the pool's node, so they would be counted as instances
    // in use.
    if (parent == Owner()) {
        throw Host::ArgumentError("parent transform should not be pool itself!");
    }
    if (count < 0) {
        throw Host::RangeError("A parent cannot hold a negative number of instances");
    }
    // With 3 staying children, a count of 5 calls `Get` twice, and a count of 1 releases the first
    // two and keeps the last. Children already waiting for release do not count.
    const std::vector<Ref<SceneObject>> staying = StayingChildren(*parent);
    for (auto held = std::ssize(staying); held < count; ++held) {
        Get(templateObject, parent, onInstantiate);
    }
    // `std::ssize` is signed, so the difference goes negative when more are wanted than held, and
    // the loop does not run.
    for (int i = 0; i < std::ssize(staying) - count; ++i) {
        Release(staying[i]);
    }
}

void SceneObjectPool::Prepare(Ref<SceneObject> templateObject, Ref<SceneObject> parent, int count,
                              OnInstantiate onInstantiate) {
    // Fills the parent up and then releases all its staying children, including those that it held
    // before. They become idle only in the next `LateUpdate`.
    Constrain(templateObject, parent, count, std::move(onInstantiate));
    Constrain(templateObject, parent, 0);
}

std::vector<Ref<SceneObject>> SceneObjectPool::ConstrainAndGetList(Ref<SceneObject> templateObject,
                                                                   Ref<SceneObject> parent, int count) {
    Constrain(templateObject, parent, count);
    // Surplus children are still attached at this point. After going from 3 to 1, `Children()`
    // would still list 3, while this gives 1.
    return StayingChildren(*parent);
}

std::vector<Ref<SceneObject>> SceneObjectPool::StayingChildren(const SceneObject& parent) const {
    std::vector<Ref<SceneObject>> children = parent.Children();
    std::erase_if(children, [this](const auto& child) { return _willRelease.contains(child); });
    return children;
}

void SceneObjectPool::StartCacheCountControl(int minCacheCount, int maxCacheCount) {
    // A negative value for either bound turns the control off.
    _minCacheCount = minCacheCount;
    _maxCacheCount = maxCacheCount;
    CheckCacheCount();
}

void SceneObjectPool::LateUpdate() {
    if (_releaseOrder.empty()) {
        return;
    }
    // What the callbacks release lies beyond `count`, and waits for the next frame.
    const auto count = std::ssize(_releaseOrder);
    for (std::ptrdiff_t i = 0; i < count && !IsDying(); ++i) {
        // A copy, because a callback that releases something may make the vector reallocate.
        const Ref<SceneObject> instance = _releaseOrder[i];
        // Leaves the set before it is taken back, so a callback can release the same instance
        // again for the next frame. Nothing is erased for an entry that `Get` has reclaimed or
        // that an earlier duplicate has dealt with.
        if (_willRelease.erase(instance) > 0 && instance) {
            Host::Log::Guard([&] { TakeBack(instance); });
        }
    }
    _releaseOrder.erase(_releaseOrder.begin(), _releaseOrder.begin() + count);
    CheckCacheCount();
}

void SceneObjectPool::TakeBack(const Ref<SceneObject>& instance) {
    // This shared pointer keeps the processor alive even if `OnCached` replaces `CacheProcessor`.
    const auto processor = Processor();
    // When the core does not accept the instance, it stays under its parent and is not hidden.
    if (_core.TakeBack(instance)) {
        instance->SetParent(Owner(), Host::Keep::LocalPlacement);
        processor->OnCached(instance, *this);
    }
}

std::shared_ptr<ICacheProcessor> SceneObjectPool::Processor() const {
    return Host::Require(CacheProcessor, "SceneObjectPool.CacheProcessor");
}

void SceneObjectPool::CheckCacheCount() {
    if (_minCacheCount < 0 || _maxCacheCount < 0) {
        return;
    }
    // Reaching the maximum is enough, and the cut goes down to the minimum, so it does not recur
    // with each further instance. With bounds 5 and 10, a count of 12 asks for 7 to be destroyed,
    // and a count of 9 for none.
    if (const int count = _core.CacheCountCanDestroy(); count >= _maxCacheCount) {
        Host::Log::Info(Host::Format("{0} start clear cache min:{1} max:{2} cur:{3}", DisplayName, _minCacheCount,
                                     _maxCacheCount, count));
        _core.DestroyCacheByTime(count - _minCacheCount);
    }
}

}  // namespace QuorCommon
