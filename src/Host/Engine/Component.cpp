#include "Host/Engine/Component.h"

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Scene.h"
#include "Host/Engine/SceneObject.h"

namespace Host {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::HandleMessage(std::string message, Callback<void()> handler) {
    _handlers.emplace_back(std::move(message), [handler = std::move(handler)](const std::any&) { handler(); });
}

void Component::Refresh() {
    const auto isLive = [this] { return !IsDying() && _owner && _owner->ActiveInHierarchy(); };
    if (!_isAwake && isLive()) {
        _isAwake = true;
        Engine::Current().CurrentScene().AddAwake(*this);
        Log::Guard([this] { Awake(); });
    }
    if (const bool shouldRun = _isEnabled && isLive(); shouldRun != _isRunning) {
        _isRunning = shouldRun;
        Log::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
}

bool Component::Receive(std::string_view message, const std::any& argument) {
    for (const auto& [name, handler] : _handlers) {
        if (name == message) {
            Log::Guard([&] { handler(argument); });
            return true;
        }
    }
    return false;
}

void Component::Dismantle() {
    Refresh();
    if (_isAwake) {
        Log::Guard([this] { OnDestroy(); });
    }
    if (_owner) {
        _owner->_components.Remove(this);
    }
}

}  // namespace Host
