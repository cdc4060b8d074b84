#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Host/Engine/SceneObject.h"
#include "Host/System/Json.h"

namespace Host {

/// The current engine's table of what a bundle can carry, by the types' own names.
///
/// `TextAsset`, `BundleManifest` and `SceneObject` are in it from the start. Entering a type again does no harm.
class AssetTypes {
public:
    /// Enters an asset type that names its stored fields with `QUOR_RECORD`.
    template <std::derived_from<Object> T>
    static void AddRecord() {
        Add(typeid(T), &ReadRecord<T>);
    }

    /// Enters a component type for templates. Its stored fields, if it has any, are those of its `QUOR_RECORD`.
    template <std::derived_from<Component> T>
    static void AddComponent() {
        Add(typeid(T), [](std::string_view content, SceneObject& owner) {
            owner.AddComponent<T>([&](T& component) {
                if constexpr (boost::describe::has_describe_members<T>::value) {
                    Json::ReadInto(content, component);
                }
            });
        });
    }

    /// Makes an asset from its stored form. A type that is not in the table, or content that does not fit it, raises
    /// a `FormatError` and leaves nothing behind.
    static Ref<Object> Read(std::string_view type, std::string_view content, std::string name);

private:
    struct Table;

    using AssetReader = Ref<Object> (*)(std::string_view content, std::string name);
    using ComponentReader = void (*)(std::string_view content, SceneObject& owner);

    template <class T>
    static Ref<Object> ReadRecord(std::string_view content, std::string name) {
        return Fill(CreateAsset<T>(std::move(name)), [&](T& asset) { Json::ReadInto(content, asset); });
    }

    template <class T, class Action>
    static Ref<Object> Fill(const Ref<T>& asset, Action fill) {
        try {
            fill(*asset);
            return asset;
        } catch (...) {
            DestroyImmediate(asset);
            throw;
        }
    }

    static void Add(const std::type_info& type, AssetReader reader);
    static void Add(const std::type_info& type, ComponentReader reader);
};

}  // namespace Host
