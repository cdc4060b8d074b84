/*
 * Logs in with a platform account, either from given input or from what the player types into the
 * game's form. `LogInThroughForm` filters out abandoned or incomplete input before
 * `LogInAtPlatform` sends the request. Both wait through the login, so an overtaken one raises
 * instead of giving an outcome.
 */
#include "QuorPlatform/SDK/Approaches/VexaLogin.h"

#include "Host/System/Errors.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/Answers.h"

namespace QuorPlatform {

Task<VexaLoginOutcome> LogInAtPlatform(ChannelLogin login, VexaLoginUserInput input) {
    const auto output = co_await login.Wait(
        PlatformInterface::Login(input.Account, input.Pass, std::nullopt, std::nullopt, std::nullopt));
    if (!PlatformInterface::IsSuccess(output)) {
        // The output goes back even on refusal, so that the caller can show the reason.
        co_return {output, nullptr};
    }
    // Fields that the platform left out become empty texts. The account name and password come
    // from the input, not from the answer.
    const auto account = Answers::NewAccount(output.userId.value_or(""), output.token.value_or(""));
    account->Account = input.Account;
    account->PassWord = input.Pass;
    account->Telephone = output.phone.value_or("");
    account->BindIDNumber = output.idCard.value_or("");
    account->RealName = output.realName.value_or("");
    account->Certification = output.certification;
    co_return {output, account};
}

Task<std::optional<VexaLoginOutcome>> LogInThroughForm(ChannelLogin login, VexaLoginForm form, std::string hookName) {
    const auto input = co_await login.Wait(Host::Require(form, hookName)());
    if (!input || input->Account.empty() || input->Pass.empty()) {
        co_return std::nullopt;
    }
    co_return co_await LogInAtPlatform(login, *input);
}

}  // namespace QuorPlatform
