#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Host/Engine/Object.h"
#include "Host/System/Record.h"
#include "QuorCommon/Utils/FilePathUtils.h"

namespace QuorCommon {

/// One entry of a container's catalogue.
struct AssetItem {
    std::string ItemName;         ///< What the game asks for. Unique within a container.
    std::string AssetPath;        ///< In the game's project.
    std::string AssetBundleName;  ///< Empty for an asset outside the bundles.

    // The catalogue carries these two; the containers do not read them.
    std::string SpriteAtlasName;
    std::string AssetTypeName;

    QUOR_RECORD(AssetItem, (), ItemName, AssetPath, AssetBundleName, SpriteAtlasName, AssetTypeName)

    Text ItemFilePath() const { return FilePathUtils::ToAbsolutePath(AssetPath); }
    const std::string& ToString() const { return AssetPath; }
};

/// The catalogue of one container, as an asset. `AssetContainer` says where it is stored.
class AssetItemConfig final : public Host::Object {
public:
    AssetItemConfig() = default;
    explicit AssetItemConfig(std::vector<AssetItem> items) : Items(std::move(items)) {}

    std::vector<AssetItem> Items;
    QUOR_RECORD(AssetItemConfig, (), Items)
};

}  // namespace QuorCommon
