#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Host/System/Errors.h"

// Both take a copy of the game's hook, since a hook may replace itself.

namespace QuorPlatform {

/// For a hook that the game must have set.
template <class Signature, class... Args>
auto RunHook(std::function<Signature> hook, std::string_view name, Args&&... args) {
    return Host::Require(hook, name)(std::forward<Args>(args)...);
}

template <class Signature, class... Args>
void RunHookIfSet(std::function<Signature> hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

}  // namespace QuorPlatform
