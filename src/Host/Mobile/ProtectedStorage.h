#pragma once

#include <string>

namespace Host {

/// The key store for secrets that are kept on the device. A port puts the phone's own behind it.
///
/// Here each entry is a file in the persistent data folder, sealed with AES-GCM under a random key of the
/// installation, and only the owner can read the entries and the key. A file that cannot be reached raises an
/// `IoError`, so that nobody takes a secret for absent and replaces it.
class ProtectedStorage {
public:
    /// Empty when nothing is stored, or when what was stored is damaged.
    static std::string Get(const std::string& name);

    /// The value is on disk when this returns.
    static void Set(const std::string& name, const std::string& value);
};

}  // namespace Host
