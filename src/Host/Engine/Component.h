#pragma once

#include <any>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Host/Engine/Object.h"
#include "Host/System/Callback.h"

/// Names a component's base and those of its fields that a copy of its scene object takes over; the others start
/// anew. It stands in the public part of the class: `QUOR_SETTINGS(Host::Component, Duration, Target)`.
#define QUOR_SETTINGS(Base, ...)                                                                \
    auto OwnSettings() {                                                                        \
        return std::tie(__VA_ARGS__);                                                           \
    }                                                                                           \
    void CopySettings(::Host::Component& original, const ::Host::CopyMap& copies) override {    \
        Base::CopySettings(original, copies);                                                   \
        copies.Copy(static_cast<decltype(*this)>(original).OwnSettings(), this->OwnSettings()); \
    }

namespace Host {

class SceneObject;

/// While a scene object is copied: which copy stands for which original.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }

    /// Assigns the fields, and points references inside the original at the copy.
    template <class... Field>
    void Copy(std::tuple<Field&...> from, std::tuple<Field&...> to) const {
        to = from;
        std::apply([this](Field&... field) { (this->Redirect(field), ...); }, to);
    }

private:
    void Redirect(auto&) const {}

    template <class T>
    void Redirect(Ref<T>& ref) const {
        if (const auto found = _copies.find(ref.Target()); found != _copies.end()) {
            ref._lifeline = found->second._lifeline;
        }
    }

    template <class T>
    void Redirect(std::vector<Ref<T>>& refs) const {
        for (Ref<T>& ref : refs) {
            Redirect(ref);
        }
    }

    std::unordered_map<const Object*, Ref<Object>> _copies;
};

/// A behaviour of a scene object, made with `SceneObject::AddComponent`. It bears its object's name.
///
/// The engine calls the life-cycle callbacks and logs an exception that leaves one.
class Component : public Object {
public:
    /// The scene object that the component is on. Not yet known in the constructor.
    const Ref<SceneObject>& Owner() const { return _owner; }

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Whether it is between `OnEnable` and `OnDisable`, and so gets the per-frame callbacks.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// See `QUOR_SETTINGS`.
    virtual void CopySettings(Component& original, const CopyMap&) { _isEnabled = original._isEnabled; }

protected:
    /// Once, as soon as the scene object is active: inside `AddComponent` when it is active already.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before the first per-frame callback.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDisable() {}

    /// Only for a component whose `Awake` has run.
    virtual void OnDestroy() {}

    /// Enters a named message in the component's table, usually from the constructor.
    void HandleMessage(std::string message, Callback<void()> handler);

    /// The same for a message that carries an argument of that type.
    template <class Argument>
    void HandleMessage(std::string message, Callback<void(const Argument&)> handler) {
        _handlers.emplace_back(std::move(message), [handler = std::move(handler)](const std::any& argument) {
            handler(std::any_cast<const Argument&>(argument));
        });
    }

private:
    friend class Scene;
    friend class SceneObject;

    using Factory = std::unique_ptr<Component> (*)();

    /// Runs the callbacks that bring the component in line with its flag and its scene object.
    void Refresh();
    bool Receive(std::string_view message, const std::any& argument);
    void Dismantle() final;

    Ref<SceneObject> _owner;
    Factory _makeAnother = nullptr;
    std::vector<std::pair<std::string, Callback<void(const std::any&)>>> _handlers;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _hasStarted = false;
    bool _isRunning = false;
};

}  // namespace Host
