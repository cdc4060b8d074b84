/*
 * Collects a bundle's dependencies breadth first. `reached` is both the queue and the result: with
 * A needing B and C, and B needing C and D, it grows to A, B, C, D.
 */
#include "Host/Engine/Assets/BundleManifest.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace Host {

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundleName) const {
    std::vector<std::string_view> reached{bundleName};
    std::unordered_set<std::string_view> seen{bundleName};
    // Indexed because the loop body appends, which can invalidate iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto entry = std::ranges::find(Bundles, reached[i], &Entry::Name);
        if (entry == Bundles.end()) {
            continue;
        }
        for (const std::string& name : entry->Dependencies) {
            // The starting bundle is already in `seen`, so cycles end.
            if (!name.empty() && seen.insert(name).second) {
                reached.emplace_back(name);
            }
        }
    }
    return {reached.begin() + 1, reached.end()};
}

}  // namespace Host
