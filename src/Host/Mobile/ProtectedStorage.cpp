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

fs::path KeyPath() {
    return Folder() / "key";
}

/// Whether this run knows the installation key to outlast a loss of power. One that an earlier run left may not: that
/// run may have stopped at a failure to make it sure.
struct KeyDurability {
    bool IsSure = false;
};

/// Made when it is missing or damaged. A new key that may not outlast a loss of power raises, though it is in place.
Bytes InstallationKey() {
    const fs::path path = KeyPath();
    Bytes key = Files::Exists(path) ? Files::ReadBytes(path) : Bytes();
    if (key.size() != KeySize) {
        bool& isSure = EngineState<KeyDurability>().IsSure;
        isSure = false;
        key = Cipher::RandomBytes(KeySize);
        Files::CreateFolder(Folder());
        Files::FlushName(Folder());
        if (auto unsure = Files::WriteAtomically(path, key, Files::Access::OwnerOnly)) {
            throw *std::move(unsure);
        }
        isSure = true;
    }
    return key;
}

/// The entries of a lost key read as damaged, so nothing is sealed with the key before it is sure to last: a key that
/// cannot be made sure raises, and is tried again by the next call.
Bytes SealingKey() {
    Bytes key = InstallationKey();
    if (bool& isSure = EngineState<KeyDurability>().IsSure; !isSure) {
        Files::FlushName(Folder());
        Files::FlushName(KeyPath());
        isSure = true;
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

/// Raises only when the file is as it was; see `Files::WriteAtomically`.
std::optional<IoError> WriteSealed(const fs::path& path, std::string_view text, const Bytes& key) {
    return Files::WriteAtomically(path, Cipher::Seal(AsBytes(text), key), Files::Access::OwnerOnly);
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
    const Bytes key = SealingKey();
    const bool journalled = Files::Exists(JournalPath());
    if (!journalled && entries.size() == 1) {
        const auto& [name, value] = entries.front();
        if (const auto unsure = WriteSealed(EntryPath(name), value, key)) {
            Log::Warning(
                Format("The protected entry {0} is stored, but a loss of power may undo that: {1}", name, *unsure));
        }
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
    // The values are stored once the journal is in place. Each entry's own file takes its value only once the journal
    // is sure to last, since a loss of power could otherwise keep such a file and lose the journal. What cannot be done
    // just now stays in the journal, and a later call finishes it.
    std::optional<IoError> unfinished = WriteSealed(JournalPath(), WriteJournal(journal), key);
    try {
        for (auto entry = journal.begin(); !unfinished && entry != journal.end(); ++entry) {
            unfinished = WriteSealed(EntryPath(entry->first), entry->second, key);
        }
        if (!unfinished) {
            Files::Remove(JournalPath());
        }
    } catch (const IoError& failure) {
        unfinished = failure;
    }
    if (unfinished) {
        Log::Warning(Format("Protected entries stay in their journal for now: {0}", *unfinished));
        return;
    }
    // The entries hold their values, so a journal that a loss of power brings back holds the same ones.
    try {
        Files::FlushName(JournalPath());
    } catch (const IoError& failure) {
        Log::Warning(Format("Protected entries are stored, but their journal may come back: {0}", failure.what()));
    }
}

}  // namespace Host
