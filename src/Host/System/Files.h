#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Host/System/Bytes.h"
#include "Host/System/Errors.h"

/// Whole-file reading and writing. Every failure raises an `IoError` that names the file and the cause.
namespace Host::Files {

/// Whether there is a file, not a folder, at the path. When that cannot be found out just now, it raises.
bool Exists(const std::filesystem::path& path);

/// The length of a file in bytes.
std::int64_t Size(const std::filesystem::path& path);

/// The absolute paths of the files in a folder, in no particular order. A link that leads nowhere is left out.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, bool withSubfolders);

/// Hands the file to `consume` piece by piece, in constant memory.
void ReadInBlocks(const std::filesystem::path& path, const std::function<void(ByteView)>& consume);

Bytes ReadBytes(const std::filesystem::path& path);

/// The file decoded as UTF-8.
std::string ReadText(const std::filesystem::path& path);

/// Creates or overwrites a file in place.
void Write(const std::filesystem::path& path, ByteView content);

/// Who may read a file that is written.
enum class Access { Usual, OwnerOnly };

/// Creates or replaces a file so that, whenever the process or the device stops, it is wholly old or wholly new. When
/// this raises, the file is as it was; once it has returned, it is new.
///
/// It gives nothing when the new file is sure to outlast a loss of power. Otherwise it gives the failure that leaves
/// that unsure: until a sync of the folder succeeds, a loss of power may bring the old file back.
[[nodiscard]] std::optional<IoError> WriteAtomically(const std::filesystem::path& path, ByteView content,
                                                     Access access = Access::Usual);

/// Makes the name of a new file or folder last through a loss of power.
void FlushName(const std::filesystem::path& path);

/// Creates or overwrites the file `to`.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);

/// Renames a file within its file system, replacing `to` in one step.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes the folder and those above it where they are missing.
void CreateFolder(const std::filesystem::path& path);

/// Deletes the folder with everything below it. A missing one is no failure.
void RemoveFolder(const std::filesystem::path& path);

/// Deletes a file. A missing one is no failure.
void Remove(const std::filesystem::path& path);

}  // namespace Host::Files
