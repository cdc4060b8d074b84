#include "QuorVersionFlow/PatchFolder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "Host/Engine/Engine.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/FilePathUtils.h"
#include "QuorVersionFlow/VersionFlow.h"

namespace QuorCommon {
namespace {

namespace fs = std::filesystem;

std::string PathOf(std::string_view name) {
    return Host::Format("{0}/{1}", VersionFlow::PatchBundleLocalFolder(), name);
}

/// The files below a folder that count as content.
std::vector<std::string> ContentFiles(const std::string& folder) {
    auto paths = FilePathUtils::SearchFiles(folder, "*");
    std::erase_if(paths, [](const std::string& path) { return path.ends_with(".meta"); });
    return paths;
}

/// The files' hashes, in order. Every launch waits for this and one core is slower at it than the storage, so a few
/// threads share the files. All have ended when it returns.
std::vector<std::string> ComputeHashes(const std::vector<std::string>& paths) {
    constexpr std::size_t MaxThreads = 4;
    std::vector<std::string> hashes(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            hashes[i] = CommonUtils::ComputeHash(paths[i]);
        }
    };
    std::vector<std::future<void>> others;
    for (std::size_t count = 1; count < std::min(paths.size(), MaxThreads); ++count) {
        others.push_back(std::async(work));
    }
    work();
    for (auto& other : others) {
        other.get();
    }
    return hashes;
}

std::string StagingFolder() {
    return VersionFlow::PatchBundleLocalFolder() + ".staging";
}

/// The staging folder, for as long as files are made in it.
class Staging {
public:
    Staging() { Host::Files::CreateFolder(_folder); }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    ~Staging() {
        std::error_code ignored;  // The next run tries again.
        fs::remove_all(_folder, ignored);
    }

    fs::path Slot(std::size_t index) const { return _folder / std::to_string(index); }

private:
    fs::path _folder = StagingFolder();
};

}  // namespace

std::string VersionFlow::PatchBundleLocalFolder() {
    return Host::Engine::Current().Options().PersistentDataPath + "/AssetBundle";
}

std::string VersionFlow::LocalPatchPath() {
    return PathOf(PatchJsonFileName);
}

BundlePatch VersionFlow::ReadLocalPatchList() {
    return Host::Json::Read<BundlePatch>(Host::Files::ReadText(LocalPatchPath()));
}

void VersionFlow::UninstallPatch() {
    Host::Files::RemoveFolder(PatchBundleLocalFolder());
}

std::vector<BundleFileItem> VersionFlow::LoadBundleListItem(const std::string& folder,
                                                            const ListingProgress& onProgress) {
    const auto paths = ContentFiles(folder);
    std::vector<BundleFileItem> items;
    for (const std::string& path : paths) {
        const std::string name = fs::path(path).filename();
        if (onProgress) {
            onProgress(name, paths.size() > 1 ? CommonUtils::PercentByIndex(paths, static_cast<int>(items.size())) : 1);
        }
        items.push_back({.FileName = name,
                         .Hash = CommonUtils::ComputeHash(path),
                         .SizeInByte = Host::Files::Size(path),
                         .IsBundle = !name.ends_with(".manifest")});
    }
    return items;
}

std::vector<BundleFileItem> VersionFlow::CalculateMismatchedBundle(const std::vector<BundleFileItem>& targetPatch) {
    return Detail::PatchFolder::MakePlan(targetPatch).Missing;
}

namespace Detail::PatchFolder {

Plan MakePlan(const std::vector<BundleFileItem>& items) {
    const fs::path folder = fs::absolute(VersionFlow::PatchBundleLocalFolder());
    std::unordered_map<Text, std::string> pathOfHash;
    std::set<std::pair<Text, Text>> inPlace;  // Names with their hashes.
    const auto paths = ContentFiles(folder);
    const auto hashes = ComputeHashes(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        pathOfHash.emplace(hashes[i], paths[i]);
        inPlace.emplace(fs::path(paths[i]).lexically_relative(folder).string(), hashes[i]);
    }

    Plan plan;
    std::unordered_set<BundleFileItem, BundleFileItemComparer, BundleFileItemComparer> missing;
    for (const BundleFileItem& item : items) {
        const auto held = pathOfHash.find(item.Hash);
        if (held == pathOfHash.end()) {
            if (missing.insert(item).second) {
                plan.Missing.push_back(item);
            }
        } else if (item.FileName && inPlace.emplace(item.FileName, item.Hash).second) {
            plan.Copies.push_back({held->second, *item.FileName});
        }
    }
    return plan;
}

bool Holds(const std::vector<BundleFileItem>& items) {
    std::vector<std::string> paths;
    for (const BundleFileItem& item : items) {
        paths.push_back(PathOf(item.FileName.value()));
    }
    // The hash of a missing file is "", which a list must not be able to match.
    return std::ranges::equal(ComputeHashes(paths), items, [](const std::string& hash, const BundleFileItem& item) {
        return !hash.empty() && hash == item.Hash;
    });
}

void Prepare() {
    Host::Files::CreateFolder(VersionFlow::PatchBundleLocalFolder());
    Host::Files::RemoveFolder(StagingFolder());
}

void CarryOut(const std::vector<Plan::Copy>& copies) {
    // All are staged before the first is put in place, which may replace the source of another.
    const Staging staging;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Host::Files::Copy(copies[i].FromPath, staging.Slot(i));
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Host::Files::Move(staging.Slot(i), PathOf(copies[i].ToName));
    }
}

void Write(std::string_view name, Host::ByteView content) {
    const Staging staging;
    Host::Files::Write(staging.Slot(0), content);
    Host::Files::Move(staging.Slot(0), PathOf(name));
}

}  // namespace Detail::PatchFolder
}  // namespace QuorCommon
