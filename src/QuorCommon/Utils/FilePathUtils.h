#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Paths in the forms that the engine's loaders and the tool chain want. Both "/" and "\" separate the parts of an
/// input. Any thread may use them.
class FilePathUtils {
public:
    /// The name of a built-in resource: "x/Resources/ui/icon.png" gives "ui/icon". A path without such a folder raises
    /// an `ArgumentError`.
    static std::string ToEngineResPath(std::string_view path);

    /// The path from its first "Assets" on, or none.
    static Text ToEngineAssetsPath(const Text& path);

    /// The path relative to the working directory.
    static std::string ToEngineProjRelativePath(std::string_view filePath);

    /// Cuts the length of the folder and its separator off the front. A path that does not contain the folder raises
    /// an `ArgumentError`.
    static std::string GetRelativePath(std::string_view filePath, std::string folder, std::string_view separator = "/");

    /// The path below the working directory. None for an absent or empty one.
    static Text ToAbsolutePath(const Text& path);

    // These two give none for a path of one part.
    static Text GetParentFolderName(std::string_view path);
    static Text GetParentFolderPath(std::string_view path, std::string_view separator = "/");

    /// From the nearest to the farthest.
    static std::vector<std::string> GetAllParentFolderPath(std::string_view path, std::string_view separator = "/");

    /// The full paths, sorted, of the files whose names match patterns such as "*.json|a?.txt": once for each pattern
    /// that they match. A missing folder raises an `IoError`.
    static std::vector<std::string> SearchFiles(const std::string& path, std::string_view searchPattern,
                                                SearchOption searchOption = SearchOption::AllDirectories);

    /// The text before the first "." and the last extension in lower case: "a.b.PNG" gives "a.png".
    static std::string GetLowerExtationPath(std::string_view filePath);
};

}  // namespace QuorCommon
