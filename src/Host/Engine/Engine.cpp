#include "Host/Engine/Engine.h"

#include <utility>

#include "Host/Engine/Log.h"
#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Scheduler.h"
#include "Host/Engine/SynchronizationContext.h"
#include "Host/Engine/Time.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "Host/System/Http.h"
#include "Host/System/ScopeExit.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

std::vector<void (*)()>& LoadFunctions() {
    static std::vector<void (*)()> functions;
    return functions;
}

}  // namespace

RunOnLoad::RunOnLoad(void (*function)()) {
    LoadFunctions().push_back(function);
    if (Engine::IsRunning()) {
        function();
    }
}

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _foundLogHandler(Log::Handler()),
      _mainQueue(std::make_shared<WorkQueue>()),
      _scheduler(std::make_unique<Scheduler>()),
      _scene(std::make_unique<Scene>()),
      _http(std::make_unique<HttpClient>([queue = _mainQueue](auto work) { queue->Post(std::move(work)); })) {
    if (_current != nullptr) {
        throw InvalidOperationError("Only one engine can exist at a time");
    }
    Files::CreateFolder(_options.PersistentDataPath);
    SynchronizationContext::SetCurrent(_mainQueue);
    _current = this;
    EndWithThisThread();
    for (const auto function : LoadFunctions()) {
        Log::Guard(function);
    }
}

Engine::~Engine() {
    End();
    _current = nullptr;
}

void Engine::EndWithThisThread() {
    // The exiting thread's locals go before every static, whether that is ours, the game's or a library's.
    thread_local struct Ending {
        std::weak_ptr<Engine*> Of;

        ~Ending() {
            if (const auto engine = Of.lock()) {
                (*engine)->LeaveRunningTasks();
                (*engine)->End();
            }
        }
    } ending;
    ending.Of = _self;
}

void Engine::LeaveRunningTasks() {
    if (_scheduler->IsInTask()) {
        // A task is exiting the process. It cannot be freed under itself, so the tasks stay, as the stack does.
        static auto& left = *new std::vector<std::unique_ptr<Scheduler>>;
        left.push_back(std::exchange(_scheduler, std::make_unique<Scheduler>()));
    }
}

void Engine::End() {
    // It stays the current engine for the game's static destructors, and a second call clears up after those.
    const bool isFirst = !std::exchange(_isEnding, true);
    // Each step runs callbacks or destructors that may leave new work for an earlier one.
    do {
        _http->DropAll();
        _mainQueue->Close();
    } while (_scene->DestroyAll() || _scheduler->FreeTasks() || _scene->FreeDestroyed() || DropNewestState());
    if (isFirst) {
        SynchronizationContext::SetCurrent(nullptr);
        Log::SetHandler(_foundLogHandler);
    }
}

void Engine::Frame(float seconds) {
    if (_isInFrame || _isEnding) {
        throw InvalidOperationError("A frame cannot be run from inside the engine");
    }
    Time::BeginFrame(seconds);
    _isInFrame = true;
    const ScopeExit leave([this] { _isInFrame = false; });

    _mainQueue->RunPosted();
    _scene->RunUpdates();
    _scheduler->RunWaits();
    _scene->RunLateUpdates();
    _scene->RunGui();
    _scene->EndFrame();
}

void Engine::SetFocus(bool hasFocus) {
    _scene->TellFocus(hasFocus);
}

void Engine::PostMessage(std::string objectName, std::string message, std::string_view text) {
    _mainQueue->Post([objectName = std::move(objectName), message = std::move(message), text = DecodeUtf8(text)] {
        const auto receiver = SceneObject::Find(objectName);
        if (!receiver || !receiver->SendMessage(message, text)) {
            // The text may hold a token.
            Log::Warning(Format("The message {0} to {1} has no receiver", message, objectName));
        }
    });
}

Engine& Engine::FailWithoutEngine() {
    throw InvalidOperationError("No engine is running");
}

std::size_t Engine::NewStateSlot() {
    static std::size_t count = 0;
    return count++;
}

void Engine::AddState(std::size_t slot, std::shared_ptr<void> state) {
    _stateSlots.resize(std::max(_stateSlots.size(), slot + 1));
    _stateSlots[slot] = state.get();
    _states.emplace_back(slot, std::move(state));
}

bool Engine::DropNewestState() {
    if (_states.empty()) {
        return false;
    }
    const auto [slot, state] = std::move(_states.back());
    _states.pop_back();
    _stateSlots[slot] = nullptr;
    return true;
}

}  // namespace Host
