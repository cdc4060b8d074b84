/*
 * Fetches the player's anti-addiction state and answers questions about age and purchases from it.
 * Refresh writes the kept state, the guest flag and, on the server's word, Enabled; the
 * synchronous questions just read. The flow alternates Refresh with the game's dialogs until the
 * server is satisfied, the player cancels or the binding is refused. While the rules are on,
 * purchases stay blocked until a Refresh has brought payment data.
 */
#include "QuorPlatform/Core/AntiAddictController.h"

#include "Host/Engine/Engine.h"
#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "QuorPlatform/Core/AccountInfo.h"
#include "QuorPlatform/Core/PlatformInterface.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {
namespace {

constexpr std::int32_t FlowFailedRetCode = -1;
constexpr std::int32_t BindingRefusedRetCode = 616;
constexpr std::int32_t RefusedStatus = 5;
constexpr std::int32_t AdultAgeFlag = 4;

struct ControllerState {
    /// Until the server has sent one, every part of it is absent.
    GetAntiInfo::AntiInfo VexaAntiInfo;
};

GetAntiInfo::AntiInfo& KeptInfo() {
    return Host::EngineState<ControllerState>().VexaAntiInfo;
}

// Evaluated for each request, so a flow that outlives a change of account names the new one in its
// next request.
std::string UserId() {
    const auto& account = SDKManager::AccountInfo();
    return account ? account->UserId : "";
}

/// A share of its own keeps the handler alive while its dialog is open, even if the game replaces it.
std::shared_ptr<IAntiAddictHandler> Handler() {
    return Host::Require(AntiAddictController::AntiAddictHandler, "AntiAddictController.AntiAddictHandler");
}

// Changes the return code alone, so the caller can still read the status.
GetAntiInfo::Output Failed(GetAntiInfo::Output output) {
    output.retCode = FlowFailedRetCode;
    return output;
}

}  // namespace

Task<GetAntiInfo::Output> AntiAddictController::Refresh() {
    if (!Enabled) {
        co_return GetAntiInfo::Output();
    }
    GetAntiInfo::Output output = co_await PlatformInterface::GetAntiInfo(UserId());
    if (!PlatformInterface::IsSuccess(output) || !output.antiInfo) {
        co_return output;
    }
    // Replaces the whole state: a part that this answer lacks becomes absent instead of keeping
    // its old value.
    const GetAntiInfo::AntiInfo& info = KeptInfo() = *output.antiInfo;
    if (info.antiUnderageInfo && info.antiUnderageInfo->underageEnable == 0) {
        Enabled = false;
        Host::Log::Info("StartAntiAddictFlow:Enabled = false, from remote setting!");
    }
    // Without guest data the flag falls back to false, even if an earlier answer had set it.
    TouristsRegisterExtension::isTourists = info.antiTouristsInfo && info.antiTouristsInfo->isTourists == 1;
    co_return output;
}

Task<GetAntiInfo::Output> AntiAddictController::StartAntiAddictFlow() {
    while (true) {
        GetAntiInfo::Output output = co_await Refresh();
        // A failed refresh also ends the flow here, with its own return code.
        if (!PlatformInterface::IsSuccess(output) || output.fcmStatus == 0 || output.fcmStatus == 1) {
            co_return output;
        }
        if (output.fcmStatus == RefusedStatus) {
            co_return Failed(output);
        }

        const BindIdCardResult typed = co_await Handler()->StartBindIdCard();
        if (typed.CancelBind) {
            co_return Failed(output);
        }
        // Any result but 616 leads to another refresh, whose status decides whether the dialog
        // opens again.
        const auto binding = co_await PlatformInterface::AntiBindIdCard(UserId(), typed.IdCard, typed.RealName);
        co_await Handler()->ShowBindCardTip(binding);
        if (binding.retCode == BindingRefusedRetCode) {
            // The output predates the binding, so the refusal is written into it; callers see
            // status 5 for both kinds of refusal.
            output.fcmStatus = RefusedStatus;
            co_return Failed(output);
        }
    }
}

Task<bool> AntiAddictController::AntiBindIdCard(Text idCard, Text realName) {
    co_return PlatformInterface::IsSuccess(co_await PlatformInterface::AntiBindIdCard(UserId(), idCard, realName));
}

bool AntiAddictController::HasBindIdCard() {
    const auto& underage = KeptInfo().antiUnderageInfo;
    return underage && underage->isBindIdCard == 1;
}

bool AntiAddictController::HasUnderageEffect() {
    const auto& pay = KeptInfo().antiPayInfo;
    return Enabled && !(pay && pay->payAgeFlag == AdultAgeFlag);
}

AntiAddictController::RetCode AntiAddictController::CanPurchase() {
    const auto& pay = KeptInfo().antiPayInfo;
    return !Enabled || (pay && pay->canPay == 1) ? RetCode::Success : RetCode::CantPurchase;
}

AntiAddictController::RetCode AntiAddictController::CanPurchaseThisItem(float rmb) {
    // Returning here when the rules are off also protects the dereference below: past this line
    // canPay was 1, so the payment data exists.
    if (const RetCode general = CanPurchase(); general != RetCode::Success || !Enabled) {
        return general;
    }
    const GetAntiInfo::AntiPayInfo& pay = *KeptInfo().antiPayInfo;
    if (pay.payLock != 1) {
        return RetCode::Success;
    }
    // Age flags 1 and 2 select the "16" codes, any other flag the "18" ones.
    const bool isYounger = pay.payAgeFlag == 1 || pay.payAgeFlag == 2;
    // Tested first, so a price beyond both limits reports the single one.
    if (rmb > pay.singlePay) {
        return isYounger ? RetCode::BeyondSinglePurchaseLimit16 : RetCode::BeyondSinglePurchaseLimit18;
    }
    // With 150 spent of 200, a price of 50 passes and 51 does not.
    if (pay.paySum + rmb > pay.limitPay) {
        return isYounger ? RetCode::BeyondMonthPurchaseLimit16 : RetCode::BeyondMonthPurchaseLimit18;
    }
    return RetCode::Success;
}

}  // namespace QuorPlatform
