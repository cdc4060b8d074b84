/*
 * Opens a non-blocking UDP socket and exchanges datagrams over it. `SocketAddress` turns end
 * points into the system's form for binding and sending, and back again for the sender of what
 * arrives. Since the descriptor never blocks, the waiting in `Receive` is done by `poll` against a
 * deadline. The socket keeps nothing but its descriptor, and each call has its own buffer and
 * addresses.
 */
#include "Host/System/UdpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <system_error>

#include "Host/System/Errors.h"
#include "Host/System/Format.h"

namespace Host {
namespace {

// More than the 16-bit length field of UDP can express, so no datagram is cut short.
constexpr std::size_t MaxDatagramSize = 65'536;

/// An end point in the system's form.
struct SocketAddress {
    union {
        sockaddr_in6 V6{};
        sockaddr_in V4;
        sockaddr Any;
    };
    // As a default it tells `recvfrom` that there is room for the larger of the two forms.
    socklen_t Size = sizeof(V6);

    SocketAddress() = default;

    explicit SocketAddress(const IpEndPoint& point) {
        const char* text = point.Address.ToString().c_str();
        if (point.Address.IsV6()) {
            V6 = {.sin6_family = AF_INET6, .sin6_port = htons(point.Port)};
            inet_pton(AF_INET6, text, &V6.sin6_addr);
        } else {
            V4 = {.sin_family = AF_INET, .sin_port = htons(point.Port)};
            inet_pton(AF_INET, text, &V4.sin_addr);
            Size = sizeof(V4);
        }
    }

    IpEndPoint ToEndPoint() const {
        const bool isV6 = Any.sa_family == AF_INET6;
        const void* number = isV6 ? static_cast<const void*>(&V6.sin6_addr) : &V4.sin_addr;
        std::array<char, INET6_ADDRSTRLEN> text{};
        // `INET6_ADDRSTRLEN` has room for the longest address of either kind and its final zero.
        inet_ntop(Any.sa_family, number, text.data(), text.size());
        return {IpAddress::TryParse(text.data()).value(), ntohs(isV6 ? V6.sin6_port : V4.sin_port)};
    }
};

[[noreturn]] void Fail(std::string_view what, int error) {
    throw IoError(Format("{0}: {1}", what, std::generic_category().message(error)));
}

}  // namespace

UdpSocket::UdpSocket(const IpEndPoint& local)
    : _descriptor(socket(local.Address.IsV6() ? AF_INET6 : AF_INET, SOCK_DGRAM, 0)) {
    if (_descriptor < 0) {
        Fail("No UDP socket can be opened", errno);
    }
    const SocketAddress address(local);
    if (fcntl(_descriptor, F_SETFD, FD_CLOEXEC) == -1 || fcntl(_descriptor, F_SETFL, O_NONBLOCK) == -1 ||
        bind(_descriptor, &address.Any, address.Size) != 0) {
        // Kept at once, since `close` may change `errno`. The destructor does not run when a
        // constructor throws, so the descriptor is closed here.
        const int error = errno;
        close(_descriptor);
        Fail(Format("No UDP socket can be opened on {0}", local), error);
    }
}

UdpSocket::~UdpSocket() {
    close(_descriptor);
}

void UdpSocket::Send(std::string_view content, const IpEndPoint& to) const {
    const SocketAddress address(to);
    sendto(_descriptor, content.data(), content.size(), 0, &address.Any, address.Size);
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive(std::chrono::milliseconds timeout) const {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + timeout;
    std::string buffer(MaxDatagramSize, '\0');
    while (true) {
        SocketAddress sender;
        const auto size = recvfrom(_descriptor, buffer.data(), buffer.size(), 0, &sender.Any, &sender.Size);
        // A size of 0 is an empty datagram, not an end of data.
        if (size >= 0) {
            return Datagram{buffer.substr(0, size), sender.ToEndPoint()};
        }
        if (errno != EAGAIN && errno != EINTR) {
            Fail("The UDP socket cannot receive", errno);
        }
        // Rounded up: with 0.3 ms left, rounding down would give 0 and end the wait early.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms) {
            return std::nullopt;
        }
        pollfd readable{.fd = _descriptor, .events = POLLIN};
        // The result does not matter, since the loop reads again anyway: after a signal, a
        // time-out, or when another thread took the datagram first. Waits beyond `INT_MAX`
        // milliseconds take several rounds.
        poll(&readable, 1, static_cast<int>(std::min(left, milliseconds(INT_MAX)).count()));
    }
}

}  // namespace Host
