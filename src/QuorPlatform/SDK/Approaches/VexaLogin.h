#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Host/Engine/Task.h"
#include "Host/System/Callback.h"
#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/Core/Requests/AccountServerRequests.h"
#include "QuorPlatform/SDK/ChannelLogin.h"

// Signing in with an account of the publisher's platform, as several channels offer it.

namespace QuorPlatform {

/// What the player typed into the game's login form.
struct VexaLoginUserInput {
    std::string Account;
    std::string Pass;
};

/// The game shows its form and answers with what was typed, or with none when the player left it.
using VexaLoginForm = Host::Callback<Task<std::optional<VexaLoginUserInput>>()>;

/// The game shows how a platform login went.
using VexaLoginTip = Host::Callback<Task<>(Login::Output output)>;

struct VexaLoginOutcome {
    Login::Output Output;
    std::shared_ptr<AccountInfo> Account;  ///< Null unless the platform accepted the login.
};

/// For the `login`, which ends as the answer comes when it has been overtaken by then.
Task<VexaLoginOutcome> LogInAtPlatform(ChannelLogin login, VexaLoginUserInput input);

/// Shows the form and logs in with it. None, and no request, when the form was left or has an empty field. An
/// overtaken `login` ends as the form has been sent, or as the platform answers.
Task<std::optional<VexaLoginOutcome>> LogInThroughForm(ChannelLogin login, VexaLoginForm form, std::string hookName);

}  // namespace QuorPlatform
