#pragma once

#include <set>
#include <string>
#include <string_view>

#include "StandIns/LoopbackServer.h"

namespace Host {
class JsonValue;
}

namespace StandIns {

/// A small platform server of every kind at once, with one client and one adult's account.
///
/// It verifies every signature, and answers the login, the server list, the user's data (of which no slot has been
/// written), the notices, the activation and new-user reports, the anti-addiction state, order creation and Alipay's
/// unified order. It refuses with the account server's codes.
class PlatformServer {
public:
    struct Options {
        std::string ClientId;
        std::string ClientSecret;
        std::string Account;
        std::string Password;
    };

    /// What a login gives, and what the requests about the user must name. Their token is the store channel's, so it
    /// is not checked.
    static constexpr std::string_view UserId = "100001";

    explicit PlatformServer(Options options);

    const std::string& Url() const { return _server.Url(); }

private:
    LoopbackServer::Response Serve(const LoopbackServer::Request& request);

    /// The `data` text of an envelope that comes from the client.
    std::string Open(std::string_view body) const;

    std::string Login(Host::JsonValue data) const;
    std::string CreateOrder(Host::JsonValue data);
    std::string AlipayOrder(Host::JsonValue data) const;

    Options _options;
    std::set<std::string> _orders;
    LoopbackServer _server;  // Last, so that it stops before the rest goes.
};

}  // namespace StandIns
