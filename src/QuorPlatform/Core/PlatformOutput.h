#pragma once

#include <cstdint>
#include <utility>

#include "Host/System/Record.h"
#include "QuorPlatform/HostTypes.h"

namespace QuorPlatform {

/// What every answer of a platform server tells.
class IPlatformOutput {
public:
    virtual ~IPlatformOutput() = default;

    /// 0 for success, -1 when no readable answer came, and else the server's own code.
    virtual std::int32_t RetCode() const = 0;
    virtual void SetRetCode(std::int32_t value) = 0;

    /// The description in the game's language, or the failure text when no readable answer came.
    virtual Text RetDesc() const = 0;
    virtual void SetRetDesc(Text value) = 0;

    virtual Text Error() const = 0;
    virtual void SetError(Text value) = 0;
};

/// The base of every output record, and the whole of those that have no fields of their own.
struct BasePlatformOutput : IPlatformOutput {
    std::int32_t retCode = 0;
    Text retDes;  ///< As the server sent it: see `PlatformInterface::ParsePlatformText`.
    Text error;
    QUOR_RECORD(BasePlatformOutput, (), retCode, retDes, error)

    std::int32_t RetCode() const final { return retCode; }
    void SetRetCode(std::int32_t value) final { retCode = value; }
    Text RetDesc() const final;
    void SetRetDesc(Text value) final { retDes = std::move(value); }
    Text Error() const final { return error; }
    void SetError(Text value) final { error = std::move(value); }
};

}  // namespace QuorPlatform
