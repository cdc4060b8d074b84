/*
 * Keeps the patch folder on the disk: it lists and hashes the files, works out what a patch list
 * still needs, and puts new content in place. MakePlan compares by content, so a file that merely
 * changed its name is copied locally and not downloaded. CarryOut and Write both build their files
 * in one staging folder, which is removed when each ends, so the two must not overlap.
 */
#include "QuorVersionFlow/PatchFolder.h"

#include <filesystem>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "Host/Engine/Engine.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/FilePathUtils.h"
#include "QuorVersionFlow/FileHashes.h"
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

std::string StagingFolder() {
    // The folder lies beside the patch folder, not in it, so ContentFiles never lists half-made
    // files as content.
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
        // The overload with an error code is used because an exception that leaves a destructor
        // would end the process.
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
    return BundlePatch::Read(Host::Files::ReadText(LocalPatchPath()));
}

void VersionFlow::UninstallPatch() {
    Host::Files::RemoveFolder(PatchBundleLocalFolder());
}

std::vector<BundleFileItem> VersionFlow::LoadBundleListItem(const std::string& folder, ListingProgress onProgress) {
    const auto paths = ContentFiles(folder);
    // Hashing of all files starts here in the background. Take(i) below then waits for each in
    // turn, so the items keep the order of the paths.
    Detail::FileHashes hashes(paths);
    std::vector<BundleFileItem> items;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string name = fs::path(paths[i]).filename();
        // A single file reports 1 directly, without the calculation by index.
        onProgress.CallIfSet(name, paths.size() > 1 ? CommonUtils::PercentByIndex(paths, static_cast<int>(i)) : 1);
        items.push_back({.FileName = name,
                         .Hash = hashes.Take(i),
                         .SizeInByte = Host::Files::Size(paths[i]),
                         .IsBundle = !name.ends_with(".manifest")});
    }
    return items;
}

std::vector<BundleFileItem> VersionFlow::CalculateMismatchedBundle(const std::vector<BundleFileItem>& targetPatch) {
    return Detail::PatchFolder::MakePlan(targetPatch).Missing;
}

namespace Detail::PatchFolder {

Plan MakePlan(const std::vector<BundleFileItem>& items) {
    // lexically_relative works on the text of the paths alone and gives an empty result when one
    // is absolute and the other is not, so the folder is made absolute before it is searched.
    const fs::path folder = fs::absolute(VersionFlow::PatchBundleLocalFolder());
    std::unordered_map<Text, std::string> pathOfHash;
    std::set<std::pair<Text, Text>> inPlace;  // Names with their hashes.
    const auto paths = ContentFiles(folder);
    FileHashes hashes(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string hash = hashes.Take(i);
        // When several files have the same content, emplace keeps the first path, and one source
        // is enough for the copies.
        pathOfHash.emplace(hash, paths[i]);
        // The name is relative to the patch folder, so a file in a subfolder does not count as a
        // listed plain name, though it can still be the source of a copy.
        inPlace.emplace(fs::path(paths[i]).lexically_relative(folder).string(), hash);
    }

    // Suppose the folder holds a with hash H1, and the list has a and b with H1, and c and d with
    // H2. Then a needs nothing, b is copied from a, c goes into Missing, and d is left out because
    // its content is already there.
    Plan plan;
    std::unordered_set<BundleFileItem, BundleFileItemComparer, BundleFileItemComparer> missing;
    for (const BundleFileItem& item : items) {
        const auto held = pathOfHash.find(item.Hash);
        if (held == pathOfHash.end()) {
            if (missing.insert(item).second) {
                plan.Missing.push_back(item);
            }
        } else if (item.FileName && inPlace.emplace(item.FileName, item.Hash).second) {
            // The insertion into inPlace above is both test and record: it fails for a name that
            // already has this content, and an entry listed twice yields one copy.
            plan.Copies.push_back({held->second, *item.FileName});
        }
    }
    return plan;
}

bool Holds(const std::vector<BundleFileItem>& items) {
    std::vector<std::string> paths;
    for (const BundleFileItem& item : items) {
        // A null name raises here, so the list must have passed RequireSafeNames.
        paths.push_back(PathOf(item.FileName.value()));
    }
    FileHashes hashes(paths);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The hash of a missing file is "", which a list must not be able to match.
        if (const std::string hash = hashes.Take(i); hash.empty() || hash != items[i].Hash) {
            // Returning early is cheap, since the destructor of hashes drops the files that no
            // worker has begun.
            return false;
        }
    }
    return true;
}

void Prepare() {
    Host::Files::CreateFolder(VersionFlow::PatchBundleLocalFolder());
    Host::Files::RemoveFolder(StagingFolder());
}

void CarryOut(const std::vector<Plan::Copy>& copies) {
    // All are staged before the first is put in place, which may replace the source of another.
    const Staging staging;
    // If a and b are to swap contents, moving b's content onto a at once would destroy what b
    // needs. With both staged first, the order of the moves does not matter.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Host::Files::Copy(copies[i].FromPath, staging.Slot(i));
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Host::Files::Move(staging.Slot(i), PathOf(copies[i].ToName));
    }
}

void Write(std::string_view name, Host::ByteView content) {
    const Staging staging;
    // The content is written out in full under a staging name, so a failed write leaves the old
    // file under its own name.
    Host::Files::Write(staging.Slot(0), content);
    Host::Files::Move(staging.Slot(0), PathOf(name));
}

}  // namespace Detail::PatchFolder
}  // namespace QuorCommon
