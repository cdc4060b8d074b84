#include "FlowTest.h"
#include "Host/System/DateTime.h"
#include "Support/Outage.h"
#include "Support/SecretSpellings.h"

namespace QuorCommon {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum VersionCompareResult;

using VersionFlowTest = FlowTest;

TEST_F(VersionFlowTest, AVersionIsFourIntegersAndKeepsItsText) {
    for (const char* text : {"3.5.12.1", "3.5.12.1.x", " +3.05.12.1\r\n"}) {
        const VersionObject version(text);
        EXPECT_THAT((std::array{version.MainCode, version.SubCode, version.MainPatchCode, version.SubPatchCode}),
                    ElementsAre(3, 5, 12, 1));
        EXPECT_EQ(version.ToString(), text);
        EXPECT_EQ(version.BaseVersionStr(), "3.5.0.0");
    }
    for (const std::string text : {"", "1.2.3", "1..2.3", "1.2.3.4x", "1.2.3.2147483648"}) {
        log.Clear();
        EXPECT_THROW(VersionObject{text}, Host::FormatError);
        EXPECT_THAT(log.Errors(), ElementsAre("VersionDefine:: " + text + " parse failed"));
    }
    const VersionObject older("1.0.0.5");
    const VersionObject newer("2.0.0.0");
    EXPECT_TRUE(older.IsBeyond(newer) && newer.IsBeyond(older));
    EXPECT_FALSE(older.IsBeyond(older));
}

TEST_F(VersionFlowTest, TheDecisionFollowsTheFirstNumberThatDiffers) {
    Install("1.2.3.1");
    const std::pair<const char*, VersionCompareResult> cases[] = {
        {"0.9.9.9", Success},        {"2.0.0.0", ForceUpdate},   {"1.1.0.5", Success},    {"1.3.0.0", ForceUpdate},
        {"1.2.0.0", UninstallPatch}, {"1.2.4.0", ForcePatch},    {"1.2.2.9", ForcePatch}, {"1.2.0.1", ForcePatch},
        {"1.2.3.2", OptionalPatch},  {"1.2.3.0", OptionalPatch}, {"1.2.3.1", Success},    {"1.2.3.1\n", ForcePatch},
    };
    for (const auto& [newest, decision] : cases) {
        EXPECT_EQ(VersionFlow::VersionCompareDecision(VersionObject(newest), true), decision) << newest;
    }
    EXPECT_THAT(log.Infos(), Contains("Exception ForcePatch patch file version mismatched"));
}

TEST_F(VersionFlowTest, TheLocalVersionComesFromAPatchThatFitsTheBuild) {
    SetBuildVersion("1.2.3.1");
    EXPECT_FALSE(VersionFlow::GetLocalVersion(true).IsFromPatch);
    for (const char* version : {"1.2.3.1", "1.2.4.0"}) {
        Install(version);
        const auto local = VersionFlow::GetLocalVersion(true);
        EXPECT_TRUE(local.IsFromPatch);
        EXPECT_EQ(local.Obj.ToString(), version);
    }
    EXPECT_THAT(log.Infos(), ElementsAre("GetLocalVersion:1.2.3.1, from BuildConfig.",
                                         "GetLocalVersion:1.2.3.1, from " + patchFolder + "/Patch.json",
                                         "GetLocalVersion:1.2.4.0, from " + patchFolder + "/Patch.json"));

    for (const auto& [version, reason] : Contents{{"1.1.9.9", "patch exist, but base version doesn't match 1.1.9.9"},
                                                  {"1.2.2.9", "patch file expire 1.2.2.9"},
                                                  {"1.2.3.0", "patch file expire 1.2.3.0"}}) {
        Install(version, {{"a.bundle", "A"}});
        log.Clear();
        EXPECT_EQ(VersionFlow::GetLocalVersion(true).Obj.ToString(), "1.2.3.1");
        EXPECT_THAT(log.Errors(), ElementsAre(reason, "GetLocalVersion:1.2.3.1, from BuildConfig. " + reason));
        EXPECT_FALSE(std::filesystem::exists(patchFolder));
    }

    for (const char* unreadable : {"", "null", "{}", R"({"Version":"1.2"})"}) {
        PutLocal("Patch.json", unreadable);
        EXPECT_FALSE(VersionFlow::GetLocalVersion().IsFromPatch);
        EXPECT_THAT(OnDevice(), testing::SizeIs(1));
    }
    Install("1.2.4.0");
    {
        const Support::Outage outage(patchFolder);
        log.Clear();
        EXPECT_EQ(VersionFlow::GetLocalVersion(true).Obj.ToString(), "1.2.3.1");
        EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("GetLocalVersion:1.2.3.1, from BuildConfig. Cannot ")));
    }
    EXPECT_TRUE(VersionFlow::GetLocalVersion().IsFromPatch);

    SetBuildVersion("1.2");
    EXPECT_THROW(VersionFlow::GetLocalVersion(), Host::FormatError);
}

TEST_F(VersionFlowTest, AddressesDependOnThePlatform) {
    VersionFlow::FlowConfig = config = std::make_shared<Deployment>("https://v", "https://r");
    EXPECT_EQ(VersionFlow::PackageUrl({"apk", "ipa"}), "apk");

    options.Platform = Host::RuntimePlatform::iOS;
    Restart();
    EXPECT_EQ(VersionFlow::PackageUrl({"apk", "ipa"}), "ipa");
    EXPECT_EQ(VersionFlow::GetVersionFileUrl(*config), "https://v/sample/ios/version.txt");
    EXPECT_EQ(VersionFlow::GetPendingVersionFileUrl(*config), "https://v/sample/ios/pending.txt");
    EXPECT_EQ(VersionFlow::GetPackageFileUrl(*config, "shop"), "https://v/sample/ios/shop/store.txt");
    EXPECT_EQ(VersionFlow::GetPatchUrl(VersionObject("1.02.3.4")), "https://r/sample/ios/1.02.3.4");

    struct SelfReplacing final : Deployment {
        using Deployment::Deployment;
        std::string ConfigName() const override {
            VersionFlow::FlowConfig = nullptr;
            return PatchServer;
        }
    };
    VersionFlow::FlowConfig = std::make_shared<SelfReplacing>("v", "r");
    EXPECT_EQ(VersionFlow::GetPatchUrl(VersionObject("1.2.3.4")), "r/r/ios/1.2.3.4");

    options.Platform = Host::RuntimePlatform::Desktop;
    Restart();
    EXPECT_THAT([] { VersionFlow::PlatformKeyword(); }, Raises("PlatformKeyword:Desktop"));
    EXPECT_THAT([] { VersionFlow::PackageUrl({}); }, Raises("PackageUrl:Desktop"));
}

TEST_F(VersionFlowTest, AnUpToDateClientGoesOnOnceTheServerAnswers) {
    const auto start = Start(true);
    RunUntil([&] { return !log.Errors().empty(); });
    server.Put("pending.txt", "1.2.0.0\n");
    Host::WallClock::Advance(1h);

    EXPECT_TRUE(Finish(start));
    EXPECT_THAT(view->Texts, ElementsAre("正在获取新版本信息..."));
    EXPECT_EQ(view->Progress, 0);
    EXPECT_THAT(reports, ElementsAre("1"));
    EXPECT_NEAR(static_cast<double>(lastReportedTime), 3'600'000, 60'000);
    EXPECT_THAT(log.Infos(), ElementsAre("VersionFlow Start, config:sample isPendingRelease:True",
                                         "fetch version: " + serverFolder + "/pending.txt", "remote version:1.2.0.0\n",
                                         "GetLocalVersion:1.2.0.0, from BuildConfig.",
                                         "VersionCompareDecision:<color=cyan>Success</color> 0"));
    EXPECT_FALSE(Host::Application::IsQuitRequested());
    Host::WallClock::Advance(-1h);
}

TEST_F(VersionFlowTest, ATextThatIsNoVersionEndsInADialog) {
    server.Put("version.txt", "<html>");
    view->OnDialog = [] { EXPECT_FALSE(Host::Application::IsQuitRequested()); };
    EXPECT_FALSE(Finish(Start()));
    EXPECT_THAT(view->Dialogs, ElementsAre("version文件解析失败 pending:False"));
    EXPECT_THAT(log.Exceptions(), testing::SizeIs(1));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(Host::Application::IsQuitRequested());

    EXPECT_THAT([&] { Finish(VersionFlow::CheckVersionStatusInGame()); },
                Raises("CheckVersionStatusInGame failed, see console for detail"));
    view = nullptr;
    EXPECT_THAT([&] { Finish(Start()); }, Raises("view is not set"));
}

TEST_F(VersionFlowTest, APatchThatIsNoLongerPublishedIsRemoved) {
    Install("1.2.3.1", {{"a.bundle", "A"}});
    server.Put("version.txt", "1.2.0.0");
    EXPECT_TRUE(Finish(Start()));
    EXPECT_THAT(OnDevice(), IsEmpty());
}

TEST_F(VersionFlowTest, APublishedVersionIsReadWithoutTheWhiteSpaceAroundItOrAByteOrderMarkBeforeIt) {
    const Files files{{"a.bundle", "A"}};
    server.Publish("1.2.1.0", files);
    const auto startsOnceWithThePatchAndOnceOverIt = [&](bool isPendingRelease, const std::string& version) {
        Relaunch();
        std::filesystem::remove_all(patchFolder);
        EXPECT_TRUE(Finish(Start(isPendingRelease))) << version;
        EXPECT_EQ(OnDevice(), Installed(version, files)) << version;
        EXPECT_THAT(reports, ElementsAre("1", "2")) << version;
        Relaunch();
        EXPECT_TRUE(Finish(Start(isPendingRelease))) << version;
        EXPECT_THAT(server.TakeRequests(), ElementsAre(isPendingRelease ? "pending.txt" : "version.txt")) << version;
        EXPECT_THAT(reports, ElementsAre("1")) << version;
    };
    for (const std::string text : {"1.2.1.0\n", "1.2.1.0\r\n\r\n", "1.2.1.0\t\n", " 1.2.1.0 \n", "\uFEFF1.2.1.0\r\n"}) {
        server.Put("version.txt", text);
        startsOnceWithThePatchAndOnceOverIt(false, "1.2.1.0");
        server.Put("pending.txt", text);
        startsOnceWithThePatchAndOnceOverIt(true, "1.2.1.0");
    }
    EXPECT_THAT(log.Exceptions(), IsEmpty());

    // A list that names its version as the version file has it.
    server.Put("version.txt", "1.2.2.0\n");
    server.Put("1.2.2.0/a.bundle", "A");
    server.Put("1.2.2.0/Patch.json", StandIns::FileServer::PatchList("\uFEFF1.2.2.0\n", files));
    startsOnceWithThePatchAndOnceOverIt(false, "\uFEFF1.2.2.0\n");
    EXPECT_EQ(VersionFlow::GetLocalVersion().Obj.ToString(), "1.2.2.0");
}

TEST_F(VersionFlowTest, ManyFilesHashedSideBySideEachGetTheirOwnResult) {
    Files files;
    for (int i = 100; i < 200; ++i) {
        files.push_back({std::to_string(i), std::string(i % 7 * 30'000 + i, 'x')});
    }
    Install("1.2.1.0", files);
    const auto items = VersionFlow::ReadLocalPatchList().Items;
    const auto decide = [] { return VersionFlow::VersionCompareDecision(VersionObject("1.2.1.0"), true); };
    EXPECT_EQ(decide(), Success);
    const auto listed = VersionFlow::LoadBundleListItem(patchFolder);
    EXPECT_TRUE(std::ranges::equal(std::span(listed).first(items.size()), items, BundleFileItemComparer()));

    for (const auto& [name, content] : {files.front(), files.back()}) {
        PutLocal(name, "damaged");
        EXPECT_EQ(decide(), ForcePatch);
        EXPECT_THAT(VersionFlow::CalculateMismatchedBundle(items),
                    ElementsAre(testing::Field(&BundleFileItem::FileName, name)));
        PutLocal(name, content);

        const Support::Outage outage(patchFolder + "/" + name, Support::Outage::Kind::Unreadable);
        EXPECT_EQ(decide(), ForcePatch);
        EXPECT_THROW(VersionFlow::CalculateMismatchedBundle(items), Host::IoError);
    }
}

TEST_F(VersionFlowTest, TheCheckInGameAsksAgainAndReadsNoPatchFile) {
    server.Publish("1.2.3.1", {{"a.bundle", "A"}});
    ASSERT_TRUE(Finish(Start()));
    PutLocal("a.bundle", "damaged");
    EXPECT_EQ(Finish(VersionFlow::CheckVersionStatusInGame()), Success);
    server.Put("version.txt", "1.2.3.2");
    EXPECT_EQ(Finish(VersionFlow::CheckVersionStatusInGame()), OptionalPatch);
}

class ForcedUpdateTest : public FlowTest {
protected:
    using Override = std::pair<bool, Text>;

    ForcedUpdateTest() {
        server.Put("version.txt", "1.3.0.0");
        server.Put("shop/store.txt", "market://game");
    }

    /// Runs the flow until it has opened an address or asked to quit, and gives the address or "quit".
    std::string Outcome() {
        Relaunch();
        const auto start = Start();
        RunUntil([] { return Host::Application::IsQuitRequested() || !Host::Application::OpenedUrls().empty(); });
        RunFrames(10);
        EXPECT_FALSE(start.IsDone());
        return Host::Application::IsQuitRequested() ? "quit" : Host::Application::OpenedUrls().at(0);
    }

    Support::ScopedValue<decltype(VersionFlow::OnGetOverridePkgUrlFunc)> overrideHook{
        VersionFlow::OnGetOverridePkgUrlFunc};
    Support::ScopedValue<decltype(VersionFlow::OnCustomForceUpdateFunc)> customHook{
        VersionFlow::OnCustomForceUpdateFunc};
};

TEST_F(ForcedUpdateTest, SendsThePlayerToTheStoreOrQuitsWithoutAnAddress) {
    EXPECT_EQ(Outcome(), "market://game");
    EXPECT_THAT(view->Dialogs, ElementsAre("版本错误，请下载1.3.0.0"));

    VersionFlow::OnCustomForceUpdateFunc = [] { return false; };
    VersionFlow::OnGetOverridePkgUrlFunc = [] { return Override{false, "ignored"}; };
    server.Put("shop/store.txt", "\uFEFF market://game\t\r\n");
    EXPECT_EQ(Outcome(), "market://game");

    server.Put("shop/store.txt", "");
    EXPECT_EQ(Outcome(), "quit");

    VersionFlow::OnGetOverridePkgUrlFunc = []() -> Override { throw Host::Error("The SDK is gone"); };
    EXPECT_EQ(Outcome(), "quit");
    EXPECT_THAT(log.Errors(), ElementsAre("The SDK is gone"));
}

TEST_F(ForcedUpdateTest, TheLogShowsEveryAddressWithoutItsPasswordOrTheSecretsInItsQuery) {
    server.Put("shop/store.txt", "https://store.example.com/app?token=S1");
    EXPECT_EQ(Outcome(), "https://store.example.com/app?token=S1");
    EXPECT_THAT(log.Infos(), testing::IsSupersetOf({"remote pkgUrl:https://store.example.com/app?token***",
                                                    "url:https://store.example.com/app?token***"}));

    server.Put("shop/store.txt", "https://player:S3@store.example.com/app");
    EXPECT_EQ(Outcome(), "https://player:S3@store.example.com/app");
    EXPECT_THAT(log.Infos(), testing::IsSupersetOf({"remote pkgUrl:https://player:***@store.example.com/app",
                                                    "url:https://player:***@store.example.com/app",
                                                    "Opening https://player:***@store.example.com/app"}));
    EXPECT_THAT(log.All(), testing::Not(testing::HasSubstr("S3")));

    config->VersionServer = server.Url() + "/?token=S2&path=";
    Relaunch();
    const auto start = Start();
    RunUntil([&] { return !log.Errors().empty(); });
    EXPECT_THAT(log.Infos(), Contains("fetch version: " + server.Url() + "/?token***"));
    EXPECT_THAT(log.Errors(), ElementsAre("DownloadFromUrl error HTTP status 404 \n" + server.Url() + "/?token***"));
    EXPECT_THAT(log.All(), testing::Not(testing::HasSubstr("S2")));
}

TEST_F(ForcedUpdateTest, AnOverrideWithoutAnAddressIsAskedAgainAfterADialog) {
    const std::vector<Text> answers{"", std::nullopt, " \n", "\uFEFF\t\r\n", "https://sdk/game"};
    VersionFlow::OnGetOverridePkgUrlFunc = [&, calls = 0]() mutable { return Override{true, answers.at(calls++)}; };
    EXPECT_EQ(Outcome(), "https://sdk/game");
    EXPECT_THAT(view->Dialogs,
                ElementsAre(StartsWith("版本错误"), "获取强更地址失败，请重试", "获取强更地址失败，请重试",
                            "获取强更地址失败，请重试", "获取强更地址失败，请重试"));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("version.txt"));
}

TEST_F(ForcedUpdateTest, AnOverrideIsReadAsThePublishedAddressIs) {
    for (const char* typed : {"market://game\n", " market://game\r\n", "\uFEFFmarket://game", "\tmarket://game "}) {
        VersionFlow::OnGetOverridePkgUrlFunc = [typed] { return Override{true, typed}; };
        EXPECT_EQ(Outcome(), "market://game") << typed;
    }
}

TEST_F(ForcedUpdateTest, ACustomUpdateLeavesNothingToDo) {
    bool wasCalled = false;
    VersionFlow::OnCustomForceUpdateFunc = [&] { return wasCalled = true; };
    VersionFlow::OnGetOverridePkgUrlFunc = [] { return Override{true, "https://sdk/game"}; };
    const auto start = Start();
    RunUntil([&] { return wasCalled; });
    RunFrames(10);
    EXPECT_FALSE(start.IsDone() || Host::Application::IsQuitRequested());
    EXPECT_THAT(Host::Application::OpenedUrls(), IsEmpty());
}

TEST_F(ForcedUpdateTest, EveryLineThatQuotesAServersOrAnSdksTextHidesItsSecrets) {
    struct Road {
        std::string Name;
        std::vector<std::string> Lines;  ///< What the lines that quote the text hold besides it.
        std::function<void(const std::string& text)> Walk;
    };
    const Road roads[] = {
        {"the newest version",
         {"remote version:", "VersionDefine:: "},
         [&](const std::string& text) {
             server.Put("version.txt", text);
             Relaunch();
             EXPECT_FALSE(Finish(Start()));
         }},
        {"the store's address",
         {"remote pkgUrl:", "url:", "Opening "},
         [&](const std::string& text) {
             server.Put("version.txt", "1.3.0.0");
             server.Put("shop/store.txt", text);
             EXPECT_EQ(Outcome(), text);
         }},
        {"the SDK's address",
         {"GetOverridePkgUrl: ", "url:", "Opening "},
         [&](const std::string& text) {
             server.Put("version.txt", "1.3.0.0");
             VersionFlow::OnGetOverridePkgUrlFunc = [text] { return Override{true, text}; };
             EXPECT_EQ(Outcome(), text);
         }},
    };
    for (const Road& road : roads) {
        for (const std::string_view spelling : Support::SecretSpellings) {
            const std::string text(spelling);
            SCOPED_TRACE(road.Name + " quoting " + text);
            road.Walk(text);
            for (const std::string& line : road.Lines) {
                EXPECT_THAT(log.All(), testing::HasSubstr(line));
            }
            EXPECT_THAT(log.All(), testing::Not(testing::HasSubstr("SECRET")));
        }
    }
}

TEST_F(VersionFlowTest, TheDefaultTranslatorNeverFails) {
    VersionFlowDefaultTranslator translator;
    EXPECT_EQ(translator.Translate(VersionFlowTextEnum::VersionFileProblem, {"{0}", "b"}), "version文件有问题 {0} b");
    EXPECT_EQ(translator.Translate(VersionFlowTextEnum::VersionFileProblem, {"a"}), "");
    EXPECT_EQ(translator.Translate(static_cast<VersionFlowTextEnum>(12), {}), "");
    EXPECT_THAT(log.Errors(),
                ElementsAre(StartsWith("VersionFlow DefaultTranslate:: VersionFileProblem [a] translate failed!\n"),
                            StartsWith("VersionFlow DefaultTranslate:: 12 [] translate failed!\n")));
}

}  // namespace
}  // namespace QuorCommon
