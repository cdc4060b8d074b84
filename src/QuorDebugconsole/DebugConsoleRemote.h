#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Host/System/Callback.h"
#include "Host/System/Record.h"
#include "QuorCommon/HostTypes.h"

namespace QuorCommon {

/// Sends log lines over UDP to a receiver on a developer's machine, once that has proved that it knows the handshake
/// text. Nothing is received after the login. The connection ends with the engine.
///
/// `Connect` is for the main thread, and any thread may use the rest.
class DebugConsoleRemote {
public:
    using Callback = Host::Callback<void(bool isConnected, const std::string& message)>;

    /// One datagram, as JSON.
    struct Message {
        Text appName;
        Text deviceInfo;
        Text launchTime;
        Text loginStr;
        Text log;
        QUOR_RECORD(Message, (), appName, deviceInfo, launchTime, loginStr, log)

        Message Clone() const { return *this; }
    };

    static constexpr std::uint16_t ServerPort = 32979;

    /// A message of more bytes is sent in pieces.
    static constexpr std::size_t MaxDataLength = 9000;

    /// The secret of 64 characters that the client and the receiver share. While it is empty every login fails.
    static inline std::string HandshakeText;

    /// Logs in, on a thread of its own, to the receiver at a numeric address. The callback runs once, on the main
    /// thread in a later frame. While connected this does nothing at all.
    ///
    /// Attempts may overlap: the last to succeed holds, and one that fails leaves the others alone.
    static void Connect(std::string ip, std::string appName = "default", Callback callback = {});

    /// Closes the connection, and makes the logins that are under way fail.
    static void Uninstall();

    static bool Enabled();

    // These two are empty until the first `Connect`.
    static std::string LaunchTime();
    static std::string DeviceInfo();

    /// How many messages have had to be split.
    static std::int32_t LongLogId();

    // Sending never waits and reports no failure. It does nothing unless `Enabled`.
    static void SendLog(std::string log);
    static void SendLogin(std::string loginStr);
    static void SendToRemote(const Message& message);
};

}  // namespace QuorCommon
