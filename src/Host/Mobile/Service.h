#pragma once

#include <memory>
#include <utility>

#include "Host/Engine/Engine.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {

/// The base of an interface to something that the phone or a vendor supplies. The engine's owner installs one
/// implementation: a port the real one, a test or the sample a stand-in. Calls and answers are on the main thread.
///
/// `Interface::Name` says what it is, for the error that its absence raises.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static void Install(std::shared_ptr<Interface> service) { EngineState<Slot>().Installed = std::move(service); }

    /// Raises a `NotSupportedError` when none is installed.
    static std::shared_ptr<Interface> Current() {
        if (auto service = EngineState<Slot>().Installed) {
            return service;
        }
        throw NotSupportedError(Format("{0} is not installed", Interface::Name));
    }

private:
    struct Slot {
        std::shared_ptr<Interface> Installed;
    };
};

/// Makes an implementation of a service and installs it in the current engine.
template <class Implementation>
std::shared_ptr<Implementation> InstallService() {
    auto service = std::make_shared<Implementation>();
    Implementation::Install(service);
    return service;
}

}  // namespace Host
