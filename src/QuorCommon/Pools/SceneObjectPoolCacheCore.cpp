/*
 * Tracks instances in a map of all that are registered and a list of the idle records, ordered by
 * release. An instance enters the map once its record reports in, joins the list through
 * `TakeBack` and leaves it through `TakeIdle`. The record's `_isInPool` flag mirrors the list, so
 * the two must change together. Bulk destruction goes through `Clear`, after which a dying record
 * strikes itself off through `OnItemDestroy`, if that is not done yet.
 */
#include "QuorCommon/Pools/SceneObjectPoolCacheCore.h"

#include <algorithm>

#include "Host/Engine/Log.h"
#include "Host/Engine/Time.h"
#include "Host/System/Format.h"
#include "QuorCommon/Pools/SceneObjectPool.h"
#include "QuorCommon/Utils/DebugUtils.h"
#include "QuorCommon/Utils/EngineUtils.h"

namespace QuorCommon {
namespace {

// A record is gone while it still stands in the books when it was destroyed without its instance.

bool IsLive(const Ref<SceneObjectPoolItem>& record) {
    return static_cast<bool>(record);
}

bool IsDestroyable(const Ref<SceneObjectPoolItem>& record) {
    return record && record->CanDestroy;
}

}  // namespace

template <class Test>
SceneObjectPoolCacheCore::Records SceneObjectPoolCacheCore::Idle(Test test) const {
    // The result is a copy, so callers can walk it while destruction changes `_poolSet`.
    Records records;
    std::ranges::copy_if(_poolSet, std::back_inserter(records), test);
    return records;
}

int SceneObjectPoolCacheCore::CacheCount() const {
    return static_cast<int>(std::ranges::count_if(_poolSet, IsLive));
}

int SceneObjectPoolCacheCore::CacheCountCanDestroy() const {
    return static_cast<int>(std::ranges::count_if(_poolSet, IsDestroyable));
}

void SceneObjectPoolCacheCore::CreatePoolRecord(const Ref<SceneObject>& instance, Ref<SceneObject> templateObject,
                                                Ref<SceneObjectPool> pool) {
    // The map is asked too, because an instance that lost its record stays registered and gets no
    // second one. A new record enters the map only once it has also woken.
    if (!_allItems.contains(instance) && !instance->GetComponent<SceneObjectPoolItem>()) {
        instance->AddComponent<SceneObjectPoolItem>()->Set(pool, templateObject);
    }
}

void SceneObjectPoolCacheCore::OnItemAwake(const Ref<SceneObject>& instance, const Ref<SceneObjectPoolItem>& com) {
    _allItems.try_emplace(instance, com);
}

void SceneObjectPoolCacheCore::OnItemDestroy(const Ref<SceneObject>& instance) {
    const auto entry = _allItems.find(instance);
    if (entry == _allItems.end()) {
        return;
    }
    // A gone record cannot tell whether it was idle, so the list is searched regardless. The map
    // entry goes last, since `record` refers into it.
    if (const auto& record = entry->second; !record || std::exchange(record->_isInPool, false)) {
        std::erase(_poolSet, record);
    }
    _allItems.erase(entry);
}

Ref<SceneObject> SceneObjectPoolCacheCore::TakeIdle(const Ref<SceneObject>& templateObject) {
    // The search runs backwards, so the instance released last is reused first.
    const auto newest = std::find_if(_poolSet.rbegin(), _poolSet.rend(), [&](const auto& record) {
        return record && !record->_isCleared && record->Template == templateObject && !record->Owner()->IsDying();
    });
    if (newest == _poolSet.rend()) {
        return {};
    }
    SceneObjectPoolItem& record = **newest;
    record._isInPool = false;
    // `base()` points one element past the match: with A, B, C listed and B found, it points at C,
    // and `std::prev` gives B.
    _poolSet.erase(std::prev(newest.base()));
    return record.Owner();
}

bool SceneObjectPoolCacheCore::TakeBack(const Ref<SceneObject>& instance) {
    if (const auto entry = _allItems.find(instance); entry != _allItems.end()) {
        const Ref<SceneObjectPoolItem> record = entry->second;
        if (!record) {
            Host::Log::Warning("SceneObjectPool:Release failed! com == null, destroyed!");
            // No record is left to report the instance's end, so it is struck off here, before the
            // destruction below.
            OnItemDestroy(instance);
        } else if (record->_isInPool) {
            Host::Log::Warning("SceneObjectPool:Release failed! item.IsInPool, ignored!");
            return false;
        } else if (!record->Template) {
            Host::Log::Warning("SceneObjectPool:Release failed! template == null, destroyed!");
        } else {
            record->CacheTimestamp = static_cast<float>(Host::Time::Now());
            record->_isInPool = true;
            _poolSet.push_back(record);
            return true;
        }
    }
    EngineUtils::DetachAndDestroy(instance);
    return false;
}

void SceneObjectPoolCacheCore::DestroyCacheByTime(int count) {
    Records oldest = Idle(IsDestroyable);
    std::ranges::sort(oldest, {}, [](const auto& record) { return record->CacheTimestamp; });
    // A negative count becomes 0, and a large one is cut to the size: of 3 records, 5 takes all 3
    // and -1 takes none.
    oldest.resize(std::min<std::size_t>(std::max(count, 0), oldest.size()));
    Host::Log::Info("DestroyCacheByTime: " + DebugUtils::ToDebuggingStr(oldest));
    for (const auto& record : oldest) {
        // All are struck off before the first is destroyed, so callbacks during the destruction
        // already see the lowered counts.
        OnItemDestroy(record->Owner());
    }
    Clear(oldest);
}

void SceneObjectPoolCacheCore::ClearAll() {
    Clear(Idle(IsLive));
}

void SceneObjectPoolCacheCore::ClearOneTemplate(const Ref<SceneObject>& templateObject) {
    Clear(Idle([&](const auto& record) { return record && record->Template == templateObject; }));
}

void SceneObjectPoolCacheCore::Clear(const Records& records) {
    // All are marked before the first one moves, since moving runs callbacks, which may ask for an instance.
    for (const auto& record : records) {
        record->_isCleared = true;
    }
    for (const auto& record : records) {
        // The callers pass only live records, but destroying an earlier instance may have taken
        // this one along.
        if (record) {
            EngineUtils::DetachAndDestroy(record->Owner());
        }
    }
}

void SceneObjectPoolCacheCore::ReportAllInfo() const {
    std::string report;
    for (const auto& [instance, record] : _allItems) {
        report += Host::Format("instance:{0} template:{1} isInPool:{2} \n", instance,
                               record ? record->Template : nullptr, record && record->_isInPool);
        report += '\n';
    }
    Host::Log::Info(report);
}

std::string SceneObjectPoolCacheCore::ToString() const {
    std::string text;
    for (const auto& record : Idle(IsLive)) {
        text += Host::Format("instance:{0} template:{1} canDestroy:{2}\n", record->Owner(), record->Template,
                             record->CanDestroy);
        text += '\n';
    }
    // With 5 registered and 3 listed as idle, one of these without its record and another barred
    // from trimming, the line reads "5 / 2 / 1".
    return text + '\n' + Host::Format("{0} / {1} / {2}", _allItems.size(), CacheCount(), CacheCountCanDestroy());
}

}  // namespace QuorCommon
