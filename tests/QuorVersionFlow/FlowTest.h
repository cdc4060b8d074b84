#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "Deployment.h"
#include "Host/Engine/Application.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Files.h"
#include "QuorVersionFlow/VersionFlow.h"
#include "StandIns/FileServer.h"
#include "Support/EngineTest.h"
#include "Support/ScopedValue.h"

namespace QuorCommon {

/// Keeps what it is shown. The player answers a dialog a frame later: with the next of `Answers`, or else confirms.
struct RecordingView final : IVersionFlowView {
    void SetTextInfo(const std::string& info) override {
        if (Texts.empty() || Texts.back() != info) {
            Texts.push_back(info);
        }
        OnText(info);
    }
    void SetProgress(float p) override { Progress = p; }
    void SetTotalProgress(float p) override { TotalProgress = p; }

    Task<bool> OnShowDialog(std::string info, bool showCancel) override {
        Dialogs.push_back(showCancel ? info + " [cancel]" : info);
        OnDialog();
        co_await Host::NextFrame();
        if (Answers.empty()) {
            co_return true;
        }
        const bool answer = Answers.front();
        Answers.pop_front();
        co_return answer;
    }

    std::vector<std::string> Texts;  ///< Without repeats.
    std::vector<std::string> Dialogs;
    float Progress = -1;
    float TotalProgress = -1;

    std::deque<bool> Answers;
    std::function<void(const std::string&)> OnText = [](const std::string&) {};
    std::function<void()> OnDialog = [] {};
};

/// A device with build 1.2.0.0 and the server of its deployment.
class FlowTest : public Support::EngineTest {
protected:
    using Files = std::vector<StandIns::FileServer::File>;
    using Contents = std::map<std::string, std::string>;

    FlowTest() { SetBuildVersion("1.2.0.0"); }

    /// A new launch on the same data, with an empty screen and log.
    void Relaunch() {
        Restart();
        SetBuildVersion("1.2.0.0");
        view = std::make_shared<RecordingView>();
        reports.clear();
        log.Clear();
        server.TakeRequests();
    }

    Task<bool> Start(bool isPendingRelease = false) {
        return VersionFlow::Start(config, "shop", view, isPendingRelease, nullptr,
                                  [this](const std::string& step, std::int64_t milliseconds) {
                                      reports.push_back(step);
                                      lastReportedTime = milliseconds;
                                  });
    }

    void PutLocal(const std::string& name, std::string_view content) const {
        const std::filesystem::path path = patchFolder + "/" + name;
        Host::Files::CreateFolder(path.parent_path());
        Host::Files::Write(path, Host::AsBytes(content));
    }

    /// Leaves the device with nothing but this patch.
    void Install(const std::string& version, const Files& files = {}) const {
        std::filesystem::remove_all(patchFolder);
        for (const auto& [name, content] : Installed(version, files)) {
            PutLocal(name.substr(name.find('/') + 1), content);
        }
    }

    /// What `OnDevice` gives for a device with nothing but this patch.
    static Contents Installed(const std::string& version, const Files& files) {
        Contents contents{{"AssetBundle/Patch.json", StandIns::FileServer::PatchList(version, files)}};
        for (const auto& [name, content] : files) {
            contents["AssetBundle/" + name] = content;
        }
        return contents;
    }

    /// Every file in the persistent data folder.
    Contents OnDevice() const {
        Contents contents;
        for (const auto& path : Host::Files::List(options.PersistentDataPath, true)) {
            contents[path.lexically_relative(options.PersistentDataPath)] = Host::Files::ReadText(path);
        }
        return contents;
    }

    static auto Raises(const std::string& message) { return testing::ThrowsMessage<Host::Error>(message); }

    const std::string patchFolder = folder / "data/AssetBundle";
    StandIns::FileServer server;
    const std::string serverFolder = server.Url() + "/sample/android";
    std::shared_ptr<Deployment> config = std::make_shared<Deployment>(server.Url(), server.Url());
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::vector<std::string> reports;
    std::int64_t lastReportedTime = -1;

private:
    Support::ScopedValue<std::shared_ptr<IVersionFlowConfig>> _config{VersionFlow::FlowConfig};
    Support::ScopedValue<bool> _isPendingRelease{VersionFlow::IsPendingRelease};
};

}  // namespace QuorCommon
