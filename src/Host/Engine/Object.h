#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Host {

class Object;

namespace Detail {

/// A place that holds one object after another, and is never freed.
struct Slot {
    Object* Target = nullptr;  ///< Null once the object is destroyed.
    std::uint64_t Generation = 0;
};

/// Names an object for good: by its slot, and by which of that slot's objects it is. Nothing counts the copies.
struct Lifeline {
    Slot* Place = nullptr;
    std::uint64_t Generation = 0;

    Object* Target() const { return Place != nullptr && Place->Generation == Generation ? Place->Target : nullptr; }
    friend bool operator==(const Lifeline&, const Lifeline&) = default;
};

[[noreturn]] void ThrowGone(bool wasDestroyed);

}  // namespace Detail

/// The base of all that the engine owns: scene objects, their components, and assets. Everyone else holds a `Ref`.
///
/// The memory of a destroyed object stays until the end of the frame, so a callback may destroy its own object.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The name and, in parentheses, the type.
    virtual std::string ToString() const;

    /// From the moment when its destruction begins.
    bool IsDying() const { return _isDying; }

protected:
    Object();

private:
    friend class Scene;
    template <class>
    friend class Ref;
    template <class>
    friend class Roster;

    /// The object's own part of being destroyed. Its handles still test true.
    virtual void Dismantle() {}

    std::string _name;
    Detail::Lifeline _lifeline;
    std::size_t _sceneIndex = 0;
    std::size_t _rosterIndex = 0;
    bool _isDying = false;
};

/// A handle that tests false once its object is destroyed, and raises an `InvalidOperationError` if it is used then.
/// It keeps its identity after that, so it stays a sound key. `T` may also be an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (const auto* target = dynamic_cast<const Object*>(object)) {
            _lifeline = target->_lifeline;
        }
    }

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(Ref<Derived> other) : _lifeline(other._lifeline) {}

    explicit operator bool() const { return Target() != nullptr; }

    /// The object, or null. Do not keep the pointer beyond the frame.
    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            Detail::ThrowGone(_lifeline.Place != nullptr);
        }
        return *Get();
    }

    /// The same object as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// The same for a caller who knows that the object is a `U`, and cannot spare the time for the test.
    template <std::derived_from<T> U>
    Ref<U> AsKnown() const {
        Ref<U> ref;
        ref._lifeline = _lifeline;
        return ref;
    }

    std::string ToString() const { return *this ? Target()->ToString() : "null"; }

    friend bool operator==(const Ref&, const Ref&) = default;

    /// For Boost's hash tables; `std::hash` gives the same.
    friend std::size_t hash_value(const Ref& ref) {
        return std::hash<const void*>()(ref._lifeline.Place) + ref._lifeline.Generation;
    }

private:
    template <class>
    friend class Ref;
    friend class CopyMap;

    Object* Target() const { return _lifeline.Target(); }

    Detail::Lifeline _lifeline;
};

/// Destroys an object, and a scene object's components and children, at the end of the frame. None is ignored.
void Destroy(const Ref<Object>& object);
void DestroyImmediate(const Ref<Object>& object);

namespace Detail {

void Adopt(std::unique_ptr<Object> object);

}  // namespace Detail

/// Makes an asset, which lives until it is destroyed or the engine ends.
template <std::derived_from<Object> T, class... Args>
Ref<T> CreateAsset(std::string name, Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    asset->SetName(std::move(name));
    Ref<T> ref = asset.get();
    Detail::Adopt(std::move(asset));
    return ref;
}

}  // namespace Host

template <class T>
struct std::hash<Host::Ref<T>> {
    std::size_t operator()(const Host::Ref<T>& ref) const { return hash_value(ref); }
};
