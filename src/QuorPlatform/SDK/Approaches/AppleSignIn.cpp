/*
 * Signs in through the plug-in by giving each request its own answer slot and waiting until that
 * slot is filled. `Update` has to run meanwhile, since the plug-in answers there. `Complete` fills
 * the newest slot from outside.
 */
#include "QuorPlatform/SDK/Approaches/AppleSignIn.h"

#include "Host/Engine/Log.h"
#include "Host/Engine/Waits.h"
#include "Host/System/MaskSecrets.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

Task<std::optional<Host::AppleUserInfo>> AppleSignIn::SignIn(ChannelLogin login) {
    const auto self = shared_from_this();
    if (!_plugIn) {
        _plugIn = Host::ISignInWithApple::Current();
    }
    Host::Log::Info("DoSignInWithApple");

    // With one slot per call, a late answer to an older request cannot end this wait. The callback
    // shares ownership, so the slot outlives a coroutine that has already ended.
    const auto slot = _newest = std::make_shared<AnswerSlot>();
    _plugIn->Login([slot](const Host::AppleSignInAnswer& answer) { Take(answer, *slot); });
    co_await login.Wait(Host::WaitUntil([&] { return slot->has_value(); }));

    Host::Log::Info("DoSignInWithApple Complete");
    const Host::AppleSignInAnswer& answer = **slot;
    co_return answer.Error.empty() ? std::optional(answer.UserInfo) : std::nullopt;
}

Task<std::shared_ptr<AccountInfo>> AppleSignIn::SignInAsAccount(ChannelLogin login) {
    const auto user = co_await SignIn(login);
    if (!user) {
        co_return nullptr;
    }
    // The parts are joined by commas, so "u", "c" and "i" give the token "u,c,i". The user id
    // stays empty.
    co_return Answers::NewAccount("", user->UserId + ',' + user->AuthorizationCode + ',' + user->IdentityToken);
}

void AppleSignIn::Complete(const Host::AppleSignInAnswer& answer) {
    // `_newest` holds an empty slot from construction on, so an answer before the first sign-in
    // can be stored too, though no wait sees it.
    Take(answer, *_newest);
}

void AppleSignIn::Take(const Host::AppleSignInAnswer& answer, AnswerSlot& slot) {
    slot = answer;
    Host::Log::Info(Host::MaskSecrets(answer.Error));
}

void AppleSignIn::Update() {
    if (_plugIn) {
        _plugIn->Update();
    }
}

}  // namespace QuorPlatform
