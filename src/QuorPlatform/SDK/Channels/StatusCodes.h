#pragma once

#include <cstdint>
#include <string>

#include "Host/System/JsonValue.h"

namespace QuorPlatform {

/// The JSON answers of the Bilibili, Huawei, Xiaomi and Black Shark bridges: {"code": 10010, "data": "..."}.
struct StatusCodes {
    /// Every other code is a failure, also those below.
    static constexpr std::int32_t StatusCode_Success = 10010;
    static constexpr std::int32_t StatusCode_Success_Owned = 10001;
    static constexpr std::int32_t StatusCode_Failed = 200;
    static constexpr std::int32_t StatusCode_Error = 300;

    // A missing member raises a `Host::FormatError`.
    static bool IsSuccess(Host::JsonValue answer) { return answer["code"].AsInt32() == StatusCode_Success; }

    /// Data that is no text comes as its JSON, and null as "", so that a failure without a reason still ends its wait.
    static std::string DataOf(Host::JsonValue answer) {
        const Host::JsonValue data = answer["data"];
        if (data.IsNull()) {
            return "";
        }
        return data.IsText() ? data.AsText() : data.ToString();
    }
};

}  // namespace QuorPlatform
