#pragma once

#include <string>
#include <string_view>

#include "Host/Mobile/Service.h"
#include "Host/System/Callback.h"
#include "Host/System/Enum.h"

namespace Host {

struct ShareRequest {
    std::string FilePath;
    std::string Subject;
    std::string Text;
    std::string Url;
    std::string TargetApp;  ///< The package of the one app that the sheet offers.

    friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

enum class ShareResult { Unknown, Shared, NotShared };
QUOR_ENUM(ShareResult, Unknown, Shared, NotShared)

/// The operating system's share sheet.
class IShareSheet : public Service<IShareSheet> {
public:
    static constexpr std::string_view Name = "The share sheet";

    using Completion = Callback<void(ShareResult result, const std::string& selectedApp)>;

    virtual void Share(const ShareRequest& request, Completion completion) = 0;
};

}  // namespace Host
