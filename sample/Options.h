#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Sample {

/// The step after which the launcher stops.
enum class Until { Version, Login, End };

/// What the command line asks for.
struct Options {
    static const std::string_view Usage;

    /// Raises an `ArgumentError` that says what is wrong.
    static Options Parse(std::span<const char* const> arguments);

    std::optional<std::string> DataDir;
    std::optional<std::string> PlatformServer;
    std::optional<std::string> VersionServer;
    Sample::Until Until = Sample::Until::End;
    bool Verbose = false;
    bool Help = false;
};

}  // namespace Sample
