#pragma once

#include <cstdint>
#include <string>

namespace Host {

/// The key-value store that survives a restart: one file in the persistent data folder, in the clear.
///
/// A key holds a text or an integer; asking for the other kind gives the fallback. A damaged file reads as empty. While
/// the file cannot be read, every operation raises an `IoError` and changes nothing.
class Preferences {
public:
    static std::string GetString(const std::string& key, std::string fallback = "");
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static void SetString(const std::string& key, std::string value);
    static void SetInt(const std::string& key, std::int32_t value);

    /// Replaces the file atomically, if a value has changed. The engine also saves when it ends.
    static void Save();

    /// Sets the value and saves at once. A value changes, also in memory, only once the file holds it: when the save
    /// fails, the next call tries again.
    static void SetStringAndSave(const std::string& key, std::string value);
    static void SetIntAndSave(const std::string& key, std::int32_t value);
};

}  // namespace Host
