#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "QuorPlatform/Core/BasePlatformAPI.h"

namespace QuorPlatform {

/// Makes the platform's order, with which every payment begins.
struct CreatePayOrderWire {
    static constexpr std::string_view Path = "pay/createPayOrder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text userId;
        Text productUid;
        Text payType;
        std::int32_t serverIndex = 0;
        std::int32_t source = 0;
        Text deviceName;
        std::int32_t payPrice = 0;
        QUOR_RECORD(Input, (), userId, productUid, payType, serverIndex, source, deviceName, payPrice)
    };
    struct Output : BasePlatformOutput {
        Text order_uid;
        QUOR_RECORD(Output, (BasePlatformOutput), order_uid)
    };
};
using CreatePayOrder = PlatformRequest<CreatePayOrderWire>;

struct aliPayUnifiedorderWire {
    static constexpr std::string_view Path = "pay/aliUnifiedorder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderUid;
        Text returnUrl;
        Text trade_type;
        QUOR_RECORD(Input, (), orderUid, returnUrl, trade_type)
    };
    struct Output : BasePlatformOutput {
        Text unifiedData;
        QUOR_RECORD(Output, (BasePlatformOutput), unifiedData)
    };
};
using aliPayUnifiedorder = PlatformRequest<aliPayUnifiedorderWire>;

struct WeChatUnifiedorderWire {
    static constexpr std::string_view Path = "pay/wechatUnifiedorder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderUid;
        Text trade_type;
        QUOR_RECORD(Input, (), orderUid, trade_type)
    };
    struct Output : BasePlatformOutput {
        Text unifiedData;
        QUOR_RECORD(Output, (BasePlatformOutput), unifiedData)
    };
};
using WeChatUnifiedorder = PlatformRequest<WeChatUnifiedorderWire>;

struct YsdkUnifiedorderWire {
    static constexpr std::string_view Path = "pay/ysdkUnifiedorder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text openId;
        Text openKey;
        Text payType;
        Text pf;
        Text pfkey;
        Text zoneid;
        Text goodsurl;
        Text orderUid;
        QUOR_RECORD(Input, (), openId, openKey, payType, pf, pfkey, zoneid, goodsurl, orderUid)
    };
    struct Output : BasePlatformOutput {
        Text url_params;
        QUOR_RECORD(Output, (BasePlatformOutput), url_params)
    };
};
using YsdkUnifiedorder = PlatformRequest<YsdkUnifiedorderWire>;

/// Hands in a store's receipt.
struct ReportPayOrderWire {
    static constexpr std::string_view Path = "pay/reportPayOrder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text order_uid;
        Text payType;
        Text receipt_data;
        Text purchaseData;
        Text signture;  ///< So spelled by the server.
        Text idfv;
        QUOR_RECORD(Input, (), order_uid, payType, receipt_data, purchaseData, signture, idfv)
    };
    using Output = BasePlatformOutput;
};
using ReportPayOrder = PlatformRequest<ReportPayOrderWire>;

/// Makes a simulated order.
struct SimulateOrderWire {
    static constexpr std::string_view Path = "pay/simulateOrder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text userId;
        Text productUid;
        Text payType;
        std::int32_t serverIndex = 0;
        std::int32_t source = 0;
        Text deviceName;
        float payPrice = 0;
        QUOR_RECORD(Input, (), userId, productUid, payType, serverIndex, source, deviceName, payPrice)
    };
    struct Output : BasePlatformOutput {
        Text order_uid;
        QUOR_RECORD(Output, (BasePlatformOutput), order_uid)
    };
};
using SimulateOrder = PlatformRequest<SimulateOrderWire>;

struct BilibiliSignOrderWire {
    static constexpr std::string_view Path = "pay/bilibiliUnifiedorder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct BilibiliPayParameter {
        Text uid;
        Text username;
        Text role;
        Text serverId;
        std::int32_t total_fee = 0;
        std::int32_t game_money = 0;
        Text out_trade_no;
        Text subject;
        Text body;
        Text extension_info;
        Text notify_url;
        Text order_sign;
        QUOR_RECORD(BilibiliPayParameter, (), uid, username, role, serverId, total_fee, game_money, out_trade_no,
                    subject, body, extension_info, notify_url, order_sign)
    };

    struct Input {
        Text out_trade_no;
        Text username;
        Text role;
        Text serverId;
        QUOR_RECORD(Input, (), out_trade_no, username, role, serverId)
    };
    struct Output : BasePlatformOutput {
        std::optional<BilibiliPayParameter> unifiedData;
        QUOR_RECORD(Output, (BasePlatformOutput), unifiedData)
    };
};
using BilibiliSignOrder = PlatformRequest<BilibiliSignOrderWire>;

/// Has an order signed for the Black Shark store.
struct HeishaSignOrderWire {
    static constexpr std::string_view Path = "pay/blacksharkSign";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderUuid;
        Text userId;
        QUOR_RECORD(Input, (), orderUuid, userId)
    };
    struct Output : BasePlatformOutput {
        Text app_id;
        Text product_code;
        Text product_body;
        Text product_detail;
        Text total_amount;
        Text out_trade_no;
        Text notify_url;
        Text uid;
        Text time_start;
        Text time_expire;
        Text sign;
        std::int32_t buyNum = 0;
        QUOR_RECORD(Output, (BasePlatformOutput), app_id, product_code, product_body, product_detail, total_amount,
                    out_trade_no, notify_url, uid, time_start, time_expire, sign, buyNum)
    };
};
using HeishaSignOrder = PlatformRequest<HeishaSignOrderWire>;

/// Has an order signed for the 9game store.
struct AligamesGameSignWire {
    static constexpr std::string_view Path = "pay/get9gameSign";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderUid;
        QUOR_RECORD(Input, (), orderUid)
    };
    struct Output : BasePlatformOutput {
        Text amount;
        Text accountId;
        Text cpOrderId;
        Text signType;
        Text sign;
        QUOR_RECORD(Output, (BasePlatformOutput), amount, accountId, cpOrderId, signType, sign)
    };
};
using AligamesGameSign = PlatformRequest<AligamesGameSignWire>;

/// Hands in Huawei's purchase data, where other stores have a receipt.
struct HuaweiReportPayOrderWire {
    static constexpr std::string_view Path = "pay/reportPayOrder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text order_uid;
        Text payType;
        Text inAppPurchaseData;
        Text inAppDataSignature;
        QUOR_RECORD(Input, (), order_uid, payType, inAppPurchaseData, inAppDataSignature)
    };
    using Output = BasePlatformOutput;
};
using HuaweiReportPayOrder = PlatformRequest<HuaweiReportPayOrderWire>;

struct VivoSignOrderWire {
    static constexpr std::string_view Path = "pay/vivoSign";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderUuid;
        QUOR_RECORD(Input, (), orderUuid)
    };
    struct Output : BasePlatformOutput {
        Text appId;
        Text cpOrderNumber;
        Text productName;
        Text productDesc;
        Text orderAmount;
        Text notifyUrl;
        Text signature;
        Text signMethod;
        QUOR_RECORD(Output, (BasePlatformOutput), appId, cpOrderNumber, productName, productDesc, orderAmount,
                    notifyUrl, signature, signMethod)
    };
};
using VivoSignOrder = PlatformRequest<VivoSignOrderWire>;

/// Has an unfinished vivo order delivered.
struct VivoResendOrderWire {
    static constexpr std::string_view Path = "pay/vivoResendOrder";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderNo;
        QUOR_RECORD(Input, (), orderNo)
    };
    using OutPut = BasePlatformOutput;
    using Output = OutPut;
};
using VivoResendOrder = PlatformRequest<VivoResendOrderWire>;

struct OppoSignOrderWire {
    static constexpr std::string_view Path = "pay/oppoNotifyUrl";
    static constexpr ServerKind Server = ServerKind::Pay;

    struct Input {
        Text orderUuid;
        QUOR_RECORD(Input, (), orderUuid)
    };
    struct OutPut : BasePlatformOutput {
        Text notifyUrl;
        std::int32_t amount = 0;
        Text productName;
        Text productDesc;
        QUOR_RECORD(OutPut, (BasePlatformOutput), notifyUrl, amount, productName, productDesc)
    };
    using Output = OutPut;
};
using OppoSignOrder = PlatformRequest<OppoSignOrderWire>;

}  // namespace QuorPlatform
