#pragma once

#include "Host/Engine/Component.h"
#include "Host/Engine/Task.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

struct [[nodiscard]] WaitForUpdateCustomRunner {
    Ref<Host::Component> CoroutineRunner;

    Host::Detail::Awaiter<void> operator co_await() const;
};

struct [[nodiscard]] WaitForSecondCustomRunner {
    Ref<Host::Component> CoroutineRunner;
    float Time = 0;  ///< Seconds of scaled time.

    Host::Detail::Awaiter<void> operator co_await() const;
};

/// Waits that a component carries: `co_await AsyncWaitExtension::WaitForSeconds(this, 2)`.
///
/// When the runner is active and enabled as the wait begins, the waiter is never resumed once the runner is destroyed
/// or its scene object deactivated, so a component's coroutine may go on using `this` afterwards.
///
/// With a runner that is gone already the waiter is never resumed. With any other the wait is warned about and is an
/// ordinary one, which resumes even after the runner is gone: test a `Ref` to it then. That is always so in `Awake`,
/// which runs before the component is enabled, and in `OnDisable` and `OnDestroy`. Begin the wait in `OnEnable` or
/// `Start`.
class AsyncWaitExtension {
public:
    static WaitForUpdateCustomRunner WaitForUpdate(Ref<Host::Component> runner) { return {runner}; }
    static WaitForSecondCustomRunner WaitForSeconds(Ref<Host::Component> runner, float time) { return {runner, time}; }

    /// Begins the wait, as `co_await` does.
    static Task<> GetAwaiter(const WaitForUpdateCustomRunner& instruction);
    static Task<> GetAwaiter(const WaitForSecondCustomRunner& instruction);

private:
    static Task<> GetAwaiterReturnVoid(float seconds, Ref<Host::Component> runner);
};

}  // namespace QuorCommon
