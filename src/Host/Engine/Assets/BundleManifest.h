#pragma once

#include <string>
#include <vector>

#include "Host/Engine/Object.h"
#include "Host/System/Record.h"

namespace Host {

/// The asset that says which bundles each bundle of a build needs.
class BundleManifest final : public Object {
public:
    struct Entry {
        std::string Name;
        std::vector<std::string> Dependencies;  ///< The direct ones.
        QUOR_RECORD(Entry, (), Name, Dependencies)
    };

    BundleManifest() = default;
    explicit BundleManifest(std::vector<Entry> bundles) : Bundles(std::move(bundles)) {}

    /// Every other bundle that this one needs, directly or through others: each once, the nearest first.
    std::vector<std::string> AllDependencies(const std::string& bundleName) const;

    std::vector<Entry> Bundles;
    QUOR_RECORD(BundleManifest, (), Bundles)
};

}  // namespace Host
