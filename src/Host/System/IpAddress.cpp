#include "Host/System/IpAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>

#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"

namespace Host {
namespace {

/// The system's functions would read such a text only as far as its first NUL.
bool HoldsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

}  // namespace

std::optional<IpAddress> IpAddress::TryParse(std::string_view text) {
    const int family = text.find(':') != std::string_view::npos ? AF_INET6 : AF_INET;
    if (family == AF_INET6 && text.starts_with('[') && text.ends_with(']')) {
        text = text.substr(1, text.size() - 2);
    }
    in6_addr number{};
    if (HoldsNul(text) || inet_pton(family, std::string(text).c_str(), &number) != 1) {
        return std::nullopt;
    }
    std::array<char, INET6_ADDRSTRLEN> standard{};
    return IpAddress(inet_ntop(family, &number, standard.data(), standard.size()));
}

std::optional<IpAddress> IpAddress::LookUp(const std::string& hostName) {
    addrinfo* found = nullptr;
    if (HoldsNul(hostName) || getaddrinfo(hostName.c_str(), nullptr, nullptr, &found) != 0) {
        return std::nullopt;
    }
    const ScopeExit release([found] { freeaddrinfo(found); });
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) != 0) {
        return std::nullopt;
    }
    return IpAddress(text.data());
}

std::string IpEndPoint::ToString() const {
    return Address.IsV6() ? Format("[{0}]:{1}", Address, Port) : Format("{0}:{1}", Address, Port);
}

}  // namespace Host
