#include "Host/Mobile/ProtectedStorage.h"

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Cipher.h"
#include "Host/System/Digest.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t KeySize = 32;

fs::path Folder() {
    return fs::path(Engine::Current().Options().PersistentDataPath) / "ProtectedStorage";
}

/// Named by a digest, so that any name is a safe file name.
fs::path EntryPath(const std::string& name) {
    return Folder() / Digest::Sha256(AsBytes(name));
}

/// Made when it is missing or damaged. The entries of a lost key read as damaged.
Bytes InstallationKey() {
    const fs::path path = Folder() / "key";
    Bytes key = Files::Exists(path) ? Files::ReadBytes(path) : Bytes();
    if (key.size() != KeySize) {
        key = Cipher::RandomBytes(KeySize);
        Files::CreateFolder(Folder());
        Files::FlushName(Folder());
        Files::WriteAtomically(path, key, Files::Access::OwnerOnly);
    }
    return key;
}

}  // namespace

std::string ProtectedStorage::Get(const std::string& name) {
    const fs::path path = EntryPath(name);
    if (!Files::Exists(path)) {
        return "";
    }
    try {
        return std::string(AsChars(Cipher::Open(Files::ReadBytes(path), InstallationKey())));
    } catch (const FormatError&) {
        Log::Warning(Format("The protected entry {0} is damaged and reads as empty", name));
        return "";
    }
}

void ProtectedStorage::Set(const std::string& name, const std::string& value) {
    const Bytes sealed = Cipher::Seal(AsBytes(value), InstallationKey());
    Files::WriteAtomically(EntryPath(name), sealed, Files::Access::OwnerOnly);
}

}  // namespace Host
