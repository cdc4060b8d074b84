/*
 * Builds, copies, moves, searches and tears down the tree of scene objects. The scene takes
 * ownership of new objects and components, while the tree itself is lists of references: a
 * parent's children or the scene's roots. After a creation or move, an object joins its list
 * before its activity is refreshed. The new activity is marked through the branch before the first
 * component is told.
 */
#include "Host/Engine/SceneObject.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Scene.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

Scene& TheScene() {
    return Engine::Current().CurrentScene();
}

// Depth first, an object before its children. An inactive object is skipped with its whole branch.
template <class Test>
Ref<SceneObject> FindActive(const std::vector<Ref<SceneObject>>& objects, const Test& test) {
    for (const auto& object : objects) {
        if (object->ActiveInHierarchy()) {
            if (auto found = test(*object) ? object : FindActive(object->Children(), test)) {
                return found;
            }
        }
    }
    return {};
}

/// Undoes a scale. An axis that was scaled to nothing gives 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    }
    return value;
}

}  // namespace

struct SceneObject::Copying {
    CopyMap Copies;
    std::vector<std::pair<Component*, Component*>> Components;
};

SceneObject& SceneObject::CreateDetached(std::string name) {
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    object.SetName(std::move(name));
    TheScene().Adopt(std::move(owned));
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = CreateDetached(std::move(name));
    object.Join(parent);
    object.RefreshActivity();
    return &object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    SceneObject& object = CreateDetached(std::move(name));
    // This flag keeps MarkActivity from turning the template or its branch active, and activity
    // starts out false, so no refresh is needed here.
    object._isTemplate = true;
    object.IsPersistent = true;
    object.Join({});
    return &object;
}

Ref<SceneObject> SceneObject::Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    Copying copying;
    // The copy joins its parent only after the branch is copied, so an original instantiated under
    // itself does not meet its own copy in the walk.
    const Ref<SceneObject> copy = &original->CopyBranch(copying);
    copy->SetName(original->Name() + "(Clone)");
    copy->Join(parent);
    // Settings wait until the map holds the whole branch, including copies made late in the walk.
    // Names are set again because the root was renamed after its components were attached: Lamp
    // becomes Lamp(Clone).
    for (const auto& [from, to] : copying.Components) {
        to->SetName(to->_owner->Name());
        to->CopySettings(*from, copying.Copies);
    }
    copy->RefreshActivity();
    return copy;
}

// The template and persistence flags are not carried over, so a template's copy can become active.
// The copies stay inactive until Instantiate refreshes the root.
SceneObject& SceneObject::CopyBranch(Copying& copying) const {
    SceneObject& copy = CreateDetached(Name());
    copying.Copies.Add(*this, copy);
    copy.Tag = Tag;
    copy.Layer = Layer;
    copy.LocalPosition = LocalPosition;
    copy.LocalRotation = LocalRotation;
    copy.LocalScale = LocalScale;
    copy._isActiveSelf = _isActiveSelf;
    for (Component* component : _components.Items()) {
        Component* twin = copy.Attach(component->_makeAnother);
        copying.Copies.Add(*component, *twin);
        copying.Components.emplace_back(component, twin);
    }
    for (const auto& child : Children()) {
        child->CopyBranch(copying).Join(&copy);
    }
    return copy;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    return FindActive(Roots(), [&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [&](const SceneObject& object) { return object.Tag == tag; });
}

const std::vector<Ref<SceneObject>>& SceneObject::Roots() {
    return TheScene().Roots().Items();
}

Vector3 SceneObject::Position() const {
    Vector3 point = LocalPosition;
    for (const SceneObject* node = _parent.Get(); node != nullptr; node = node->_parent.Get()) {
        // Scale, then rotation, then offset. A local (1, 0, 0) under an unrotated root at (10, 0,
        // 0) with scale 2 gives (12, 0, 0).
        point = node->LocalPosition + node->LocalRotation * (node->LocalScale * point);
    }
    return point;
}

void SceneObject::SetPosition(Vector3 position) {
    LocalPosition = _parent ? _parent->WorldToLocal(position) : position;
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * LocalRotation : LocalRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    LocalRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
}

// Works from the root down and undoes each level in the reverse order of Position: offset,
// rotation, scale.
Vector3 SceneObject::WorldToLocal(Vector3 point) const {
    const Vector3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    return Unscale(glm::inverse(LocalRotation) * (inParent - LocalPosition), LocalScale);
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * LocalScale : LocalScale;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // Starts at the new parent itself, so self-parenting is refused too, before anything has
    // changed.
    for (const SceneObject* above = parent.Get(); above != nullptr; above = above->_parent.Get()) {
        if (above == this) {
            throw ArgumentError(Format("{0} cannot be moved under itself", Name()));
        }
    }
    if (IsDying() || parent.Get() == _parent.Get()) {
        return;
    }
    if (keep == Keep::WorldPlacement) {
        // World values are read while the old parent still applies. A world scale of 6 moved under
        // a parent of world scale 2 becomes a local scale of 3.
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        LocalScale = Unscale(WorldScale(), parent ? parent->WorldScale() : Vector3(1));
        LocalPosition = parent ? parent->WorldToLocal(position) : position;
        LocalRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
    }
    // Siblings goes by _parent, so the object must leave its old list before Join changes that.
    Siblings().Remove(this);
    Join(parent);
    RefreshActivity();
}

Roster<Ref<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : TheScene().Roots();
}

// Only appends: an object that is already in a list has to be taken out first, and activity is
// left to the caller.
void SceneObject::Join(Ref<SceneObject> parent) {
    _parent = parent ? parent : nullptr;
    Siblings().Add(this);
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags are settled before the first callback, which may change the hierarchy again.
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isTemplate && !IsDying() && (!_parent || _parent->_isActiveInHierarchy);
    // An unchanged object ends the walk, because its children depend on nothing above them but
    // this flag.
    if (isActive == _isActiveInHierarchy) {
        return;
    }
    _isActiveInHierarchy = isActive;
    _deactivationCount += isActive ? 0 : 1;
    affected.insert(affected.end(), _components.Items().begin(), _components.Items().end());
    for (const auto& child : Children()) {
        child->MarkActivity(affected);
    }
}

// Runs no callback itself: AddComponent refreshes after configuring, Instantiate after copying
// settings. The factory is kept for CopyBranch.
Component* SceneObject::Attach(Component::Factory factory) {
    auto owned = factory();
    Component* component = owned.get();
    component->SetName(Name());
    component->_owner = this;
    component->_makeAnother = factory;
    TheScene().Adopt(std::move(owned));
    _components.Add(component);
    return component;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw InvalidOperationError(Format("{0} has no {1}", Name(), TypeName(type)));
}

std::vector<Component*> SceneObject::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> components = _components.Items();
    for (const auto& child : Children()) {
        // Own flags are tested from the children down, so an inactive starting object still gives
        // its components.
        if (includeInactive || child->_isActiveSelf) {
            std::ranges::copy(child->ComponentsBelow(includeInactive), std::back_inserter(components));
        }
    }
    return components;
}

bool SceneObject::SendMessage(std::string_view message, const std::any& argument) {
    bool wasReceived = false;
    const boost::container::small_vector<Component*, 16> receivers(_components.Items().begin(),
                                                                   _components.Items().end());
    for (Component* component : receivers) {
        // An earlier handler may have destroyed this receiver, hence the test at its turn. The
        // compound assignment does not short-circuit, so a first success stops nobody.
        wasReceived |= !component->IsDying() && component->Receive(message, argument);
    }
    return wasReceived;
}

void SceneObject::Dismantle() {
    RefreshActivity();
    // The callbacks may add to the object while it goes, so this repeats until only the dying are left.
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        for (Component* component : std::vector(_components.Items())) {
            foundMore |= TheScene().DestroyNow(*component);
        }
        for (const auto& child : std::vector(Children())) {
            // Destroying one child may run code that destroys or moves another, so each entry of
            // the copied list is checked again at its turn.
            foundMore |= child && child->_parent.Get() == this && TheScene().DestroyNow(*child);
        }
    }
    Siblings().Remove(this);
}

}  // namespace Host
