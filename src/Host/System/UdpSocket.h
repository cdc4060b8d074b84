#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "Host/System/IpAddress.h"

namespace Host {

/// A UDP socket that several threads may use at once. A failure to open it or to receive raises an `IoError`.
class UdpSocket {
public:
    struct Datagram {
        std::string Content;
        IpEndPoint Sender;
    };

    /// Port 0 stands for any free one, and "0.0.0.0" or "::" for every address of that kind.
    explicit UdpSocket(const IpEndPoint& local);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// Never waits. What cannot be sent at once is lost, as any datagram may be.
    void Send(std::string_view content, const IpEndPoint& to) const;

    /// None when the time runs out.
    std::optional<Datagram> Receive(std::chrono::milliseconds timeout) const;

private:
    int _descriptor;
};

}  // namespace Host
