/*
 * Logs in to a receiver over UDP and then sends it JSON messages. `Connect` takes a ticket and
 * starts a thread, which sends a random challenge, checks the hash that comes back and publishes
 * its link. The outcome is then posted to the main thread, which removes the attempt and runs the
 * callback. Senders on other threads copy the published link under the lock and send outside it.
 * Closing raises a counter, which makes older tickets invalid and so stops the logins that hold
 * them.
 */
#include "QuorDebugconsole/DebugConsoleRemote.h"

#include <atomic>
#include <cmath>
#include <list>
#include <mutex>
#include <thread>

#include "Host/Engine/Device.h"
#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Cipher.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/Json.h"
#include "Host/System/UdpSocket.h"
#include "QuorCommon/Threading/MainThreadSynchronizer.h"
#include "QuorCommon/Utils/CommonUtils.h"
#include "QuorCommon/Utils/DateTimeUtils.h"
#include "QuorCommon/Utils/StringUtils.h"

namespace QuorCommon {
namespace {

using Message = DebugConsoleRemote::Message;

constexpr std::chrono::milliseconds LoginTimeout(2000);
constexpr std::chrono::milliseconds TimeBetweenStopTests(10);
constexpr std::size_t ChallengeLength = 8;

std::atomic<std::int32_t> longLogId = 0;

/// The way to one receiver. Each login has its own, and nobody changes it once that login has published it.
struct Link {
    Message Header;  ///< The three fields that every message has.
    Host::IpEndPoint Remote;
    // Declared after `Remote`, because its initializer reads that field to bind to the wildcard
    // address of the same family. Port 0 lets the system choose a free port.
    Host::UdpSocket Socket{{*Host::IpAddress::TryParse(Remote.Address.IsV6() ? "::" : "0.0.0.0"), 0}};

    Link(Message header, Host::IpEndPoint remote) : Header(std::move(header)), Remote(std::move(remote)) {}

    /// Sends the header with one more field.
    void Send(Text Message::* field, std::string value) const {
        Message message = Header.Clone();
        message.*field = std::move(value);
        Send(message);
    }

    void Send(const Message& message) const {
        const std::string datagram = Host::Json::Write(message);
        if (datagram.size() <= DebugConsoleRemote::MaxDataLength) {
            Socket.Send(datagram, Remote);
        } else {
            // A message of 20000 bytes is 2.22 times the limit, which rounds up to 3 pieces.
            const float share = static_cast<float>(datagram.size()) / DebugConsoleRemote::MaxDataLength;
            SendInPieces(message, static_cast<std::size_t>(std::ceil(share)));
        }
    }

    // Cuts by characters and not by bytes, so that no multi-byte character is split. The last
    // piece takes the remainder: 10 characters in 3 pieces give 3, 3 and 4. Each piece repeats the
    // other fields and carries the same id, by which they belong together.
    void SendInPieces(Message message, std::size_t count) const {
        const std::int32_t id = ++longLogId;
        const std::string log = std::move(message.log).value_or("");
        const std::size_t length = Host::CharacterCount(log) / count;
        std::string_view rest = log;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view piece = i + 1 < count ? Host::Characters(rest, 0, length) : rest;
            rest.remove_prefix(piece.size());
            message.log = Host::Format("Too Long Log {0}: {1}", id, piece);
            Socket.Send(Host::Json::Write(message), Remote);
        }
    }
};

/// What all threads share.
class Connection {
public:
    /// How often the connection had been closed when an attempt began. The next `Close` stops that attempt.
    enum class Ticket : std::uint64_t {};

    /// Never destroyed, so that other threads may log to the very end.
    static Connection& Instance() {
        static Connection& connection = *new Connection;
        return connection;
    }

    /// Null unless connected. A sender's copy keeps the socket open while another thread disconnects.
    std::shared_ptr<const Link> Current() const {
        const std::scoped_lock lock(_mutex);
        return _link;
    }

    /// That of the connection, or else of the latest attempt.
    Message Header() const {
        const std::scoped_lock lock(_mutex);
        return _link ? _link->Header : _latestHeader;
    }

    Ticket BeginAttempt(Message header) {
        const std::scoped_lock lock(_mutex);
        _latestHeader = std::move(header);
        return Ticket{_closings.load()};
    }

    // Reads the atomic without the lock, so that `Publish` can call it while it holds the mutex,
    // which is not recursive.
    bool IsStopped(Ticket attempt) const { return attempt != Ticket{_closings.load()}; }

    /// Gives false when the attempt has been stopped.
    bool Publish(std::shared_ptr<const Link> link, Ticket attempt) {
        // The test and the store share one lock. Otherwise a `Close` between them would be
        // followed by a new link, and the console would be connected after it was closed.
        const std::scoped_lock lock(_mutex);
        if (IsStopped(attempt)) {
            return false;
        }
        _link = std::move(link);
        return true;
    }

    // Leaves the latest header alone, so the launch time and device stay readable after a
    // disconnect.
    void Close() {
        const std::scoped_lock lock(_mutex);
        ++_closings;
        _link.reset();
    }

    void Reset() {
        // `Close` takes the mutex itself, so it has to finish before the lock below is taken.
        Close();
        const std::scoped_lock lock(_mutex);
        _latestHeader = {};
        longLogId = 0;
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const Link> _link;
    Message _latestHeader;
    std::atomic<std::uint64_t> _closings = 0;
};

// Yields 8 letters from A to Z. 256 / 26 * 26 is 234, so bytes from 234 up are drawn again;
// keeping them would favour the first 22 letters. Byte 233 gives 233 % 26 = 25, a Z.
std::string MakeChallenge() {
    constexpr int Letters = 26;
    std::string challenge;
    while (challenge.size() < ChallengeLength) {
        // Only whole rounds of the alphabet count, so that every letter is as likely.
        if (const int byte = Host::Cipher::RandomBytes(1).front(); byte < 256 / Letters * Letters) {
            challenge += static_cast<char>('A' + byte % Letters);
        }
    }
    return challenge;
}

/// One attempt's own copy of all that its thread needs.
struct Login {
    std::string Ip;
    std::string HandshakeText;
    Message Header;
    Connection::Ticket Ticket;

    /// The callback's arguments.
    std::pair<bool, std::string> Run() const {
        // An exception that left the thread's function would end the program, so a failure becomes
        // the callback's message instead.
        try {
            const bool isGenuine = Handshake();
            return {isGenuine, isGenuine ? "RemoteDebugConsoleSetup success" : "RemoteDebugConsoleSetup failed"};
        } catch (const std::exception& failure) {
            return {false, Host::Format("RemoteDebugConsoleSetup Exception\n{0}", failure)};
        }
    }

    // The reply has to hold the hash of the challenge followed by the handshake text. A wrong hash
    // gives false, while a stop, a timeout or a bad setting raises an exception whose text reaches
    // the callback.
    bool Handshake() const {
        if (HandshakeText.empty()) {
            Host::ThrowNotSet("DebugConsoleRemote.HandshakeText");
        }
        const auto address = Host::IpAddress::TryParse(Ip);
        if (!address) {
            throw Host::FormatError(Host::Format("\"{0}\" is not an IP address", Ip));
        }
        const auto link = std::make_shared<Link>(Header, Host::IpEndPoint{*address, DebugConsoleRemote::ServerPort});
        const std::string challenge = MakeChallenge();
        link->Send(&Message::loginStr, challenge);

        if (const auto reply = AwaitReply(link->Socket)) {
            if (reply->Content != CommonUtils::ComputeHash(Host::AsBytes(challenge + HandshakeText))) {
                return false;
            }
            // Set before publishing, since other threads then read the link without a lock. Later
            // messages go to the address that answered.
            link->Remote = reply->Sender;
            if (Connection::Instance().Publish(link, Ticket)) {
                return true;
            }
        }
        // Also reached when `Publish` refused the link. The counter only grows, so a stopped
        // attempt is still seen as stopped here and is not reported as a timeout.
        if (IsStopped()) {
            throw Host::CancelledError("The remote console was uninstalled");
        }
        throw Host::IoError("The receiver did not answer in time");
    }

    // Waits in short turns, so that a stop is noticed long before the two seconds are over. The
    // steady clock keeps the deadline unaffected by changes to the system time.
    std::optional<Host::UdpSocket::Datagram> AwaitReply(const Host::UdpSocket& socket) const {
        const auto deadline = std::chrono::steady_clock::now() + LoginTimeout;
        while (!IsStopped() && std::chrono::steady_clock::now() < deadline) {
            if (auto reply = socket.Receive(TimeBetweenStopTests)) {
                return reply;
            }
        }
        return std::nullopt;
    }

    bool IsStopped() const { return Connection::Instance().IsStopped(Ticket); }
};

/// The logins that are under way. Their callbacks stay here, so that only the main thread ever touches them.
class Attempts {
public:
    /// Stops the threads, which are then joined.
    ~Attempts() { Connection::Instance().Reset(); }

    void Start(Login login, DebugConsoleRemote::Callback callback) {
        // The entry comes first because the thread needs its iterator, which in a list stays valid
        // while other attempts come and go.
        const auto attempt = _running.emplace(_running.end());
        attempt->Callback = std::move(callback);
        attempt->Thread = std::thread([this, attempt, login = std::move(login)] {
            // An engine that is ending runs no posted work, so `this` is still there when it does run.
            MainThreadSynchronizer::Dispatch([this, attempt, outcome = login.Run()] {
                // Moved out first, because the erasure destroys the attempt and joins its thread.
                // The callback runs last, when the list is consistent again, so it may call
                // `Connect` itself.
                const DebugConsoleRemote::Callback finished = std::move(attempt->Callback);
                _running.erase(attempt);
                finished.CallIfSet(outcome.first, outcome.second);
            });
        });
    }

private:
    struct Attempt {
        DebugConsoleRemote::Callback Callback;
        std::thread Thread;

        ~Attempt() {
            // Destroying a `std::thread` that is still joinable would terminate the program.
            if (Thread.joinable()) {
                Thread.join();
            }
        }
    };

    std::list<Attempt> _running;
};

}  // namespace

void DebugConsoleRemote::Connect(std::string ip, std::string appName, Callback callback) {
    if (Enabled()) {
        return;
    }
    Host::Log::Info("RemoteDebugConsoleSetup start");
    const Host::Device& device = Host::Device::Current();
    const Message header{.appName = std::move(appName),
                         .deviceInfo = device.Name + '_' + StringUtils::LastStr(device.UniqueIdentifier, 3),
                         .launchTime = DateTimeUtils::DefaultNowDateTimeStr()};
    // The ticket and the handshake text are taken here, not on the new thread, so an `Uninstall`
    // right after this call still stops the attempt.
    Host::EngineState<Attempts>().Start(
        {std::move(ip), HandshakeText, header, Connection::Instance().BeginAttempt(header)}, std::move(callback));
}

void DebugConsoleRemote::Uninstall() {
    Connection::Instance().Close();
}

bool DebugConsoleRemote::Enabled() {
    return Connection::Instance().Current() != nullptr;
}

std::string DebugConsoleRemote::LaunchTime() {
    return Connection::Instance().Header().launchTime.value_or("");
}

std::string DebugConsoleRemote::DeviceInfo() {
    return Connection::Instance().Header().deviceInfo.value_or("");
}

std::int32_t DebugConsoleRemote::LongLogId() {
    return longLogId;
}

void DebugConsoleRemote::SendLog(std::string log) {
    // Holds the link itself instead of asking `Enabled` first, since another thread may disconnect
    // between a test and the sending.
    if (const auto link = Connection::Instance().Current()) {
        link->Send(&Message::log, std::move(log));
    }
}

void DebugConsoleRemote::SendLogin(std::string loginStr) {
    if (const auto link = Connection::Instance().Current()) {
        link->Send(&Message::loginStr, std::move(loginStr));
    }
}

// Sends the message as it stands: the header fields are not filled in here.
void DebugConsoleRemote::SendToRemote(const Message& message) {
    if (const auto link = Connection::Instance().Current()) {
        link->Send(message);
    }
}

}  // namespace QuorCommon
