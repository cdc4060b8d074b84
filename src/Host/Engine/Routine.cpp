#include "Host/Engine/Routine.h"

#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Waits.h"

namespace Host {

Task<> StartRoutine(Ref<Component> runner, float seconds, Callback<void()> action) {
    if (!runner || !runner->Owner()->ActiveInHierarchy()) {
        co_return;
    }
    const auto deactivations = runner->Owner()->DeactivationCount();
    co_await WaitSeconds(seconds);
    if (runner && runner->Owner()->DeactivationCount() == deactivations) {
        action();
    }
}

}  // namespace Host
