#include "Host/Engine/Preferences.h"

#include <algorithm>

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"

namespace Host {
namespace {

struct Entry {
    std::string key;
    std::optional<std::string> text;
    std::optional<std::int32_t> number;
    QUOR_RECORD(Entry, (), key, text, number)

    bool operator==(const Entry&) const = default;
};

class Store {
public:
    /// When this raises the engine keeps no store, so nothing is saved over the file and the next use reads it again.
    Store() {
        if (!Files::Exists(_path)) {
            return;
        }
        const std::string text = Files::ReadText(_path);
        try {
            _entries = Json::Read<std::vector<Entry>>(text);
        } catch (const Error& error) {
            Log::Warning(Format("The preferences in {0} cannot be read and start empty: {1}", _path, error));
        }
    }

    ~Store() {
        Log::Guard([this] { Save(); });
    }

    Entry Get(const std::string& key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::key);
        return found != _entries.end() ? *found : Entry{};
    }

    void Set(Entry entry) { _isChanged |= Put(_entries, std::move(entry)); }

    void Save() {
        if (_isChanged) {
            Write(_entries);
            _isChanged = false;
        }
    }

    /// What was set before goes to the file too.
    void SetAndSave(Entry entry) {
        std::vector<Entry> entries = _entries;
        if (Put(entries, std::move(entry)) || _isChanged) {
            Write(entries);
            _entries = std::move(entries);
            _isChanged = false;
        }
    }

private:
    /// When this raises, the file is as it was.
    void Write(const std::vector<Entry>& entries) const {
        if (const auto unsure = Files::WriteAtomically(_path, AsBytes(Json::Write(entries)))) {
            Log::Warning(Format("The preferences are saved, but a loss of power may undo that: {0}", *unsure));
        }
    }

    /// Gives whether that was a change.
    static bool Put(std::vector<Entry>& entries, Entry entry) {
        const auto old = std::ranges::find(entries, entry.key, &Entry::key);
        if (old != entries.end() && *old == entry) {
            return false;
        }
        std::erase_if(entries, [&](const Entry& other) { return other.key == entry.key; });
        entries.push_back(std::move(entry));
        return true;
    }

    std::string _path = Engine::Current().Options().PersistentDataPath + "/Preferences.json";
    std::vector<Entry> _entries;
    bool _isChanged = false;
};

}  // namespace

std::string Preferences::GetString(const std::string& key, std::string fallback) {
    return EngineState<Store>().Get(key).text.value_or(std::move(fallback));
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) {
    return EngineState<Store>().Get(key).number.value_or(fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
    EngineState<Store>().Set({.key = key, .text = std::move(value)});
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
    EngineState<Store>().Set({.key = key, .number = value});
}

void Preferences::Save() {
    EngineState<Store>().Save();
}

void Preferences::SetStringAndSave(const std::string& key, std::string value) {
    EngineState<Store>().SetAndSave({.key = key, .text = std::move(value)});
}

void Preferences::SetIntAndSave(const std::string& key, std::int32_t value) {
    EngineState<Store>().SetAndSave({.key = key, .number = value});
}

}  // namespace Host
