#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "QuorPlatform/Core/BasePlatformAPI.h"

namespace QuorPlatform {

/// Asks for the one game server that an activation code opens.
struct GetOneServerWire {
    static constexpr std::string_view Path = "getoneserver";
    static constexpr ServerKind Server = ServerKind::Login;

    struct Input {
        Text zoneName;
        Text userId;
        Text userToken;
        Text aCode;
        QUOR_RECORD(Input, (), zoneName, userId, userToken, aCode)
    };
    struct Output : BasePlatformOutput {
        Text gameId;
        Text zoneName;
        std::int32_t serverIndex = 0;
        Text serverIpPort;
        Text serverVersion;
        Text userId;
        QUOR_RECORD(Output, (BasePlatformOutput), gameId, zoneName, serverIndex, serverIpPort, serverVersion, userId)
    };
};
using GetOneServer = PlatformRequest<GetOneServerWire>;

/// Lists the game servers. See also `AccountInfo::RefreshByAPIOutput`.
struct ServerListWire : IShowMask {
    static constexpr std::string_view Path = "serverlist";
    static constexpr ServerKind Server = ServerKind::Login;

    struct ServerInfo {
        Text gameId;
        Text serverIndex;
        Text zoneName;
        Text serverName;
        Text serverIpPort;
        std::int32_t serverState = 0;
        Text recommend;
        Text serverVersion;
        Text apkURL;
        std::int32_t sort = 0;
        std::int32_t retCode = 0;  ///< This server's own, whatever the list's is.
        Text retDes;
        Text areaId;
        std::int32_t serverGroupId = 0;
        Text serverGroupName;
        QUOR_RECORD(ServerInfo, (), gameId, serverIndex, zoneName, serverName, serverIpPort, serverState, recommend,
                    serverVersion, apkURL, sort, retCode, retDes, areaId, serverGroupId, serverGroupName)
    };

    struct Input {
        Text gameId;
        Text zoneName;
        Text userId;
        Text userToken;
        Text deviceName;
        std::int32_t source = 0;
        Text mac;
        Text endPoint;
        Text clientVersion;
        Text areaId;
        QUOR_RECORD(Input, (), gameId, zoneName, userId, userToken, deviceName, source, mac, endPoint, clientVersion,
                    areaId)
    };
    struct Output : BasePlatformOutput {
        std::optional<std::vector<ServerInfo>> serverlist;
        Text userId;
        Text userToken;
        std::int32_t newUser = 0;
        QUOR_RECORD(Output, (BasePlatformOutput), serverlist, userId, userToken, newUser)
    };
};
using ServerList = PlatformRequest<ServerListWire>;

/// Writes one slot of the data that the login server keeps for a user.
struct UploadUserInfoWire {
    static constexpr std::string_view Path = "upload_user_info";
    static constexpr ServerKind Server = ServerKind::Login;

    struct Input {
        Text userId;
        Text userToken;
        std::int32_t dataIndex = 0;
        Text dataContent;
        QUOR_RECORD(Input, (), userId, userToken, dataIndex, dataContent)
    };
    using Output = BasePlatformOutput;
};
using UploadUserInfo = PlatformRequest<UploadUserInfoWire>;

/// Tells which game server the user entered last.
struct ReportUserServerWire {
    static constexpr std::string_view Path = "reportUserServer";
    static constexpr ServerKind Server = ServerKind::Login;

    struct Input {
        Text userId;
        Text serverIndex;
        QUOR_RECORD(Input, (), userId, serverIndex)
    };
    using Output = BasePlatformOutput;
};
using ReportUserServer = PlatformRequest<ReportUserServerWire>;

struct GetNoticeWire {
    static constexpr std::string_view Path = "get_notice";
    static constexpr ServerKind Server = ServerKind::Login;

    struct NoticeInfo {
        Text noticeCont;
        std::int32_t noticeId = 0;
        Text noticeTitle;
        QUOR_RECORD(NoticeInfo, (), noticeCont, noticeId, noticeTitle)
    };

    struct Input {
        std::int32_t noticeNum = 0;
        Text areaId;
        QUOR_RECORD(Input, (), noticeNum, areaId)
    };
    struct Output : BasePlatformOutput {
        std::optional<std::vector<NoticeInfo>> noticeDetail;
        QUOR_RECORD(Output, (BasePlatformOutput), noticeDetail)
    };
};
using GetNotice = PlatformRequest<GetNoticeWire>;

/// Reads one slot of the data that the login server keeps for a user.
struct GetUserInfoWire {
    static constexpr std::string_view Path = "get_user_info";
    static constexpr ServerKind Server = ServerKind::Login;

    struct Input {
        Text userId;
        Text userToken;
        std::int32_t dataIndex = 0;
        QUOR_RECORD(Input, (), userId, userToken, dataIndex)
    };
    struct Output : BasePlatformOutput {
        Text dataContent;
        Text userId;
        QUOR_RECORD(Output, (BasePlatformOutput), dataContent, userId)
    };
};
using GetUserInfo = PlatformRequest<GetUserInfoWire>;

}  // namespace QuorPlatform
