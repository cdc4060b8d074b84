#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Host/Engine/Task.h"
#include "Host/Mobile/Service.h"

namespace Host {

/// What proves to the service who the player is.
struct PlayFabCredential {
    enum class Kind { DeviceId, GoogleIdToken, AppleIdentityToken };

    Kind Type = Kind::DeviceId;
    std::string Value;

    friend bool operator==(const PlayFabCredential&, const PlayFabCredential&) = default;
};

struct PlayFabSession {
    std::string UserId;
    std::string EntityToken;
};

/// The PlayFab service. Every task ends, with none when the service refused or could not be reached.
class IPlayFab : public Service<IPlayFab> {
public:
    static constexpr std::string_view Name = "The PlayFab service";

    virtual Task<std::optional<PlayFabSession>> SignIn(PlayFabCredential credential) = 0;

    /// Whether the account that signed in last is a guest.
    virtual Task<std::optional<bool>> IsGuestAccount() = 0;
};

}  // namespace Host
