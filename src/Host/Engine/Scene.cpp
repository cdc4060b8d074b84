#include "Host/Engine/Scene.h"

#include <utility>

#include "Host/Engine/Component.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/SceneObject.h"

namespace Host {

void Scene::Unload() {
    for (const auto& root : std::vector(_roots.Items())) {
        if (root && !root->IsPersistent) {
            DestroyNow(*root);
        }
    }
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    object->_sceneIndex = _objects.size();
    _objects.push_back(std::move(object));
}

template <class Callback>
void Scene::ForEachRunning(Callback callback) {
    // By position, and only as far as the list reached at first: a callback may wake more components.
    for (std::size_t i = 0, count = _awake.size(); i < count; ++i) {
        if (Component& component = *_awake[i]; component._isRunning) {
            Log::Guard([&] { callback(component); });
        }
    }
}

void Scene::ForEachStarted(void (Component::*callback)()) {
    ForEachRunning([callback](Component& component) {
        if (component._hasStarted) {
            (component.*callback)();
        }
    });
}

void Scene::RunStarts() {
    ForEachRunning([](Component& component) {
        if (!std::exchange(component._hasStarted, true)) {
            component.Start();
        }
    });
}

void Scene::RunUpdates() {
    RunStarts();
    ForEachStarted(&Component::Update);
}

void Scene::RunLateUpdates() {
    RunStarts();  // What was made earlier in this frame gets its late update in it.
    ForEachStarted(&Component::LateUpdate);
}

void Scene::RunGui() {
    ForEachStarted(&Component::OnGUI);
}

void Scene::TellFocus(bool hasFocus) {
    ForEachRunning([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::EndFrame() {
    while (!_doomed.empty()) {
        for (const auto& object : std::exchange(_doomed, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    FreeDestroyed();
}

bool Scene::DestroyNow(Object& object) {
    if (std::exchange(object._isDying, true)) {
        return false;
    }
    object.Dismantle();
    object._lifeline.Place->Target = nullptr;

    const std::size_t index = object._sceneIndex;
    std::swap(_objects[index], _objects.back());
    _objects[index]->_sceneIndex = index;
    _destroyed.push_back(std::move(_objects.back()));
    _objects.pop_back();
    return true;
}

bool Scene::DestroyAll() {
    // Those that are dying already are passed over: the process may be exiting from inside their callbacks.
    bool hadAny = false;
    const std::vector roots = _roots.Items();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        hadAny |= *root && DestroyNow(**root);
    }
    if (hadAny) {
        return true;  // The whole scene goes before the assets that its components may still look at.
    }
    for (std::size_t i = _objects.size(); i-- > 0;) {
        hadAny |= i < _objects.size() && DestroyNow(*_objects[i]);
    }
    return hadAny;
}

bool Scene::FreeDestroyed() {
    if (_destroyed.empty()) {
        return false;
    }
    std::erase_if(_awake, [](const Component* component) { return component->_isDying; });
    const auto freed = std::exchange(_destroyed, {});  // A destructor may destroy more.
    return true;
}

}  // namespace Host
