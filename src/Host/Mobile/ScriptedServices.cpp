#include "Host/Mobile/ScriptedServices.h"

#include <utility>

#include "Host/Engine/SynchronizationContext.h"
#include "Host/Engine/Waits.h"

namespace Host {
namespace {

template <class T>
Task<T> InNextFrame(T answer) {
    co_await NextFrame();
    co_return answer;
}

}  // namespace

void ScriptedSignInWithApple::Login(Completion completion) {
    _waiting.push_back(std::move(completion));
    if (AnswersAtOnce) {
        Update();
    }
}

void ScriptedSignInWithApple::Update() {
    const AppleSignInAnswer answer = Answer;  // A completion may uninstall the plug-in.
    for (const Completion& completion : std::exchange(_waiting, {})) {
        completion(answer);
    }
}

void ScriptedShareSheet::Share(const ShareRequest& request, Completion completion) {
    Requests.push_back(request);
    SynchronizationContext::Current()->Post(
        [completion = std::move(completion), app = request.TargetApp] { completion(ShareResult::Shared, app); });
}

void ScriptedGameCenter::Authenticate(Completion completion) {
    SynchronizationContext::Current()->Post(
        [completion = std::move(completion), success = User.has_value()] { completion(success); });
}

Task<std::optional<PlayFabSession>> ScriptedPlayFab::SignIn(PlayFabCredential credential) {
    Credentials.push_back(std::move(credential));
    return InNextFrame(Session);
}

Task<std::optional<bool>> ScriptedPlayFab::IsGuestAccount() {
    return InNextFrame(IsGuest);
}

}  // namespace Host
