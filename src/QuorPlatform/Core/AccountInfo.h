#pragma once

#include <string>
#include <string_view>

#include "QuorPlatform/Core/Requests/LoginServerRequests.h"

namespace QuorPlatform {

/// The signed-in player's account. A channel adapter makes it and the SDK manager keeps it.
struct AccountInfo {
    std::string Account;   ///< The passport name.
    std::string PassWord;  ///< Kept in memory only.
    std::string Token;
    std::string UserId;  ///< The platform's, and the key of every request about the user.
    std::string RegCode;
    std::string Telephone;
    std::string BindIDNumber;
    std::string RealName;
    bool Certification = false;  ///< Whether the account has passed real-name certification.
    std::string OriginalId;      ///< The user id at the outside login provider, where there is one.

    bool IsBindedTelephone() const { return !Telephone.empty(); }
    bool IsBindedIDNumber() const { return !BindIDNumber.empty(); }

    /// Takes over the user id and the token that a successful server list may carry.
    void RefreshByAPIOutput(const ServerList::Output& output);
};

/// Tells guest accounts apart.
class TouristsRegisterExtension {
public:
    /// Whether the last anti-addiction answer called the account a guest.
    static inline bool isTourists = false;

    static bool IsTouristRegisterAccount(std::string_view accountName) { return accountName.starts_with("GUEST_"); }
};

}  // namespace QuorPlatform
