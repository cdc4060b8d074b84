/*
 * Reads and swaps the context value held by the current engine's scheduler, keeping no state
 * itself.
 */
#include "Host/Engine/TaskContext.h"

#include "Host/Engine/Engine.h"

namespace Host {

TaskContextValue TaskContext::Current() {
    return Engine::Current().Tasks().Context();
}

TaskContextValue TaskContext::Set(TaskContextValue context) {
    return Engine::Current().Tasks().SetContext(context);
}

}  // namespace Host
