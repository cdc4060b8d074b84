#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "Host/System/Bytes.h"

namespace Host::Ftp {

struct Request {
    /// The ftp address of a file. A ";type=" at its end is ignored.
    std::string Url;

    /// With both empty the login is anonymous.
    std::string UserName;
    std::string Password;

    std::size_t BlockSize;

    /// The request may take any time, but fails when the server is silent for this long.
    std::chrono::seconds StallTimeout{30};
};

/// Fetches a file in passive, binary mode on the calling thread, which keeps the connection for its next request, and
/// hands it to `consume` piece by piece. An address that is not valid or names no file raises an `ArgumentError`; a
/// refusal or a transfer that breaks off raises an `IoError`.
void Retrieve(const Request& request, const std::function<void(ByteView)>& consume);

}  // namespace Host::Ftp
