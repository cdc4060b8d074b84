/*
 * Cuts and joins path texts and searches folders by file name pattern. Most of the work is on the
 * text alone; the working directory and the file listing are what come from the system. The parent
 * folder methods share `FoldersOf`, which turns backslashes into slashes before it splits, so both
 * kinds of separator are understood. Where a path does not fit, some methods throw an
 * `ArgumentError` and others return an absent `Text`.
 */
#include "QuorCommon/Utils/FilePathUtils.h"

#include <algorithm>
#include <filesystem>

#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"

namespace QuorCommon {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

std::string WithSlashes(std::string_view path) {
    return Host::ReplaceAll(path, "\\", "/");
}

std::string WorkingDirectory() {
    return std::filesystem::current_path();
}

/// All parts of a path but the last.
std::vector<std::string> FoldersOf(std::string_view path) {
    auto parts = Host::Split(WithSlashes(path), '/');
    // The last part goes even when it is a file name alone, so "a.txt" leaves no folders.
    parts.pop_back();
    return parts;
}

std::string_view WithoutFirstCharacter(std::string_view text) {
    // Removes a whole character, which in UTF-8 may be several bytes.
    return text.substr(Host::Characters(text, 0, 1).size());
}

/// "*" stands for any run of characters and "?" for any one.
bool Matches(std::string_view name, std::string_view pattern) {
    // The name and the pattern after the last "*": a mismatch gives that star one more character.
    std::optional<std::pair<std::string_view, std::string_view>> afterStar;
    // Only the latest star has to be remembered, since an earlier one gains nothing by taking
    // more. With "*.txt" and "a.txt.txt", the pattern runs out after the first ".txt"; the star
    // then takes more characters until the last ".txt" fits. Letters are compared exactly, so case
    // matters.
    while (!name.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = {name, pattern};
        } else if (pattern.starts_with('?') || pattern.starts_with(name.front())) {
            name = pattern.starts_with('?') ? WithoutFirstCharacter(name) : name.substr(1);
            pattern.remove_prefix(1);
        } else if (afterStar) {
            afterStar->first = WithoutFirstCharacter(afterStar->first);
            std::tie(name, pattern) = *afterStar;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern must be able to stand for nothing:
    // "a**" matches "a", but "a?" does not.
    return pattern.find_first_not_of('*') == NotFound;
}

}  // namespace

std::string FilePathUtils::ToEngineResPath(std::string_view path) {
    constexpr std::string_view Folder = "Resources";
    const std::size_t start = path.find(Folder);
    // The folder's name at the very end is refused too, since nothing would follow it.
    if (start == NotFound || start + Folder.size() == path.size()) {
        throw Host::ArgumentError(Host::Format("{0} is not inside a {1} folder", path, Folder));
    }
    // Drops the separator after the folder, then cuts at the first dot:
    // "Assets/Resources/UI/icon.png" gives "UI/icon".
    const std::string_view inside = WithoutFirstCharacter(path.substr(start + Folder.size()));
    return WithSlashes(inside.substr(0, inside.find('.')));
}

Text FilePathUtils::ToEngineAssetsPath(const Text& path) {
    // An absent path is treated like one without "Assets", and both give an absent result.
    const std::size_t start = path ? path->find("Assets") : NotFound;
    return start != NotFound ? WithSlashes(path->substr(start)) : Text();
}

std::string FilePathUtils::ToEngineProjRelativePath(std::string_view filePath) {
    return GetRelativePath(filePath, WorkingDirectory());
}

std::string FilePathUtils::GetRelativePath(std::string_view filePath, std::string folder, std::string_view separator) {
    if (filePath.find(folder) == NotFound) {
        throw Host::ArgumentError(Host::Format("{0} not contain {1}", filePath, folder));
    }
    // The separator is counted with the folder so that the result does not begin with it:
    // "/a/b/c.txt" and "/a/b" with "/" give "c.txt".
    if (!folder.ends_with(separator)) {
        folder += separator;
    }
    return std::string(Host::Characters(filePath, Host::CharacterCount(folder)));
}

Text FilePathUtils::ToAbsolutePath(const Text& path) {
    // Only the working directory has its separators changed; `path` is appended as it stands.
    return path && !path->empty() ? WithSlashes(WorkingDirectory()) + '/' + *path : Text();
}

Text FilePathUtils::GetParentFolderName(std::string_view path) {
    const auto folders = FoldersOf(path);
    return folders.empty() ? Text() : folders.back();
}

Text FilePathUtils::GetParentFolderPath(std::string_view path, std::string_view separator) {
    const auto folders = FoldersOf(path);
    return folders.empty() ? Text() : Host::Join(folders, separator);
}

std::vector<std::string> FilePathUtils::GetAllParentFolderPath(std::string_view path, std::string_view separator) {
    std::vector<std::string> parents;
    // Runs from the deepest folder upwards: "a/b/c.txt" gives "a/b" and then "a".
    for (auto folders = FoldersOf(path); !folders.empty(); folders.pop_back()) {
        // A path that begins with a separator has an empty first part, which would otherwise end
        // the list with an empty text.
        if (std::string parent = Host::Join(folders, separator); !parent.empty()) {
            parents.push_back(std::move(parent));
        }
    }
    return parents;
}

std::vector<std::string> FilePathUtils::SearchFiles(const std::string& path, std::string_view searchPattern,
                                                    SearchOption searchOption) {
    // Alternatives are separated by a bar, as in "*.png|*.jpg".
    const auto patterns = Host::Split(searchPattern, '|');
    std::vector<std::string> found;
    for (const auto& file : Host::Files::List(path, searchOption == SearchOption::AllDirectories)) {
        for (const std::string& pattern : patterns) {
            // The pattern is held against the file's name, not the folders before it.
            if (Matches(file.filename().string(), pattern)) {
                found.push_back(file);
            }
        }
    }
    // Sorting makes the result independent of the order in which the files were listed.
    std::ranges::sort(found, Host::TextLess);
    return found;
}

std::string FilePathUtils::GetLowerExtationPath(std::string_view filePath) {
    // Without a dot `rfind` gives `npos`, and `substr` would throw on it. The minimum turns it
    // into the text's end, so the extension is empty.
    const std::size_t lastDot = std::min(filePath.rfind('.'), filePath.size());
    return std::string(filePath.substr(0, filePath.find('.'))) + Host::ToLower(filePath.substr(lastDot));
}

}  // namespace QuorCommon
