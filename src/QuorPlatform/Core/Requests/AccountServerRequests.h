#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "QuorPlatform/Core/BasePlatformAPI.h"

namespace QuorPlatform {

/// The answer that adds only the name of the server's operation.
struct InterfaceNameOutput : BasePlatformOutput {
    Text interfaceName;
    QUOR_RECORD(InterfaceNameOutput, (BasePlatformOutput), interfaceName)
};

/// Signs in with a passport and its password, or with an outside provider's user id and token.
struct LoginWire {
    static constexpr std::string_view Path = "login";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text passportId;
        Text password;
        Text channelID;
        Text thirdUserId;
        Text thirdToken;
        QUOR_RECORD(Input, (), passportId, password, channelID, thirdUserId, thirdToken)
    };
    struct Output : BasePlatformOutput {
        Text userId;
        Text token;
        Text interfaceName;
        Text phone;
        Text realName;
        Text idCard;
        bool certification = false;
        QUOR_RECORD(Output, (BasePlatformOutput), userId, token, interfaceName, phone, realName, idCard, certification)
    };
};
using Login = PlatformRequest<LoginWire>;

struct UpdateUserAccountWire {
    static constexpr std::string_view Path = "updateUserAccount";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text passportId;
        Text password;
        Text userId;
        QUOR_RECORD(Input, (), passportId, password, userId)
    };
    using Output = InterfaceNameOutput;
};
using UpdateUserAccount = PlatformRequest<UpdateUserAccountWire>;

/// Changes the password.
struct PasswordWire {
    static constexpr std::string_view Path = "password";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text passportId;
        Text password;
        Text newPassword;
        std::int32_t verifyCode = 0;
        Text clientId;  ///< This and the next two go out as null: the envelope carries the real ones.
        Text version;
        Text sign;
        QUOR_RECORD(Input, (), passportId, password, newPassword, verifyCode, clientId, version, sign)
    };
    using Output = InterfaceNameOutput;
};
using Password = PlatformRequest<PasswordWire>;

struct BindphoneWire {
    static constexpr std::string_view Path = "bindphone";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text phone;
        Text verCode;
        Text passportId;
        QUOR_RECORD(Input, (), phone, verCode, passportId)
    };
    using Output = InterfaceNameOutput;
};
using Bindphone = PlatformRequest<BindphoneWire>;

struct UnBindphoneWire {
    static constexpr std::string_view Path = "unbindphone";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text phone;
        Text verCode;
        Text passportId;
        QUOR_RECORD(Input, (), phone, verCode, passportId)
    };
    using Output = InterfaceNameOutput;
};
using UnBindphone = PlatformRequest<UnBindphoneWire>;

/// Certifies the real name with an identity card.
struct BindIdcardWire {
    static constexpr std::string_view Path = "certification";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text realName;
        Text cardValue;
        Text cardType;
        Text userId;
        QUOR_RECORD(Input, (), realName, cardValue, cardType, userId)
    };
    using Output = InterfaceNameOutput;
};
using BindIdcard = PlatformRequest<BindIdcardWire>;

/// Has a verification code sent to a phone.
struct GetVercodeWire {
    static constexpr std::string_view Path = "getvercode";
    static constexpr ServerKind Server = ServerKind::Account;

    enum class EnumVercodeType : std::int32_t { Null = 0, BindTelephone = 1, UnbindTelephone = 2 };

    struct Input {
        Text phone;
        std::int32_t tmplType = 0;  ///< An `EnumVercodeType`.
        QUOR_RECORD(Input, (), phone, tmplType)
    };
    using Output = InterfaceNameOutput;
};
using GetVercode = PlatformRequest<GetVercodeWire>;

/// Fetches the signed text with which Alipay's sign-in starts.
struct GetAlipayAuthInfoWire {
    static constexpr std::string_view Path = "preauth/getAlipayAuthInfo";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        QUOR_RECORD(Input, ())
    };
    struct Output : BasePlatformOutput {
        Text interfaceName;
        Text authInfo;
        QUOR_RECORD(Output, (BasePlatformOutput), interfaceName, authInfo)
    };
};
using GetAlipayAuthInfo = PlatformRequest<GetAlipayAuthInfoWire>;

/// Sets a new password for a player who has lost the old one.
struct RetrievePasswordWire {
    static constexpr std::string_view Path = "retrieve_pwd";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text passportId;
        Text email;
        Text phone;
        Text newPassword;
        Text verCode;
        QUOR_RECORD(Input, (), passportId, email, phone, newPassword, verCode)
    };
    using Output = InterfaceNameOutput;
};
using RetrievePassword = PlatformRequest<RetrievePasswordWire>;

struct RegisterWire {
    static constexpr std::string_view Path = "register";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text passportId;
        Text password;
        Text verifyCode;
        std::int32_t source = 0;
        Text deviceName;
        Text mac;
        QUOR_RECORD(Input, (), passportId, password, verifyCode, source, deviceName, mac)
    };
    struct Output : BasePlatformOutput {
        Text userId;
        Text interfaceName;
        QUOR_RECORD(Output, (BasePlatformOutput), userId, interfaceName)
    };
};
using Register = PlatformRequest<RegisterWire>;

/// Makes a guest account, whose passport name begins with "GUEST_".
struct TouristsRegisterWire {
    static constexpr std::string_view Path = "touristsRegister";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        std::int32_t source = 0;
        Text deviceName;
        Text mac;
        QUOR_RECORD(Input, (), source, deviceName, mac)
    };
    struct Output : BasePlatformOutput {
        Text userId;
        Text interfaceName;
        Text passportId;
        Text password;
        std::int32_t newUser = 0;
        QUOR_RECORD(Output, (BasePlatformOutput), userId, interfaceName, passportId, password, newUser)
    };
};
using TouristsRegister = PlatformRequest<TouristsRegisterWire>;

/// Binds a guest account to a channel's account.
struct TouristsBindAccountWire {
    static constexpr std::string_view Path = "touristsBindAccount";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text touristsUserId;
        Text bindChannel;
        Text bindPlatform;
        std::int32_t source = 0;
        Text userId;
        Text userToken;
        QUOR_RECORD(Input, (), touristsUserId, bindChannel, bindPlatform, source, userId, userToken)
    };
    using Output = BasePlatformOutput;
};
using TouristsBindAccount = PlatformRequest<TouristsBindAccountWire>;

struct DeviceActiveWire {
    static constexpr std::string_view Path = "device/active";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        std::int32_t sourceId = 0;
        Text mac;
        QUOR_RECORD(Input, (), sourceId, mac)
    };
    using Output = BasePlatformOutput;
};
using DeviceActive = PlatformRequest<DeviceActiveWire>;

/// Fetches the account's anti-addiction state, which `AntiAddictController` acts on.
struct GetAntiInfoWire {
    static constexpr std::string_view Path = "anti/getAntiInfo";
    static constexpr ServerKind Server = ServerKind::Account;

    struct AntiTouristsInfo {
        std::int32_t touristsEnable = 0;
        std::int32_t isTourists = 0;
        QUOR_RECORD(AntiTouristsInfo, (), touristsEnable, isTourists)
    };
    struct AntiUnderageInfo {
        std::int32_t underageEnable = 0;  ///< 0 switches the rules off.
        std::int32_t isBindIdCard = 0;
        Text idCard;
        QUOR_RECORD(AntiUnderageInfo, (), underageEnable, isBindIdCard, idCard)
    };
    struct AntiPayInfo {
        std::int32_t payLock = 0;  ///< 1 when the limits apply.
        std::int32_t canPay = 0;
        float paySum = 0;             ///< Yuan paid this month.
        std::int32_t payAgeFlag = 0;  ///< 1 and 2 are the younger minors, 4 adults, any other the older minors.
        float singlePay = 0;          ///< The limit of one purchase, in yuan.
        float limitPay = 0;           ///< The limit of a month, in yuan.
        QUOR_RECORD(AntiPayInfo, (), payLock, canPay, paySum, payAgeFlag, singlePay, limitPay)
    };
    struct AntiInfo {
        std::optional<AntiTouristsInfo> antiTouristsInfo;
        std::optional<AntiUnderageInfo> antiUnderageInfo;
        std::optional<AntiPayInfo> antiPayInfo;
        QUOR_RECORD(AntiInfo, (), antiTouristsInfo, antiUnderageInfo, antiPayInfo)
    };

    struct Input {
        Text userId;
        QUOR_RECORD(Input, (), userId)
    };
    struct Output : BasePlatformOutput {
        std::optional<AntiInfo> antiInfo;
        std::int32_t fcmStatus = 0;
        QUOR_RECORD(Output, (BasePlatformOutput), antiInfo, fcmStatus)

        std::int32_t state() const { return fcmStatus; }
    };
};
using GetAntiInfo = PlatformRequest<GetAntiInfoWire>;

/// Has an identity card and a legal name checked for the anti-addiction rules.
struct AntiBindIdCardWire {
    static constexpr std::string_view Path = "fcm/authentication/check";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        Text userId;
        Text idNum;
        Text name;
        QUOR_RECORD(Input, (), userId, idNum, name)
    };
    using Output = BasePlatformOutput;
};
using AntiBindIdCard = PlatformRequest<AntiBindIdCardWire>;

/// Reports one step of a new user's way into the game.
struct NewUserReportWire {
    static constexpr std::string_view Path = "loginprocess/report";
    static constexpr ServerKind Server = ServerKind::Account;

    struct Input {
        std::int32_t sourceId = 0;
        Text mac;
        Text deviceModel;
        Text deviceUniqueIdentifier;
        Text clientVersion;
        Text clientVersionType;
        Text step;
        std::int64_t consumeTime = 0;
        Text osVersion;
        Text serverIndex;
        QUOR_RECORD(Input, (), sourceId, mac, deviceModel, deviceUniqueIdentifier, clientVersion, clientVersionType,
                    step, consumeTime, osVersion, serverIndex)
    };
    using Output = BasePlatformOutput;
};
using NewUserReport = PlatformRequest<NewUserReportWire>;

}  // namespace QuorPlatform
