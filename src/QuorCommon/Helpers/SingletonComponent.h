#pragma once

#include <typeinfo>

#include "Host/Engine/Engine.h"
#include "Host/Engine/SceneObject.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// The base of a component `T` of which one exists at a time. A second one fails as it wakes, and the first stays.
/// A subclass that overrides `Awake` or `OnDestroy` calls the one here.
template <class T>
class SingletonComponent : public Host::Component {
public:
    static Ref<T> Instance() { return UniqueInstance().template As<T>(); }
    static bool Exists() { return static_cast<bool>(UniqueInstance()); }

protected:
    void Awake() override {
        if (Exists() && UniqueInstance().Get() != this) {
            throw Host::InvalidOperationError(Host::Format("Cannot have two instances of a SingletonComponent : {0}.",
                                                           Host::FullTypeName(typeid(T))));
        }
        UniqueInstance() = this;
    }

    void OnDestroy() override {
        if (UniqueInstance().Get() == this) {
            UniqueInstance() = nullptr;
        }
    }

    /// The scene object's `S`, which is added when there is none.
    template <class S>
    Ref<S> AddComponent() {
        const Ref<S> existing = Owner()->template GetComponent<S>();
        return existing ? existing : Owner()->template AddComponent<S>();
    }

private:
    struct Registration {
        Ref<Host::Component> Instance;
    };

    static Ref<Host::Component>& UniqueInstance() { return Host::EngineState<Registration>().Instance; }
};

}  // namespace QuorCommon
