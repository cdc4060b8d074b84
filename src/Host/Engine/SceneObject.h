#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Host/Engine/Component.h"
#include "Host/Engine/Maths.h"
#include "Host/Engine/Object.h"
#include "Host/Engine/Roster.h"

namespace Host {

/// Which of its two placements an object keeps when it changes parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of the scene's hierarchy, with its placement and its components.
class SceneObject final : public Object {
public:
    /// An active object at its parent's origin, or at the scene's root.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    /// An object outside the running scene, there to be copied. No component in or under it gets a callback.
    static Ref<SceneObject> CreateTemplate(std::string name);

    /// Copies an object with its children and its components' settings (see `QUOR_SETTINGS`), keeping its local
    /// placement. The copy's components wake once all of it stands.
    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});

    /// The first active object of that name or tag, in hierarchy order, or none.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// The objects without a parent, templates included. Valid for as long as `Children` is.
    static const std::vector<Ref<SceneObject>>& Roots();

    std::string Tag;
    int Layer = 0;

    /// Whether a root object survives `Scene::Unload`.
    bool IsPersistent = false;

    Vector3 LocalPosition{0};
    Quaternion LocalRotation = NoRotation;
    Vector3 LocalScale{1};

    /// The placement in the world.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// A point of the world in the object's own space. An axis that is scaled to nothing gives 0.
    Vector3 WorldToLocal(Vector3 point) const;

    const Ref<SceneObject>& Parent() const { return _parent; }

    /// Valid until a child is added, moved or destroyed. Ask again after that, or walk a copy.
    const std::vector<Ref<SceneObject>>& Children() const { return _children.Items(); }

    /// Makes the object the last child of `parent`, or a root when that is none.
    void SetParent(Ref<SceneObject> parent, Keep keep);

    /// The object's own flag. It is active in the hierarchy when all above it are too.
    bool ActiveSelf() const { return _isActiveSelf; }
    bool ActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// How often the object has stopped being active in the hierarchy, for those who look only once a frame.
    std::uint32_t DeactivationCount() const { return _deactivationCount; }

    /// `configure` gives the component its settings, as scene data would, before any callback runs.
    template <std::derived_from<Component> T, std::invocable<T&> Configure>
    Ref<T> AddComponent(Configure configure) {
        const Ref<T> component =
            static_cast<T*>(Attach([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
        configure(*component);
        static_cast<Component&>(*component).Refresh();
        return component;
    }

    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// The first component that is a `T`, or none.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : _components.Items()) {
            if (auto* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return {};
    }

    /// The same, but a missing one raises an `InvalidOperationError` that names the type and the object.
    template <class T>
    Ref<T> RequireComponent() const {
        Ref<T> component = GetComponent<T>();
        if (!component) {
            ThrowMissingComponent(typeid(T));
        }
        return component;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return OfType<T>(_components.Items());
    }

    /// The components that are a `T` on this object and all below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive) const {
        return OfType<T>(ComponentsBelow(includeInactive));
    }

    /// Runs the handler of that name on each of the object's components that has one, and gives whether any had.
    /// An exception from a handler is logged.
    bool SendMessage(std::string_view message, const std::any& argument = {});

private:
    friend class Component;
    struct Copying;

    SceneObject() = default;

    template <class T>
    static std::vector<Ref<T>> OfType(const std::vector<Component*>& components) {
        std::vector<Ref<T>> matches;
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                matches.emplace_back(match);
            }
        }
        return matches;
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    static SceneObject& CreateDetached(std::string name);
    Component* Attach(Component::Factory factory);
    SceneObject& CopyBranch(Copying& copying) const;
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    Vector3 WorldScale() const;

    /// The list that the object stands in: its parent's children or the scene's roots.
    Roster<Ref<SceneObject>>& Siblings() const;
    void Join(Ref<SceneObject> parent);

    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Dismantle() override;

    Ref<SceneObject> _parent;
    Roster<Ref<SceneObject>> _children;
    Roster<Component*> _components;
    std::uint32_t _deactivationCount = 0;
    bool _isTemplate = false;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
};

}  // namespace Host
