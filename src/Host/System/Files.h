#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Host/System/Bytes.h"

/// Whole-file reading and writing. Every failure raises an `IoError` that names the file and the cause.
namespace Host::Files {

/// Whether there is a file, not a folder, at the path.
bool Exists(const std::filesystem::path& path);

/// Hands the file to `consume` piece by piece, in constant memory.
void ReadInBlocks(const std::filesystem::path& path, const std::function<void(ByteView)>& consume);

Bytes ReadBytes(const std::filesystem::path& path);

/// The file decoded as UTF-8.
std::string ReadText(const std::filesystem::path& path);

/// Creates or overwrites a file in place.
void Write(const std::filesystem::path& path, ByteView content);

/// Creates or replaces a file so that, whenever the process or the device stops, it is wholly old or wholly new.
void WriteAtomically(const std::filesystem::path& path, ByteView content);

/// Makes the folder and those above it where they are missing.
void CreateFolder(const std::filesystem::path& path);

}  // namespace Host::Files
