/*
 * Creates, shows, moves and destroys scene objects, and adjusts cameras, images and shaders.
 * `TempNode` keeps one parking node in the engine's state; `InstantiateEnsureInit` wakes copies
 * there, and `DetachAndDestroy` leaves objects there until they are destroyed.
 */
#include "QuorCommon/Utils/EngineUtils.h"

#include "Host/Engine/Application.h"
#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Device.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/Layers.h"
#include "Host/Engine/Rendering/Camera.h"
#include "Host/Engine/Rendering/Renderer.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace QuorCommon {
namespace {

struct Parking {
    Ref<SceneObject> Node;
};

std::uint32_t LayerBit(int layer) {
    // Layer 33 becomes 1 and gives the mask 2. Without the `& 31`, a shift by 32 or more would be
    // undefined.
    return 1u << (layer & 31);
}

void UseBuiltInShader(const Ref<Host::Material>& material) {
    if (material && material->Shader) {
        // When no built-in shader has the name, the material keeps the one it has.
        if (auto builtIn = Host::Shader::Find(material->Shader->Name())) {
            material->Shader = builtIn;
        }
    }
}

}  // namespace

Ref<SceneObject> EngineUtils::TempNode() {
    Ref<SceneObject>& node = Host::EngineState<Parking>().Node;
    // The node is made on the first call and stored through the reference, so later calls return
    // the same one.
    if (!node) {
        node = SceneObject::Create("[TempNode]");
        node->LocalPosition = {-1000, 0, 0};
        node->IsPersistent = true;
    }
    return node;
}

Ref<SceneObject> EngineUtils::InstantiateEnsureInit(const Ref<SceneObject>& templateObject, Ref<SceneObject> parent,
                                                    Host::Callback<void(const Ref<SceneObject>&)> callback) {
    Ref<SceneObject> copy = SceneObject::Instantiate(templateObject, TempNode());
    // Has to be read before the copy is activated, or an inactive template would go unnoticed.
    const bool wasActive = copy->ActiveSelf();
    SetActiveEx(copy, true);
    callback.CallIfSet(copy);
    // The copy returns to the template's state before it moves, so one from an inactive template
    // does not become active under its new parent.
    if (!wasActive) {
        copy->SetActive(false);
    }
    // Keeping the local placement preserves the template's offsets. Keeping the world placement
    // would carry over the parking node's distant position.
    copy->SetParent(parent, Host::Keep::LocalPlacement);
    return copy;
}

void EngineUtils::DetachAndDestroy(Ref<SceneObject> obj) {
    // The object stays where it is in the world for the rest of the frame, while its old parent no
    // longer counts it as a child.
    obj->SetParent(TempNode(), Host::Keep::WorldPlacement);
    Host::Destroy(obj);
}

void EngineUtils::SetActiveEx(const Ref<SceneObject>& obj, bool value) {
    if (obj->ActiveSelf() != value) {
        obj->SetActive(value);
    }
}

Ref<SceneObject> EngineUtils::ShowIndex(std::vector<Ref<SceneObject>> list, int index) {
    // If the entry at `index` is absent, all present objects are deactivated and the empty
    // reference is returned.
    Ref<SceneObject> shown = Host::At(list, index);
    for (const auto& object : list) {
        if (object) {
            SetActiveEx(object, object == shown);
        }
    }
    return shown;
}

void EngineUtils::DestroyAll(const Ref<SceneObject>& node, bool immediate) {
    // The loop runs over a copy of the list, because immediate destruction removes children from
    // the original while it is being walked.
    for (const auto& child : std::vector(node->Children())) {
        immediate ? Host::DestroyImmediate(child) : Host::Destroy(child);
    }
}

void EngineUtils::SetLayerRecursively(const Ref<SceneObject>& node, int layer) {
    node->Layer = layer;
    for (const auto& child : node->Children()) {
        SetLayerRecursively(child, layer);
    }
}

void EngineUtils::SetLayerRecursively(const Ref<SceneObject>& node, const std::string& layer) {
    const auto number = Host::Layers::Find(layer);
    // The name is looked up before any node changes, so an unknown one leaves the whole tree as it
    // was.
    if (!number) {
        throw Host::ArgumentError(Host::Format("There is no layer named {0}", layer));
    }
    SetLayerRecursively(node, *number);
}

void EngineUtils::Reset(const Ref<SceneObject>& node, float scale) {
    node->LocalPosition = Host::Vector3(0);
    node->LocalRotation = Host::NoRotation;
    node->LocalScale = Host::Vector3(scale);
}

void EngineUtils::EnableCameraCullMask(const Ref<Host::Camera>& camera, int layer) {
    camera->CullingMask |= LayerBit(layer);
}

void EngineUtils::DisableCameraCullMask(const Ref<Host::Camera>& camera, int layer) {
    camera->CullingMask &= ~LayerBit(layer);
}

void EngineUtils::SetSpriteAndColor(const Ref<Host::Image>& image, const Ref<Host::Sprite>& sprite) {
    image->Sprite = sprite;
    image->Color = sprite ? Host::Color::White : Host::Color::Black;
}

Host::Vector3 EngineUtils::ToScreenRatio(Host::Vector3 v) {
    const Host::Device& device = Host::Device::Current();
    // On a screen 1920 wide, an x of 960 gives 0.5.
    return {Host::Vector2(v) / Host::Vector2(device.ScreenWidth, device.ScreenHeight), 0};
}

float EngineUtils::FrameDeltaTime() {
    return 1 / static_cast<float>(Host::Application::TargetFrameRate());
}

void EngineUtils::ResetShader(const Ref<Host::Object>& obj) {
    // The cast gives an empty reference for anything but a material, which `UseBuiltInShader`
    // ignores.
    UseBuiltInShader(obj.As<Host::Material>());
    if (const auto object = obj.As<SceneObject>()) {
        for (const auto& renderer : object->GetComponentsInChildren<Host::Renderer>(false)) {
            // These materials are shared, so the new shader also shows on other objects that use
            // them.
            for (const auto& material : renderer->SharedMaterials) {
                UseBuiltInShader(material);
            }
        }
    }
}

}  // namespace QuorCommon
