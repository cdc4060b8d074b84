#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Host {

/// The key store for secrets that are kept on the device. A port puts the phone's own behind it.
///
/// Here each entry is a file in the persistent data folder, sealed with AES-GCM under a random key of the
/// installation, and only the owner can read the entries and the key. A file that cannot be reached raises an
/// `IoError`, so that nobody takes a secret for absent and replaces it.
class ProtectedStorage {
public:
    /// Names and the values that they are to hold.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// Empty when nothing is stored, or when what was stored is damaged.
    static std::string Get(const std::string& name);

    /// When this returns, the entry holds its new value; when it raises, its old one. A failure that leaves it unsure
    /// whether the new value would outlast a loss of power is a warning in the log.
    static void Set(const std::string& name, const std::string& value);

    /// For values that are only right together, such as an account and its password. When this returns, every entry
    /// holds its new value; when it raises, every entry holds its old one. Whenever the process or the device stops,
    /// they read all old or all new, never some of each.
    static void SetTogether(const Entries& entries);
};

}  // namespace Host
