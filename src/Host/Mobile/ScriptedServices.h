#pragma once

#include <optional>
#include <vector>

#include "Host/Mobile/GameCenter.h"
#include "Host/Mobile/PlayFab.h"
#include "Host/Mobile/ShareSheet.h"
#include "Host/Mobile/SignInWithApple.h"

// Stand-ins for the phone's smaller services, made with `InstallService`. Their fields say how they answer and keep
// what they were asked.

namespace Host {

class ScriptedSignInWithApple final : public ISignInWithApple {
public:
    AppleSignInAnswer Answer;

    /// Whether the answer comes inside `Login`, and not in the next `Update`.
    bool AnswersAtOnce = false;

    void Login(Completion completion) override;
    void Update() override;

private:
    std::vector<Completion> _waiting;
};

/// Answers in the next frame that the target app has shared.
class ScriptedShareSheet final : public IShareSheet {
public:
    std::vector<ShareRequest> Requests;

    void Share(const ShareRequest& request, Completion completion) override;
};

/// Answers in the next frame.
class ScriptedGameCenter final : public IGameCenter {
public:
    /// Without one an authentication fails.
    std::optional<GameCenterUser> User;

    void Authenticate(Completion completion) override;
    GameCenterUser LocalUser() override { return User.value_or(GameCenterUser()); }
};

/// Answers in the next frame.
class ScriptedPlayFab final : public IPlayFab {
public:
    std::optional<PlayFabSession> Session;
    std::optional<bool> IsGuest;
    std::vector<PlayFabCredential> Credentials;

    Task<std::optional<PlayFabSession>> SignIn(PlayFabCredential credential) override;
    Task<std::optional<bool>> IsGuestAccount() override;
};

}  // namespace Host
