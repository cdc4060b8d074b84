#pragma once

#include <string_view>

#include "QuorPlatform/Core/BasePlatformAPI.h"

namespace QuorPlatform {

/// The identifiers by which an advertising channel knows the device.
struct DeviceReportInput {
    Text imei;
    Text oaid;
    Text idfa;
    Text android_id;
    Text model;
    Text adType;
    Text userAgent;
    QUOR_RECORD(DeviceReportInput, (), imei, oaid, idfa, android_id, model, adType, userAgent)
};

struct AppsflyerRegisterWire {
    static constexpr std::string_view Path = "report/register";
    static constexpr ServerKind Server = ServerKind::AppsFlyerReport;

    struct Input {
        Text userId;
        Text appsflyerId;
        Text idfa;
        Text advertisingId;
        Text registrationMethod;
        Text os;
        QUOR_RECORD(Input, (), userId, appsflyerId, idfa, advertisingId, registrationMethod, os)
    };
    using Output = BasePlatformOutput;
};
using AppsflyerRegister = PlatformRequest<AppsflyerRegisterWire>;

struct AppsflyerinfoAddOrUpdateWire {
    static constexpr std::string_view Path = "report/infoAddOrUpdate";
    static constexpr ServerKind Server = ServerKind::AppsFlyerReport;

    struct Input {
        Text userId;
        Text appsflyerId;
        Text idfa;
        Text advertisingId;
        Text os;
        QUOR_RECORD(Input, (), userId, appsflyerId, idfa, advertisingId, os)
    };
    using Output = BasePlatformOutput;
};
using AppsflyerinfoAddOrUpdate = PlatformRequest<AppsflyerinfoAddOrUpdateWire>;

struct ReportActivateWire {
    static constexpr std::string_view Path = "report/activate";
    static constexpr ServerKind Server = ServerKind::ChinaReport;

    using Input = DeviceReportInput;
    using Output = BasePlatformOutput;
};
using ReportActivate = PlatformRequest<ReportActivateWire>;

struct ReportRegisterWire {
    static constexpr std::string_view Path = "report/register";
    static constexpr ServerKind Server = ServerKind::ChinaReport;

    using Input = DeviceReportInput;
    using Output = BasePlatformOutput;
};
using ReportRegister = PlatformRequest<ReportRegisterWire>;

struct DeviceInfoAddOrUpdateWire {
    static constexpr std::string_view Path = "device/infoAddOrUpdate";
    static constexpr ServerKind Server = ServerKind::ChinaReport;

    struct Input {
        Text imei;
        Text oaid;
        Text idfa;
        Text android_id;
        Text model;
        Text adType;
        Text userId;
        Text userAgent;
        QUOR_RECORD(Input, (), imei, oaid, idfa, android_id, model, adType, userId, userAgent)
    };
    using Output = BasePlatformOutput;
};
using DeviceInfoAddOrUpdate = PlatformRequest<DeviceInfoAddOrUpdateWire>;

/// Reports that the player came back on the second day.
struct ReportTwokeepWire {
    static constexpr std::string_view Path = "report/twokeep";
    static constexpr ServerKind Server = ServerKind::ChinaReport;

    using Input = DeviceReportInput;
    using Output = BasePlatformOutput;
};
using ReportTwokeep = PlatformRequest<ReportTwokeepWire>;

}  // namespace QuorPlatform
