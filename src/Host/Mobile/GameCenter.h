#pragma once

#include <string>
#include <string_view>

#include "Host/Mobile/Service.h"
#include "Host/System/Callback.h"

namespace Host {

struct GameCenterUser {
    std::string UserName;
    std::string Id;
    bool IsUnderage = false;
};

class IGameCenter : public Service<IGameCenter> {
public:
    static constexpr std::string_view Name = "Game Center";

    using Completion = Callback<void(bool success)>;

    virtual void Authenticate(Completion completion) = 0;

    /// The user of the last successful authentication.
    virtual GameCenterUser LocalUser() = 0;
};

}  // namespace Host
