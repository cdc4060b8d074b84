/*
 * Turns a text into an address and a port by first deciding whether its last colon starts a port.
 * The port is read before the address, so a bad one is reported without a host lookup that might
 * block.
 */
#include "QuorCommon/Net/IPStringParser.h"

#include <utility>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Numbers.h"

namespace QuorCommon {
namespace {

bool IsPort(int number) {
    return std::in_range<std::uint16_t>(number);
}

int ReadPort(std::string_view text) {
    const auto port = Host::TryParse<std::int32_t>(text);
    if (!port || !IsPort(*port)) {
        throw Host::FormatError(Host::Format("Invalid end point port '{0}'", text));
    }
    return *port;
}

Host::IpAddress ReadAddress(const std::string& text) {
    if (auto address = Host::IpAddress::TryParse(text)) {
        return *std::move(address);
    }
    // A host name cannot contain a colon, so such a text is a malformed address and is not worth a
    // lookup.
    if (text.find(':') != std::string::npos) {
        throw Host::FormatError(Host::Format("Invalid IP address '{0}'", text));
    }
    if (auto address = Host::IpAddress::LookUp(text)) {
        return *std::move(address);
    }
    throw Host::ArgumentError("Host not found: " + text);
}

}  // namespace

Host::IpEndPoint IPStringParser::Parse(const Text& endpointstring, int defaultport) {
    if (!endpointstring || Host::Trim(*endpointstring).empty()) {
        throw Host::ArgumentError("Endpoint descriptor may not be empty.");
    }
    if (defaultport != NoPort && !IsPort(defaultport)) {
        throw Host::ArgumentError(Host::Format("Invalid default port '{0}'", defaultport));
    }

    const std::string& text = *endpointstring;
    // "host:80" gives two parts, so it has a port. "[::1]:80" gives "[", "", "1]" and "80", and
    // the bracket before the last part marks a port. "::1" gives three parts without brackets, so
    // the whole text is the address.
    const auto parts = Host::Split(text, ':');
    const bool hasPort =
        parts.size() == 2 || (parts.size() > 2 && text.starts_with('[') && parts[parts.size() - 2].ends_with(']'));
    const int port = hasPort ? ReadPort(parts.back()) : defaultport;
    Host::IpAddress address = ReadAddress(hasPort ? text.substr(0, text.rfind(':')) : text);
    // Only the default can bring `NoPort` here, since `ReadPort` refuses negative numbers.
    if (port == NoPort) {
        throw Host::ArgumentError(Host::Format("No port specified: '{0}'", text));
    }
    return {std::move(address), static_cast<std::uint16_t>(port)};
}

}  // namespace QuorCommon
