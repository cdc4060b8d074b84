#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Host {

/// An IPv4 or IPv6 address.
class IpAddress {
public:
    /// Reads four dotted numbers, or an IPv6 text with or without its brackets. Gives none for any other text.
    static std::optional<IpAddress> TryParse(std::string_view text);

    /// The first address that the system finds for a host name, or none. It blocks the calling thread.
    static std::optional<IpAddress> LookUp(const std::string& hostName);

    bool IsV6() const { return _text.find(':') != std::string::npos; }

    /// The standard form, without brackets.
    const std::string& ToString() const { return _text; }

    friend bool operator==(const IpAddress&, const IpAddress&) = default;

private:
    explicit IpAddress(std::string text) : _text(std::move(text)) {}

    std::string _text;
};

struct IpEndPoint {
    IpAddress Address;
    std::uint16_t Port = 0;

    /// "127.0.0.1:80" or "[::1]:80".
    std::string ToString() const;

    friend bool operator==(const IpEndPoint&, const IpEndPoint&) = default;
};

}  // namespace Host
