#pragma once

#include "Host/System/IpAddress.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

class IPStringParser {
public:
    static constexpr int NoPort = -1;

    /// Reads "address", "address:port" or "[IPv6 address]:port". A host name is looked up, which blocks the calling
    /// thread. A bad port or IPv6 address raises a `FormatError`, and anything else that is wrong an `ArgumentError`.
    static Host::IpEndPoint Parse(const Text& endpointstring, int defaultport = NoPort);
};

}  // namespace QuorCommon
