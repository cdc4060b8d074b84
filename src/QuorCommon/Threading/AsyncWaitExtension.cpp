/*
 * Turns a wait that a component carries into a task. Both kinds of instruction end in
 * `GetAwaiterReturnVoid`, an update being a wait of 0 seconds. It starts a routine on the runner
 * or a free coroutine, and either one completes the same task source.
 */
#include "QuorCommon/Threading/AsyncWaitExtension.h"

#include "Host/Engine/Log.h"
#include "Host/Engine/Routine.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Format.h"
#include "QuorCommon/Threading/MainThreadSynchronizer.h"
#include "QuorCommon/Utils/EngineUtils.h"

namespace QuorCommon {
namespace {

Task<> WaitWithoutRunner(float seconds, Host::TaskSource<> done) {
    co_await Host::WaitSeconds(seconds);
    done.SetResult();
}

}  // namespace

Host::Detail::Awaiter<void> WaitForUpdateCustomRunner::operator co_await() const {
    return AsyncWaitExtension::GetAwaiter(*this).operator co_await();
}

Host::Detail::Awaiter<void> WaitForSecondCustomRunner::operator co_await() const {
    return AsyncWaitExtension::GetAwaiter(*this).operator co_await();
}

Task<> AsyncWaitExtension::GetAwaiter(const WaitForUpdateCustomRunner& instruction) {
    return GetAwaiterReturnVoid(0, instruction.CoroutineRunner);
}

Task<> AsyncWaitExtension::GetAwaiter(const WaitForSecondCustomRunner& instruction) {
    return GetAwaiterReturnVoid(instruction.Time, instruction.CoroutineRunner);
}

Task<> AsyncWaitExtension::GetAwaiterReturnVoid(float seconds, Ref<Host::Component> runner) {
    const Host::TaskSource<> done;
    if (EngineUtils::IsDestroyed(runner)) {
        // Nothing else holds this source, so its task never completes.
        return done.GetTask();
    }
    // Judged at the call, though the wait starts in the dispatched action, which may run later
    // when the caller is on another thread. The lambdas therefore capture by value.
    if (runner->IsActiveAndEnabled()) {
        MainThreadSynchronizer::Dispatch([=] { Host::StartRoutine(runner, seconds, [done] { done.SetResult(); }); });
    } else {
        Host::Log::Warning(Host::Format("{0} {1} 没有激活，会导致协程启动失败。使用全局runner替换之，请速处理!",
                                        runner->Name(), runner->Owner()->Name()));
        MainThreadSynchronizer::Dispatch([=] { WaitWithoutRunner(seconds, done); });
    }
    return done.GetTask();
}

}  // namespace QuorCommon
