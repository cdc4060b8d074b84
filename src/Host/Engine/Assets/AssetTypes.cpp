/*
 * Turns stored text into live assets by looking up a reader under the type's name. Asset readers
 * return a new object, while component readers add to a scene object that `Build` is filling. Both
 * tables belong to the current engine, so component types must be entered before a template that
 * uses them is read.
 */
#include "Host/Engine/Assets/AssetTypes.h"

#include <map>

#include "Host/Engine/Assets/BundleManifest.h"
#include "Host/Engine/Assets/StoredObject.h"
#include "Host/Engine/Assets/TextAsset.h"
#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

// `std::less<>` lets a `string_view` be looked up without building a string.
template <class Reader>
using Readers = std::map<std::string, Reader, std::less<>>;

template <class Reader>
Reader Find(const Readers<Reader>& readers, std::string_view type) {
    const auto found = readers.find(type);
    if (found == readers.end()) {
        throw FormatError(Format("The stored type {0} is not among the asset types", type));
    }
    return found->second;
}

Vector3 ToVector(const std::vector<float>& numbers) {
    if (numbers.size() != 3) {
        throw FormatError("A stored vector must have three numbers");
    }
    return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace

// Starts with three asset readers and no component readers.
struct AssetTypes::Table {
    Readers<AssetReader> Assets{{TypeName(typeid(TextAsset)), &ReadText},
                                {TypeName(typeid(BundleManifest)), &ReadRecord<BundleManifest>},
                                {TypeName(typeid(SceneObject)), &ReadTemplate}};
    Readers<ComponentReader> Components;

    static Ref<Object> ReadText(std::string_view content, std::string name) {
        return CreateAsset<TextAsset>(std::move(name), std::string(content));
    }

    static Ref<Object> ReadTemplate(std::string_view content, std::string name) {
        // The JSON is parsed before the template exists. A later failure, such as an unknown
        // component or a vector of two numbers, happens inside `Fill`, which destroys the root and
        // passes the error on.
        const auto stored = Json::Read<StoredObject>(content);
        if (!stored.Name.empty()) {
            name = stored.Name;
        }
        return Fill(SceneObject::CreateTemplate(std::move(name)), [&](SceneObject& root) { Build(stored, root); });
    }

    // Works depth first: an object's own state and components come before its children, so a
    // component's reader runs while the stored children don't exist yet.
    static void Build(const StoredObject& stored, SceneObject& object) {
        object.SetActive(stored.IsActive);
        object.LocalPosition = ToVector(stored.LocalPosition);
        object.LocalScale = ToVector(stored.LocalScale);
        for (const StoredValue& component : stored.Components) {
            Find(EngineState<Table>().Components, component.Type)(component.Content, object);
        }
        for (const StoredObject& child : stored.Children) {
            // Only the root falls back to the file's name; a child's name is passed on as stored,
            // even when empty.
            Build(child, *SceneObject::Create(child.Name, &object));
        }
    }
};

Ref<Object> AssetTypes::Read(std::string_view type, std::string_view content, std::string name) {
    return Find(EngineState<Table>().Assets, type)(content, std::move(name));
}

void AssetTypes::Add(const std::type_info& type, AssetReader reader) {
    // Entering a type again replaces its reader.
    EngineState<Table>().Assets.insert_or_assign(TypeName(type), reader);
}

void AssetTypes::Add(const std::type_info& type, ComponentReader reader) {
    EngineState<Table>().Components.insert_or_assign(TypeName(type), reader);
}

}  // namespace Host
