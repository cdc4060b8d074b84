#include "Host/Mobile/ProtectedStorage.h"

#include <algorithm>
#include <charconv>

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

/// Entries that are stored together are first written here, all at once: from then on they hold their new values,
/// which this file gives until each entry's own file holds its value too.
fs::path JournalPath() {
    return Folder() / "together";
}

using Journal = ProtectedStorage::Entries;

/// Each text as its length in bytes, a colon and its bytes, so that a value may hold any byte.
std::string WriteJournal(const Journal& journal) {
    std::string out;
    for (const auto& [name, value] : journal) {
        for (const std::string& text : {name, value}) {
            out += std::to_string(text.size()) + ':' + text;
        }
    }
    return out;
}

Journal ParseJournal(std::string_view text) {
    const auto next = [&text] {
        std::size_t size = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), size);
        const std::size_t begin = end - text.data() + 1;
        if (failure != std::errc() || begin > text.size() || *end != ':' || text.size() - begin < size) {
            throw FormatError("The journal of protected entries is cut");
        }
        std::string piece(text.substr(begin, size));
        text.remove_prefix(begin + size);
        return piece;
    };
    Journal journal;
    while (!text.empty()) {
        std::string name = next();
        journal.emplace_back(std::move(name), next());
    }
    return journal;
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

/// What a damaged entry or journal reads as.
template <class Value>
Value Unsealed(const fs::path& path, const std::string& what, Value (*read)(std::string_view)) {
    try {
        const Bytes text = Cipher::Open(Files::ReadBytes(path), InstallationKey());
        return read(AsChars(text));
    } catch (const FormatError&) {
        Log::Warning(Format("The protected {0} is damaged and reads as empty", what));
        return Value();
    }
}

/// The entries that were stored together and may not all be in their own files yet. Empty when there is none.
Journal ReadJournal() {
    if (!Files::Exists(JournalPath())) {
        return {};
    }
    return Unsealed<Journal>(JournalPath(), "journal", ParseJournal);
}

void WriteEntry(const std::string& name, const std::string& value, const Bytes& key) {
    Files::WriteAtomically(EntryPath(name), Cipher::Seal(AsBytes(value), key), Files::Access::OwnerOnly);
}

}  // namespace

std::string ProtectedStorage::Get(const std::string& name) {
    for (const auto& [stored, value] : ReadJournal()) {
        if (stored == name) {
            return value;
        }
    }
    const fs::path path = EntryPath(name);
    if (!Files::Exists(path)) {
        return "";
    }
    return Unsealed<std::string>(path, "entry " + name, [](std::string_view text) { return std::string(text); });
}

void ProtectedStorage::Set(const std::string& name, const std::string& value) {
    SetTogether({{name, value}});
}

void ProtectedStorage::SetTogether(const Entries& entries) {
    const Bytes key = InstallationKey();
    const bool journalled = Files::Exists(JournalPath());
    if (!journalled && entries.size() == 1) {
        WriteEntry(entries.front().first, entries.front().second, key);
        return;
    }
    // What an earlier call left in the journal is stored together with these, so that they replace it as a whole.
    Journal journal = journalled ? ReadJournal() : Journal();
    for (const auto& [name, value] : entries) {
        const auto stored = std::ranges::find(journal, name, &Journal::value_type::first);
        if (stored == journal.end()) {
            journal.emplace_back(name, value);
        } else {
            stored->second = value;
        }
    }
    Files::WriteAtomically(JournalPath(), Cipher::Seal(AsBytes(WriteJournal(journal)), key), Files::Access::OwnerOnly);

    // The values are stored now. An entry that cannot take its value just now keeps it in the journal, and a later
    // call tries again.
    try {
        for (const auto& [name, value] : journal) {
            WriteEntry(name, value, key);
        }
        Files::Remove(JournalPath());
        Files::FlushName(JournalPath());
    } catch (const IoError& failure) {
        Log::Warning(Format("Protected entries stay in their journal for now: {0}", failure.what()));
    }
}

}  // namespace Host
