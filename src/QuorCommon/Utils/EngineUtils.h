#pragma once

#include <string>
#include <vector>

#include "Host/Engine/SceneObject.h"
#include "Host/System/Callback.h"
#include "QuorCommon/HostTypes.h"

namespace Host {

class Camera;
class Image;
class Sprite;

}  // namespace Host

namespace QuorCommon {

/// Helpers for scene objects, cameras, images and materials.
class EngineUtils {
public:
    /// The persistent parking node "[TempNode]", far out of sight.
    static Ref<SceneObject> TempNode();

    static bool IsDestroyed(const Ref<Host::Component>& component) { return !component || !component->Owner(); }

    /// Copies the template under `parent`. `callback` gets the copy while it is active on the parking node, so its
    /// components have woken even when the template or the parent is inactive.
    static Ref<SceneObject> InstantiateEnsureInit(const Ref<SceneObject>& templateObject, Ref<SceneObject> parent,
                                                  Host::Callback<void(const Ref<SceneObject>&)> callback = {});

    /// The object leaves its parent at once, and is destroyed at the end of the frame.
    static void DetachAndDestroy(Ref<SceneObject> obj);

    static void SetActiveEx(const Ref<SceneObject>& obj, bool value);

    /// Activates the object at `index`, which it returns, and deactivates the others. Absent ones are skipped.
    static Ref<SceneObject> ShowIndex(std::vector<Ref<SceneObject>> list, int index);

    /// Destroys the node's children.
    static void DestroyAll(const Ref<SceneObject>& node, bool immediate = false);

    static void SetLayerRecursively(const Ref<SceneObject>& node, int layer);

    /// A name that no layer has raises an `ArgumentError`.
    static void SetLayerRecursively(const Ref<SceneObject>& node, const std::string& layer);

    /// Puts the node at its parent's origin, unturned.
    static void Reset(const Ref<SceneObject>& node, float scale = 1);

    /// Only the low five bits of `layer` count.
    static void EnableCameraCullMask(const Ref<Host::Camera>& camera, int layer);
    static void DisableCameraCullMask(const Ref<Host::Camera>& camera, int layer);

    /// The image turns white with a sprite, and black without one.
    static void SetSpriteAndColor(const Ref<Host::Image>& image, const Ref<Host::Sprite>& sprite);

    /// Pixels as fractions of the screen, with z = 0.
    static Host::Vector3 ToScreenRatio(Host::Vector3 v);

    /// The seconds of one frame at the target frame rate.
    static float FrameDeltaTime();

    /// Swaps the shaders of a material, or of the renderers in and under a scene object, for the built-in ones of the
    /// same names.
    static void ResetShader(const Ref<Host::Object>& obj);
};

}  // namespace QuorCommon
