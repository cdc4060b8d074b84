#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Host/Engine/Assets/StoredObject.h"

namespace Host {

/// Packs assets into a bundle file, for whoever stands in for the build. It needs no engine.
class BundleWriter {
public:
    BundleWriter& AddText(std::string_view assetPath, std::string_view content);
    BundleWriter& AddTemplate(std::string_view assetPath, const StoredObject& root);

    /// See `AssetTypes::AddRecord`.
    template <class T>
    BundleWriter& AddRecord(std::string_view assetPath, const T& record) {
        return Add(assetPath, StoredValue::Of(record));
    }

    /// The bytes of the file.
    std::string Pack() const;

    /// Creates or overwrites the file, and makes its folder when that is missing.
    void Write(const std::filesystem::path& file) const;

private:
    BundleWriter& Add(std::string_view assetPath, const StoredValue& asset);

    std::string _body;
};

}  // namespace Host
