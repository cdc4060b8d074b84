#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/System/Enum.h"

namespace Host {

class HttpClient;
class ILogHandler;
class Scene;
class Scheduler;
class WorkQueue;

enum class RuntimePlatform { Android, iOS, Desktop };
QUOR_ENUM(RuntimePlatform, Android, iOS, Desktop)

/// The facts of an installation.
struct EngineOptions {
    /// The writable folder that is kept between launches. The engine creates it when it is missing.
    std::string PersistentDataPath;

    /// The installed package. Its read-only files lie in the folder of this name followed by "!assets".
    std::string DataPath;

    std::string Identifier = "com.example.quor";
    RuntimePlatform Platform = RuntimePlatform::Android;
};

/// A headless engine. It owns the scene, the clock, the suspended tasks and the private state of every static class,
/// so a new engine starts clean. One exists at a time, and the thread that makes it is the main thread.
///
/// It ends when it is destroyed or when its main thread ends, whichever is first. So it may be held in a global: when
/// the main thread exits the process, the engine ends before any static is destroyed.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Destroys the scene and frees every suspended task without resuming it.
    ~Engine();

    /// Raises an `InvalidOperationError` when there is no engine.
    static Engine& Current() { return _current != nullptr ? *_current : FailWithoutEngine(); }

    /// Whether an engine exists and has not begun to end.
    static bool IsRunning() { return _current != nullptr && !_current->_isEnding; }

    /// Runs one frame of that many real seconds: posted work, HTTP completions and engine messages; first-frame
    /// callbacks; updates; waits; late updates; the GUI pass; deferred destruction. An exception from a callback is
    /// logged and the frame goes on.
    void Frame(float seconds);

    /// Tells every running component that the application gained or lost the focus.
    void SetFocus(bool hasFocus);

    /// Sends a named message with one text to the active scene object of that name in the next frame, as the phone's
    /// side does. Any thread may call it. A message without a receiver is lost. What is not UTF-8 in the text
    /// arrives as U+FFFD.
    void PostMessage(std::string objectName, std::string message, std::string_view text);

    const EngineOptions& Options() const { return _options; }
    Scene& CurrentScene() { return *_scene; }
    Scheduler& Tasks() { return *_scheduler; }

    /// Its completions run on the main thread, at the beginning of a frame.
    HttpClient& Http() { return *_http; }

    /// See `EngineState`.
    template <class T>
    T& State() {
        static const std::size_t slot = NewStateSlot();
        if (slot >= _stateSlots.size() || _stateSlots[slot] == nullptr) {
            AddState(slot, std::make_shared<T>());
        }
        return *static_cast<T*>(_stateSlots[slot]);
    }

private:
    void EndWithThisThread();
    void LeaveRunningTasks();
    void End();
    [[noreturn]] static Engine& FailWithoutEngine();
    static std::size_t NewStateSlot();
    void AddState(std::size_t slot, std::shared_ptr<void> state);
    bool DropNewestState();

    static inline Engine* _current = nullptr;

    EngineOptions _options;
    std::shared_ptr<ILogHandler> _foundLogHandler;
    std::shared_ptr<WorkQueue> _mainQueue;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<HttpClient> _http;
    std::vector<void*> _stateSlots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _states;
    std::shared_ptr<Engine*> _self = std::make_shared<Engine*>(this);
    bool _isInFrame = false;
    bool _isEnding = false;
};

/// A static one of these has every engine run the function on the main thread as it starts, before the first scene.
class RunOnLoad {
public:
    explicit RunOnLoad(void (*function)());
};

/// The current engine's one `T`, made on first use: the home of a static class's private state. It outlives the scene
/// and the tasks. Main thread only.
template <class T>
T& EngineState() {
    return Engine::Current().State<T>();
}

}  // namespace Host
