/*
 * Opens a bundle file as an index of stored entries and builds each asset only when it is asked
 * for. Both ways of opening end in `Unpack`, which checks the bytes, and `LoadAsync` ends in
 * `Load`.
 */
#include "Host/Engine/Assets/AssetBundle.h"

#include <filesystem>
#include <utility>

#include "Host/Engine/Assets/AssetTypes.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"

namespace Host {
namespace {

/// No bytes, which are no bundle, for a file that cannot be read.
Bytes ReadOrNothing(const std::string& path) {
    try {
        return Files::ReadBytes(path);
    } catch (const IoError&) {
        return {};
    }
}

std::string StemOf(std::string_view path) {
    // "ui/icons.bundle" gives "icons".
    return std::filesystem::path(path).stem();
}

}  // namespace

Ref<AssetBundle> AssetBundle::Open(const std::string& path) {
    return Unpack(path, ReadOrNothing(path));
}

Task<Ref<AssetBundle>> AssetBundle::OpenAsync(std::string path) {
    co_await NextFrame();
    Bytes file = ReadOrNothing(path);
    co_await NextFrame();
    co_return Unpack(path, std::move(file));
}

Ref<AssetBundle> AssetBundle::Unpack(const std::string& path, Bytes file) {
    // Parsing comes before the bundle object is created, so a damaged or unreadable file leaves no
    // object to clean up.
    const auto entries = BundleFile::Parse(AsChars(file));
    if (!entries) {
        return {};
    }
    const auto bundle = CreateAsset<AssetBundle>(StemOf(path));
    bundle->_file = std::move(file);  // The entries go on pointing into the same memory.
    for (const auto& entry : *entries) {
        // The keys are views into `_file` too, so those bytes must not change while the index is
        // in use. Of two entries with one path, the first stays.
        bundle->_assets.emplace(entry.Path, Asset{entry});
    }
    return bundle;
}

Ref<Object> AssetBundle::Load(std::string_view assetPath) {
    const auto found = _assets.find(assetPath);
    if (found == _assets.end()) {
        return {};
    }
    auto& [stored, loaded] = found->second;
    // If reading throws, `loaded` stays empty and the next call tries again. An asset destroyed
    // since its last load is read afresh.
    if (!loaded) {
        loaded = AssetTypes::Read(stored.Type, stored.Content, StemOf(assetPath));
    }
    return loaded;
}

Task<Ref<Object>> AssetBundle::LoadAsync(std::string assetPath) {
    // This reference shows after the wait whether the bundle was unloaded; test it before touching
    // any member.
    const Ref<AssetBundle> self = this;
    co_await NextFrame();
    if (!self) {
        throw InvalidOperationError("The bundle was unloaded while " + assetPath + " was loading");
    }
    co_return Load(assetPath);
}

void AssetBundle::Unload(bool destroyLoadedAssets) {
    DestroyImmediate(this);
    if (destroyLoadedAssets) {
        for (const auto& [path, asset] : _assets) {
            DestroyImmediate(asset.Loaded);
        }
    }
}

}  // namespace Host
