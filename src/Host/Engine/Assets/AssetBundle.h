#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Host/Engine/Assets/BundleFile.h"
#include "Host/Engine/Object.h"
#include "Host/Engine/Task.h"
#include "Host/System/Bytes.h"

namespace Host {

/// A file of packed assets, held in memory until it is unloaded. `BundleWriter` makes such files.
class AssetBundle final : public Object {
public:
    /// None when the file is missing, unreadable or damaged.
    static Ref<AssetBundle> Open(const std::string& path);

    /// The same over two frames: the file is read in the first and checked in the second.
    static Task<Ref<AssetBundle>> OpenAsync(std::string path);

    /// The asset at that path, named after its file, or none. Asking again gives the same object for as long as that
    /// lives. An asset that `AssetTypes` cannot read raises a `FormatError`.
    Ref<Object> Load(std::string_view assetPath);

    /// The same, answered in the next frame. It fails when the bundle is unloaded meanwhile.
    Task<Ref<Object>> LoadAsync(std::string assetPath);

    /// Destroys the bundle at once. The assets that were loaded from it go with it or stay.
    void Unload(bool destroyLoadedAssets);

private:
    struct Asset {
        BundleFile::Entry Stored;
        Ref<Object> Loaded;
    };

    static Ref<AssetBundle> Unpack(const std::string& path, Bytes file);

    Bytes _file;
    std::unordered_map<std::string_view, Asset> _assets;
};

}  // namespace Host
