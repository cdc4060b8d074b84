/*
 * Hides idle instances and shows them again, through either their active state or their scale. The
 * scale variant leaves the active state untouched.
 */
#include "QuorCommon/Pools/CacheProcessors.h"

#include "Host/Engine/SceneObject.h"

namespace QuorCommon {

void SetActiveProcessor::OnPop(const Ref<SceneObject>& instance) {
    instance->SetActive(true);
}

void SetActiveProcessor::OnCached(const Ref<SceneObject>& instance, SceneObjectPool&) {
    instance->SetActive(false);
}

void SetScaleProcessor::OnPop(const Ref<SceneObject>& instance) {
    instance->LocalScale = Host::Vector3(1);
}

void SetScaleProcessor::OnCached(const Ref<SceneObject>& instance, SceneObjectPool&) {
    instance->LocalScale = Host::Vector3(0);
}

}  // namespace QuorCommon
