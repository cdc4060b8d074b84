#include "Host/Engine/Input/Pointer.h"

#include <limits>

#include <glm/geometric.hpp>

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/Input/Collider.h"
#include "Host/Engine/Input/PointerHandlers.h"
#include "Host/Engine/Log.h"
#include "Host/Engine/Rendering/Camera.h"
#include "Host/Engine/SceneObject.h"

namespace Host {
namespace {

/// Who hears of the rest of a press.
struct Grip {
    Ref<SceneObject> Up;
    Ref<SceneObject> Click;
    Ref<SceneObject> Drag;
    Ref<SceneObject> Body;
};

struct PointerState {
    PointerEventData Event;
    Ref<SceneObject> Hovered;
    Grip Held;
};

bool IsRunning(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled();
}

Ref<SceneObject> GraphicAt(Vector2 point, const std::vector<Ref<SceneObject>>& objects = SceneObject::Roots()) {
    for (auto place = objects.rbegin(); place != objects.rend(); ++place) {
        const Ref<SceneObject>& object = *place;
        if (!object->ActiveInHierarchy() || object->LocalScale.x == 0 || object->LocalScale.y == 0) {
            continue;
        }
        if (auto child = GraphicAt(point, object->Children())) {
            return child;
        }
        const auto graphic = object->GetComponent<Graphic>();
        if (IsRunning(graphic) && graphic->RectTransform()->Rect().Contains(object->WorldToLocal({point, 0}))) {
            return object;
        }
    }
    return {};
}

Ref<SceneObject> ColliderAt(Vector2 point) {
    const auto camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const Vector3 origin = camera->ScreenToWorldPoint({point, 0});
    const Vector3 direction = glm::normalize(camera->ScreenToWorldPoint({point, 1}) - origin);
    Ref<SceneObject> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& root : SceneObject::Roots()) {
        for (const auto& collider : root->GetComponentsInChildren<Collider>(false)) {
            const Vector3 toCenter = collider->Owner()->Position() - origin;
            const float distance = glm::dot(toCenter, direction);
            const bool isHit = distance > 0 && glm::distance(toCenter, direction * distance) <= collider->Radius;
            if (IsRunning(collider) && isHit && distance < nearestDistance) {
                nearest = collider->Owner();
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

/// The nearest object, from this one upward, with a running handler of that kind.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& handler : object->GetComponents<Handler>()) {
            if (IsRunning(handler.template As<Component>())) {
                return object;
            }
        }
    }
    return {};
}

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*callback)(const PointerEventData&)) {
    if (!object) {
        return;
    }
    const PointerEventData event = EngineState<PointerState>().Event;
    for (const auto& handler : object->GetComponents<Handler>()) {
        if (IsRunning(handler.template As<Component>())) {
            Log::Guard([&] { (*handler.*callback)(event); });
        }
    }
}

bool IsInOrUnder(const Ref<SceneObject>& object, const Ref<SceneObject>& branch) {
    return object && (object == branch || IsInOrUnder(object->Parent(), branch));
}

/// Looks at what is under the pointer now, and tells the objects that it has left.
Ref<SceneObject> Hover(PointerState& state) {
    Ref<SceneObject> hit = GraphicAt(state.Event.Position);
    for (auto left = std::exchange(state.Hovered, hit); left && !IsInOrUnder(hit, left);) {
        const Ref<SceneObject> parent = left->Parent();
        Tell(left, &IPointerExitHandler::OnPointerExit);
        left = parent;
    }
    return hit;
}

}  // namespace

void Pointer::MoveTo(Vector2 position) {
    auto& state = EngineState<PointerState>();
    if (position == state.Event.Position) {
        return;
    }
    state.Event = {position, position - state.Event.Position};
    Hover(state);
    if (state.Held.Drag) {
        state.Held.Click = nullptr;
    }
    Tell(state.Held.Drag, &IDragHandler::OnDrag);
    Tell(state.Held.Body, &IColliderPointerHandler::OnMouseDrag);
}

void Pointer::Press() {
    auto& state = EngineState<PointerState>();
    const auto hit = Hover(state);
    state.Held = {.Up = Receiver<IPointerUpHandler>(hit),
                  .Click = Receiver<IPointerClickHandler>(hit),
                  .Drag = Receiver<IDragHandler>(hit),
                  .Body = hit ? nullptr : ColliderAt(state.Event.Position)};
    Tell(Receiver<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown);
    Tell(state.Held.Body, &IColliderPointerHandler::OnMouseDown);
}

void Pointer::Release() {
    auto& state = EngineState<PointerState>();
    const Grip held = std::exchange(state.Held, {});
    const bool isClick = held.Click == Receiver<IPointerClickHandler>(Hover(state));
    Tell(held.Up, &IPointerUpHandler::OnPointerUp);
    if (isClick) {
        Tell(held.Click, &IPointerClickHandler::OnPointerClick);
    }
    Tell(held.Body, &IColliderPointerHandler::OnMouseUp);
}

}  // namespace Host
