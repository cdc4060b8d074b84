/*
 * Holds the built-in texts and fills in their placeholders. PatternOf picks the pattern and
 * Translate formats it, turning an exception from either step into a log entry and an empty text,
 * so that a bad text does not break off the flow that wanted to show it.
 */
#include "QuorVersionFlow/VersionFlowTranslator.h"

#include "Host/Engine/Log.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorCommon/Utils/DebugUtils.h"

namespace QuorCommon {
namespace {

std::string_view PatternOf(VersionFlowTextEnum text) {
    using enum VersionFlowTextEnum;
    // Without a default case a compiler can warn about an enumerator that has no text. The throw
    // after the switch takes values outside the enum, such as a number cast to it.
    switch (text) {
        case FetchingVersion:
            return "正在获取新版本信息...";
        case VersionFileProblem:
            return "version文件有问题 {0} {1}";
        case VersionOutOfDate:
            return "版本错误，请下载{0}";
        case VersionFailed:
            // The flow passes the newest version with this text too. The pattern has no
            // placeholder for it, but another translator may use it.
            return "版本更新失败!";
        case FetchingPatch:
            return "正在拉取补丁信息 {0}";
        case ParsingPatch:
            return "正在解析补丁信息 ...";
        case PatchFileProblem:
            return "补丁文件有问题 {0} {1}";
        case WritingPatchInfo:
            return "正在写入补丁信息 ...";
        case NeedToDownloadTipNoWifi:
            return "需要下载{0}补丁, 推荐连接路由器下载，检测到您当前还未连接路由器，是否继续下载？";
        case NeedToDownloadTip:
            return "需要下载{0}补丁";
        case Downloading:
            return "正在下载 {0}";
        case DownloadFailedRetry:
            return "下载补丁失败!，是否重试?\n{0}!";
    }
    throw Host::NotSupportedError("There is no such text");
}

}  // namespace

std::string VersionFlowDefaultTranslator::Translate(VersionFlowTextEnum e, const std::vector<std::string>& p) {
    try {
        // The views point into the strings of p, which outlive this call. Downloading with "1.5 MB
        // / 12.0 MB" gives "正在下载 1.5 MB / 12.0 MB".
        return Host::FormatList(PatternOf(e), std::vector<std::string_view>(p.begin(), p.end()));
    } catch (const std::exception& failure) {
        Host::Log::Error(Host::Format("VersionFlow DefaultTranslate:: {0} {1} translate failed!\n{2}", e,
                                      DebugUtils::ToDebuggingStr(p), failure));
        return "";
    }
}

}  // namespace QuorCommon
