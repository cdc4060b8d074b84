#pragma once

#include <string>
#include <vector>

#include "Host/System/Format.h"
#include "Host/System/Json.h"

namespace Host {

/// An asset or a component as a bundle keeps it: the name of its type and what its reader in `AssetTypes` takes.
struct StoredValue {
    /// A type with a `QUOR_RECORD`, as the JSON of those fields.
    template <class T>
    static StoredValue Of(const T& record) {
        return {TypeName(typeid(T)), Json::Write(record)};
    }

    std::string Type;
    std::string Content;
    QUOR_RECORD(StoredValue, (), Type, Content)
};

/// A scene object as a bundle keeps it. It is loaded as a template.
struct StoredObject {
    std::string Name;  ///< A root without one is named after its asset's file.
    bool IsActive = true;
    std::vector<float> LocalPosition{0, 0, 0};
    std::vector<float> LocalScale{1, 1, 1};
    std::vector<StoredValue> Components;
    std::vector<StoredObject> Children;
    QUOR_RECORD(StoredObject, (), Name, IsActive, LocalPosition, LocalScale, Components, Children)
};

}  // namespace Host
