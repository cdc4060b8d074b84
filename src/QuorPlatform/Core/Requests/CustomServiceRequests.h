#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuorPlatform/Core/BasePlatformAPI.h"

namespace QuorPlatform {

/// Opens a ticket.
struct CustomServiceSubmitQuestionWire {
    static constexpr std::string_view Path = "submit_question";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Input {
        Text userId;
        Text userToken;
        Text userName;
        Text serverIndex;
        Text quTitle;
        Text question;
        Text phoneType;
        QUOR_RECORD(Input, (), userId, userToken, userName, serverIndex, quTitle, question, phoneType)
    };
    struct Output : BasePlatformOutput {
        Text interfaceName;
        std::int32_t userId = 0;
        QUOR_RECORD(Output, (BasePlatformOutput), interfaceName, userId)
    };
};
using CustomServiceSubmitQuestion = PlatformRequest<CustomServiceSubmitQuestionWire>;

/// Lists the user's tickets.
struct CustomServiceGetWoinfosWire {
    static constexpr std::string_view Path = "get_woinfos";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct WoInfo {
        std::int64_t qu_time = 0;
        Text woId;
        bool looked = false;
        std::int64_t ans_time = 0;
        Text quTitle;
        Text status;
        QUOR_RECORD(WoInfo, (), qu_time, woId, looked, ans_time, quTitle, status)
    };

    struct Input {
        Text userId;
        Text userToken;
        Text serverIndex;
        QUOR_RECORD(Input, (), userId, userToken, serverIndex)
    };
    struct Output : BasePlatformOutput {
        std::optional<std::vector<WoInfo>> woInfos;
        QUOR_RECORD(Output, (BasePlatformOutput), woInfos)
    };
};
using CustomServiceGetWoinfos = PlatformRequest<CustomServiceGetWoinfosWire>;

/// Fetches the questions and answers of one ticket.
struct CustomServiceGetWoDetailWire {
    static constexpr std::string_view Path = "get_wo_detail";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Answer {
        Text ans;
        Text ans_admin;
        std::int64_t ans_time = 0;
        QUOR_RECORD(Answer, (), ans, ans_admin, ans_time)
    };
    struct Detail {
        std::int64_t qu_time = 0;
        Text qu;
        std::optional<std::vector<Answer>> answer;
        QUOR_RECORD(Detail, (), qu_time, qu, answer)
    };

    struct Input {
        Text userId;
        Text userToken;
        Text woId;
        QUOR_RECORD(Input, (), userId, userToken, woId)
    };
    struct Output : BasePlatformOutput {
        Text details;  ///< JSON text, for the game to read with `Detail` and `Answer`.
        bool followUp = false;
        Text qutitle;
        QUOR_RECORD(Output, (BasePlatformOutput), details, followUp, qutitle)
    };
};
using CustomServiceGetWoDetail = PlatformRequest<CustomServiceGetWoDetailWire>;

/// Adds a question to a ticket.
struct CustomServiceContinueQuestionWire {
    static constexpr std::string_view Path = "continue_question";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Input {
        Text userId;
        Text userToken;
        Text question;
        Text woId;
        QUOR_RECORD(Input, (), userId, userToken, question, woId)
    };
    using Output = BasePlatformOutput;
};
using CustomServiceContinueQuestion = PlatformRequest<CustomServiceContinueQuestionWire>;

/// Deletes one ticket.
struct CustomServiceDelWoinfoWire {
    static constexpr std::string_view Path = "del_woinfo";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Input {
        Text userId;
        Text userToken;
        Text woId;
        QUOR_RECORD(Input, (), userId, userToken, woId)
    };
    using Output = BasePlatformOutput;
};
using CustomServiceDelWoinfo = PlatformRequest<CustomServiceDelWoinfoWire>;

/// Deletes several tickets.
struct CustomServiceDelWoinfosWire {
    static constexpr std::string_view Path = "del_woinfos";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Input {
        Text userId;
        Text userToken;
        std::optional<std::vector<std::string>> woIds;
        QUOR_RECORD(Input, (), userId, userToken, woIds)
    };
    using Output = BasePlatformOutput;
};
using CustomServiceDelWoinfos = PlatformRequest<CustomServiceDelWoinfosWire>;

/// Asks whether there are unread answers.
struct CustomServiceRedPointWire {
    static constexpr std::string_view Path = "get_redpointflag";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Input {
        Text userId;
        Text userToken;
        Text serverIndex;
        QUOR_RECORD(Input, (), userId, userToken, serverIndex)
    };
    struct Output : BasePlatformOutput {
        bool flag = false;
        std::int32_t count = 0;
        QUOR_RECORD(Output, (BasePlatformOutput), flag, count)
    };
};
using CustomServiceRedPoint = PlatformRequest<CustomServiceRedPointWire>;

/// Opens a ticket too, but with the server index as a number and the user id coming back as a text.
struct SubmitQuestionWire {
    static constexpr std::string_view Path = "submit_question";
    static constexpr ServerKind Server = ServerKind::ServiceCenter;

    struct Input {
        Text userId;
        Text userToken;
        Text userName;
        std::int32_t serverIndex = 0;
        Text quTitle;
        Text question;
        Text phoneType;
        QUOR_RECORD(Input, (), userId, userToken, userName, serverIndex, quTitle, question, phoneType)
    };
    struct Output : BasePlatformOutput {
        Text userId;
        QUOR_RECORD(Output, (BasePlatformOutput), userId)
    };
};
using SubmitQuestion = PlatformRequest<SubmitQuestionWire>;

}  // namespace QuorPlatform
