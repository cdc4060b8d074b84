/*
 * Turns the answer texts of SDKs into results and accounts, and logs how starts and payments went.
 * A malformed payment answer becomes a logged failure, while a malformed login answer raises, so
 * `PairedAccount` gives no null. The paired forms split the text first and then rest on
 * `PayResult` and `NewAccount`.
 */
#include "QuorPlatform/SDK/Answers.h"

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "Host/System/MaskSecrets.h"
#include "Host/System/Text.h"
#include "QuorPlatform/SDK/GoogleAnswers.h"

namespace QuorPlatform::Answers {

// Compares the whole text: "-1" fails, but "-1|x" and an empty text count as successes.
ChannelResult UnlessFailed(const std::string& answer) {
    return {answer != Failed, answer};
}

ChannelResult InitResult(bool isSuccess, const std::string& reason, std::string_view successLine,
                         std::string_view failureLine) {
    ChannelResult result{isSuccess, isSuccess ? "" : reason};
    Host::Log::Info(
        Host::Format("{0}{1}", isSuccess ? successLine : failureLine, GoogleAnswers::ForTheLog(result.Message)));
    return result;
}

bool PayResult(bool isPaid, const std::string& reason) {
    Host::Log::Info(isPaid ? "支付成功" : "支付失败" + Host::MaskSecrets(reason));
    return isPaid;
}

// With `paidCode` "7", the answer "7|x" is paid, while "7" has one part and "7|x|y" three, so both
// are failures.
bool PairedPayResult(const std::string& answer, std::string_view paidCode) {
    const auto parts = Host::Split(answer, '|');
    return PayResult(parts.size() == 2 && parts[0] == paidCode, answer);
}

std::shared_ptr<AccountInfo> NewAccount(std::string userId, std::string token) {
    auto account = std::make_shared<AccountInfo>();
    account->UserId = std::move(userId);
    account->Token = std::move(token);
    return account;
}

// With '@', "u1@t1" gives user id "u1" and token "t1". "u1@t1@x" has three parts and raises, so
// neither part may contain the separator.
std::shared_ptr<AccountInfo> PairedAccount(const std::string& answer, char separator, std::string_view sdkName) {
    const auto parts = Host::Split(answer, separator);
    if (parts.size() != 2) {
        throw Host::ConfidentialFormatError(Host::Format("{0} sdk login return error: ", sdkName), answer);
    }
    return NewAccount(parts[0], parts[1]);
}

}  // namespace QuorPlatform::Answers
