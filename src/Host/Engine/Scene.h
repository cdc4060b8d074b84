#pragma once

#include <memory>
#include <vector>

#include "Host/Engine/Object.h"
#include "Host/Engine/Roster.h"

namespace Host {

class Component;
class SceneObject;

/// Owns every object and runs the components' callbacks.
class Scene {
public:
    /// A change of scene: destroys every root object that is not persistent.
    void Unload();

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend void Destroy(const Ref<Object>& object);
    friend void DestroyImmediate(const Ref<Object>& object);
    friend void Detail::Adopt(std::unique_ptr<Object> object);

    Roster<Ref<SceneObject>>& Roots() { return _roots; }
    void Adopt(std::unique_ptr<Object> object);
    void AddAwake(Component& component) { _awake.push_back(&component); }

    void RunUpdates();
    void RunLateUpdates();
    void RunGui();
    void TellFocus(bool hasFocus);
    void EndFrame();

    void RunStarts();
    template <class Callback>
    void ForEachRunning(Callback callback);
    void ForEachStarted(void (Component::*callback)());

    void DestroyLater(Object& object) { _doomed.emplace_back(&object); }

    // These three give whether there was anything to do.
    bool DestroyNow(Object& object);
    bool DestroyAll();  ///< Repeat it until it gives false.
    bool FreeDestroyed();

    std::vector<std::unique_ptr<Object>> _objects;
    Roster<Ref<SceneObject>> _roots;
    std::vector<Component*> _awake;  ///< In the order in which they woke, which is the order of their callbacks.
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

}  // namespace Host
