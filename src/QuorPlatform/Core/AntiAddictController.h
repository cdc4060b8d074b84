#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Host/Engine/Task.h"
#include "Host/System/Enum.h"
#include "QuorPlatform/Core/Requests/AccountServerRequests.h"

namespace QuorPlatform {

struct BindIdCardResult {
    bool CancelBind = false;  ///< The player closed the dialog.
    Text IdCard;
    Text RealName;
};

/// The game's dialogs. Each task ends when the player is done with its dialog.
class IAntiAddictHandler {
public:
    virtual ~IAntiAddictHandler() = default;

    /// Asks for the identity card and the legal name.
    virtual Task<BindIdCardResult> StartBindIdCard() = 0;

    /// Shows how one attempt to bind them went.
    virtual Task<> ShowBindCardTip(AntiBindIdCard::Output result) = 0;

    // These three are for the game's own use.
    virtual Task<> ShowAntiAddictTouristBox() = 0;
    virtual Task<> ShowAntiAddictEffectBox() = 0;
    virtual Task<> ShowAntiAddictTipst(std::int32_t code, std::string tips) = 0;
};

/// Applies the account server's real-name and minor-protection rules to the signed-in player. Without one the
/// requests name the empty user id.
///
/// The questions are answered from the last state that the server sent, which a logout does not clear.
class AntiAddictController {
public:
    /// "16" stands for the younger minors and "18" for the older.
    enum class RetCode : std::int32_t {
        Success = 0,
        Fail = 1,
        CantPurchase = 2,
        BeyondSinglePurchaseLimit16 = 3,
        BeyondMonthPurchaseLimit16 = 4,
        BeyondSinglePurchaseLimit18 = 5,
        BeyondMonthPurchaseLimit18 = 6,
    };
    QUOR_NESTED_ENUM(RetCode, Success, Fail, CantPurchase, BeyondSinglePurchaseLimit16, BeyondMonthPurchaseLimit16,
                     BeyondSinglePurchaseLimit18, BeyondMonthPurchaseLimit18)

    /// While it is false nothing is restricted and no state is fetched. The server can switch it off, never on.
    static inline bool Enabled = false;

    /// A flow that needs a dialog fails without it.
    static inline std::shared_ptr<IAntiAddictHandler> AntiAddictHandler;

    /// Fetches the state. An answer that failed, or that carries none, changes nothing.
    static Task<GetAntiInfo::Output> Refresh();

    /// Refreshes, and has the player bind an identity card for as long as the server wants one. Return code 0 lets the
    /// player go on. It is -1 when the player cancels or is refused, and that of the refresh when this fails.
    static Task<GetAntiInfo::Output> StartAntiAddictFlow();

    /// Whether the server accepted the card. The state is not refreshed.
    static Task<bool> AntiBindIdCard(Text idCard, Text realName);

    static bool HasBindIdCard();

    /// A player counts as a minor who may not pay until the server has said otherwise.
    static bool HasUnderageEffect();
    static RetCode CanPurchase();

    /// Also checks a price in yuan against the limits of one purchase and of the month. Reaching a limit is allowed.
    static RetCode CanPurchaseThisItem(float rmb);
};

}  // namespace QuorPlatform
