#include "Options.h"

#include <set>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Sample {
namespace {

std::string ReadUrl(std::string_view option, std::string url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw Host::ArgumentError(Host::Format("{0} takes an http:// or https:// address, not '{1}'", option, url));
    }
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

Until ReadUntil(std::string_view step) {
    if (step != "version" && step != "login") {
        throw Host::ArgumentError(Host::Format("--until takes 'version' or 'login', not '{0}'", step));
    }
    return step == "version" ? Until::Version : Until::Login;
}

}  // namespace

const std::string_view Options::Usage = R"(usage: quor-sample [OPTIONS]

Runs a game's start-up on the headless engine, against servers of its own on this machine.

  --data-dir DIR         the persistent data folder (default: a temporary one)
  --version-server URL   use this server for the version file and the patches; like a phone, the launcher
                         waits for as long as it fails
  --platform-server URL  use this server for every kind of platform request, with QUOR_CLIENT_ID,
                         QUOR_CLIENT_SECRET, QUOR_ACCOUNT, QUOR_PASSWORD and (optionally) QUOR_SALT
                         from the environment
  --until version        stop when the version flow has answered
  --until login          stop after the server list
  --verbose              print the whole engine log, not only its errors
  --help                 print this text

The exit status is 0 when every step succeeded, 1 when one failed, and 2 for a wrong command line.
)";

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    std::set<std::string_view> given;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        if (!given.insert(option).second) {
            throw Host::ArgumentError(Host::Format("{0} is given more than once", option));
        }
        const auto value = [&]() -> std::string {
            if (next == arguments.end() || **next == '\0' || std::string_view(*next).starts_with("--")) {
                throw Host::ArgumentError(Host::Format("{0} needs a value", option));
            }
            return *next++;
        };
        if (option == "--data-dir") {
            options.DataDir = value();
        } else if (option == "--version-server") {
            options.VersionServer = ReadUrl(option, value());
        } else if (option == "--platform-server") {
            options.PlatformServer = ReadUrl(option, value());
        } else if (option == "--until") {
            options.Until = ReadUntil(value());
        } else if (option == "--verbose") {
            options.Verbose = true;
        } else if (option == "--help" || option == "-h") {
            options.Help = true;
        } else {
            throw Host::ArgumentError(Host::Format("unknown option '{0}'", option));
        }
    }
    return options;
}

}  // namespace Sample
