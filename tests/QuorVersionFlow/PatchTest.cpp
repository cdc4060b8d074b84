#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "FlowTest.h"
#include "Host/Engine/Device.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorVersionFlow/PatchedBundleLoader.h"
#include "Support/SecretSpellings.h"

namespace QuorCommon {
namespace {

using namespace std::chrono_literals;
using StandIns::FileServer;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class PatchTest : public FlowTest {
protected:
    /// The patch files that were asked for, by name.
    std::vector<std::string> Downloads() {
        std::vector<std::string> names;
        for (const std::string& path : server.TakeRequests()) {
            if (path != "version.txt" && !path.ends_with("/Patch.json")) {
                names.push_back(path.substr(path.find('/') + 1));
            }
        }
        return names;
    }

    void ExpectStoppedWithNothingWritten(const Task<bool>& start) {
        const Contents before = OnDevice();
        EXPECT_FALSE(Finish(start));
        EXPECT_TRUE(Host::Application::IsQuitRequested());
        EXPECT_THAT(server.TakeRequests(), ElementsAre("version.txt", "1.2.1.0/Patch.json"));
        EXPECT_THAT(reports, ElementsAre("1"));
        EXPECT_EQ(OnDevice(), before);
    }

    const Files abc{{"a.bundle", "A"}, {"b.bundle", "BB"}, {"c.bundle", "CCC"}};
};

TEST_F(PatchTest, AFolderIsListedByContent) {
    for (const char* name : {"a.bundle", "a.bundle.manifest", "a.bundle.meta"}) {
        PutLocal(name, "abc");
    }
    PutLocal("sub/b", "");
    std::filesystem::create_symlink("loop", patchFolder + "/loop");
    std::vector<std::string> lines;
    const auto note = [&](const std::string& name, float part) {
        lines.push_back(Host::Format("{0} {1}", name, part));
    };
    for (const auto& item : VersionFlow::LoadBundleListItem(patchFolder, note)) {
        lines.push_back(Host::Format("{0} {1} {2} {3}", item.FileName, item.Hash, item.SizeInByte, item.IsBundle));
    }
    VersionFlow::LoadBundleListItem(patchFolder + "/sub", note);
    EXPECT_THAT(lines, ElementsAre("a.bundle 0", "a.bundle.manifest 0.5", "b 1",
                                   "a.bundle 900150983cd24fb0d6963f7d28e17f72 3 True",
                                   "a.bundle.manifest 900150983cd24fb0d6963f7d28e17f72 3 False",
                                   "b d41d8cd98f00b204e9800998ecf8427e 0 True", "b 1"));

    const auto missing = VersionFlow::CalculateMismatchedBundle({{"renamed", "900150983cd24fb0d6963f7d28e17f72"},
                                                                 {"upper", "900150983CD24FB0D6963F7D28E17F72"},
                                                                 {"a.bundle", "other"},
                                                                 {"twin", "other"}});
    EXPECT_THAT(missing, ElementsAre(testing::Field(&BundleFileItem::FileName, "upper"),
                                     testing::Field(&BundleFileItem::FileName, "a.bundle")));
    VersionFlow::UninstallPatch();
    VersionFlow::UninstallPatch();
    EXPECT_THROW(VersionFlow::CalculateMismatchedBundle({}), Host::IoError);
}

TEST_F(PatchTest, InstallsWhatIsMissingAndWritesTheListLast) {
    Install("1.2.0.1", {abc[0], {"b.bundle", "old"}});
    server.Publish("1.2.1.0", abc);
    view->OnText = [&](const std::string&) { EXPECT_EQ(VersionFlow::ReadLocalPatchList().Version, "1.2.0.1"); };

    EXPECT_TRUE(Finish(Start()));
    EXPECT_EQ(OnDevice(), Installed("1.2.1.0", abc));
    EXPECT_THAT(Downloads(), ElementsAre("b.bundle", "c.bundle"));
    EXPECT_THAT(reports, ElementsAre("1", "2"));
    EXPECT_THAT(view->Dialogs, IsEmpty());
    std::erase(view->Texts, "正在下载 5.0 bytes / 5.0 bytes");  // Shown only if a frame falls at the very end.
    EXPECT_THAT(view->Texts, ElementsAre("正在获取新版本信息...", "正在拉取补丁信息 1.2.1.0", "正在解析补丁信息 ...",
                                         "正在下载 0.0 bytes / 5.0 bytes", "正在下载 2.0 bytes / 5.0 bytes",
                                         "正在写入补丁信息 ..."));
    EXPECT_THAT(log.Infos(), testing::IsSupersetOf({"download patch info " + serverFolder + "/1.2.1.0/Patch.json",
                                                    "download:" + serverFolder + "/1.2.1.0/b.bundle"}));
}

TEST_F(PatchTest, AnOptionalPatchIsInstalledInTheGamesOwnWordsAndItsListIsStoredAsItCame) {
    struct Translator final : IVersionFlowTranslator {
        std::string Translate(VersionFlowTextEnum e, const std::vector<std::string>&) override {
            return Host::ToString(e);
        }
    };
    const std::string list = "{ \"Note\": 1,\r\n" + FileServer::PatchList("1.2.0.1", abc).substr(1) + "\n";
    server.Publish("1.2.0.1", abc);
    server.Put("1.2.0.1/Patch.json", list);

    EXPECT_TRUE(Finish(VersionFlow::Start(config, "shop", view, false, std::make_shared<Translator>())));
    EXPECT_THAT(log.Infos(), Contains("VersionCompareDecision:<color=cyan>OptionalPatch</color> 0"));
    EXPECT_THAT(view->Texts,
                ElementsAre("FetchingVersion", "FetchingPatch", "ParsingPatch", "Downloading", "WritingPatchInfo"));
    Contents expected = Installed("1.2.0.1", abc);
    expected["AssetBundle/Patch.json"] = list;
    EXPECT_EQ(OnDevice(), expected);
}

TEST_F(PatchTest, AFileNameIsOnePieceOfItsAddress) {
    Files files;
    for (const char* name : {"ui#1.bundle", "ui?1.bundle", "100%.bundle", "%2e%2e%2fversion.txt", "中 a+b_~-.bundle"}) {
        files.push_back({name, name});
    }
    server.Publish("1.2.1.0", files);
    EXPECT_TRUE(Finish(Start()));
    EXPECT_EQ(OnDevice(), Installed("1.2.1.0", files));
    EXPECT_THAT(log.Infos(), Contains("download:" + serverFolder + "/1.2.1.0/%E4%B8%AD%20a%2Bb_~-.bundle"));
}

TEST_F(PatchTest, AStartOverAnInstalledPatchOpensEachFileOnceAndFetchesAndWritesNothing) {
    Install("1.2.1.0", abc);
    server.Publish("1.2.1.0", abc);
    const int watcher = inotify_init1(IN_NONBLOCK);
    const Host::ScopeExit stop([&] { close(watcher); });
    for (const auto& file : abc) {
        inotify_add_watch(watcher, (patchFolder + "/" + file.Name).c_str(), IN_OPEN | IN_CLOSE);
    }
    for (const std::string& path : {options.PersistentDataPath, patchFolder}) {
        inotify_add_watch(watcher, path.c_str(), IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVE);
    }

    EXPECT_TRUE(Finish(Start()));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("version.txt"));
    std::array<char, 1024> events{};
    EXPECT_EQ(read(watcher, events.data(), events.size()), 2 * abc.size() * sizeof(inotify_event));
}

TEST_F(PatchTest, ThePatchStepMakesTheFolderThatAStalePatchTookAlong) {
    Install("1.1.5.0", abc);
    server.Publish("1.2.1.0", {});
    EXPECT_TRUE(Finish(Start()));
    EXPECT_EQ(OnDevice(), Installed("1.2.1.0", {}));
}

TEST_F(PatchTest, ABadListIsShownAndNothingIsDownloadedOrWritten) {
    std::vector<std::string> lists{"", "<html>", "null", R"({"Items":[null]})", R"({"Items":[{"Hash":"0"}]})"};
    for (const char* name : {"", ".", "..", "Patch.json", "../x", "/x", "a\\b", "a\nb", "a\x7F", "a\u0085"}) {
        lists.push_back(FileServer::PatchList("1.2.1.0", {abc[0], {name, "X"}}));
    }
    server.Publish("1.2.1.0", abc);
    for (const std::string& list : lists) {
        SCOPED_TRACE(list);
        Relaunch();
        server.Put("1.2.1.0/Patch.json", list);
        ExpectStoppedWithNothingWritten(Start());
        EXPECT_THAT(view->Dialogs, ElementsAre("补丁文件有问题 " + serverFolder + "/1.2.1.0/Patch.json " + list));
    }
    EXPECT_THROW(Finish(VersionFlow::DownloadPatch(VersionObject("1.2.1.0"), {{"../x"}}, view, nullptr)),
                 Host::FormatError);
    // The refusal quotes the server's name, as it may be logged.
    for (const std::string_view spelling : Support::SecretSpellings) {
        const BundleFileItem refused{"../" + std::string(spelling)};
        EXPECT_THAT([&] { Finish(VersionFlow::DownloadPatch(VersionObject("1.2.1.0"), {refused}, view, nullptr)); },
                    testing::ThrowsMessage<Host::FormatError>(testing::Not(testing::HasSubstr("SECRET"))))
            << spelling;
    }
}

TEST_F(PatchTest, EachNameGetsItsContentWithoutDownloadingWhatIsHeld) {
    struct Case {
        const char* Title;
        Files Listed;
        std::vector<std::string> Downloaded;
    };
    const Case cases[] = {
        {"swapped", {{"a", "B"}, {"b", "A"}}, {}},
        {"duplicated", {{"a", "A"}, {"b", "B"}, {"中 c", "A"}}, {}},
        {"renamed, and its old name reused", {{"a", "new"}, {"b", "B"}, {"c", "A"}}, {"a"}},
        {"new twins", {{"a", "A"}, {"b", "new"}, {"c", "new"}}, {"b"}},
    };
    for (const auto& [title, listed, downloaded] : cases) {
        SCOPED_TRACE(title);
        server.Publish("1.2.1.0", listed);
        // Under an older list, and under the newest one, where only the local file test can find the damage.
        for (const char* version : {"1.2.0.1", "1.2.1.0"}) {
            Relaunch();
            Install(version, {{"a", "A"}, {"b", "B"}});
            PutLocal("Patch.json", FileServer::PatchList(version, listed));
            EXPECT_TRUE(Finish(Start()));
            EXPECT_EQ(OnDevice(), Installed("1.2.1.0", listed));
            EXPECT_EQ(Downloads(), downloaded);
            EXPECT_THAT(reports, ElementsAre("1", "2"));
        }
    }
}

TEST_F(PatchTest, AStoredListCannotPassByAnEmptyHashOrAFileOutsideTheFolder) {
    Install("1.2.1.0", abc);
    for (const std::string& list : {std::string(R"({"Version":"1.2.1.0","Items":[{"FileName":"lost","Hash":""}]})"),
                                    FileServer::PatchList("1.2.1.0", {{"../AssetBundle/a.bundle", "A"}})}) {
        PutLocal("Patch.json", list);
        EXPECT_EQ(VersionFlow::VersionCompareDecision(VersionObject("1.2.1.0"), true),
                  VersionCompareResult::ForcePatch);
    }
}

TEST_F(PatchTest, OffWifiThePlayerIsAskedAndANoStopsEverything) {
    PutLocal("old name", "A");
    server.Publish("1.2.1.0", abc);
    for (const auto network :
         {Host::NetworkReachability::ReachableViaCarrierDataNetwork, Host::NetworkReachability::NotReachable}) {
        Relaunch();
        Host::Device::Current().Reachability = network;
        view->Answers = {false};
        ExpectStoppedWithNothingWritten(Start());
        EXPECT_THAT(view->Dialogs, ElementsAre("需要下载5.0 bytes补丁, 推荐连接路由器下载，"
                                               "检测到您当前还未连接路由器，是否继续下载？ [cancel]"));
    }
    EXPECT_TRUE(Finish(Start()));

    // With nothing to download there is nothing to ask.
    view->Dialogs.clear();
    server.Publish("1.2.2.0", abc);
    EXPECT_TRUE(Finish(Start()));
    EXPECT_THAT(view->Dialogs, IsEmpty());
}

TEST_F(PatchTest, ProgressRunsAgainstTheListedSizes) {
    struct Case {
        std::vector<std::int64_t> Sizes;  ///< The last file stalls after 4 bytes.
        float Progress;
        float TotalProgress;
        std::string Text;
    };
    // A 32-bit float that stands at 2 GB no longer counts steps of 100 bytes, and would never reach the total.
    const std::vector<std::int64_t> smallAfterLarge{std::int64_t{1} << 31, 100, 100, 100, 100, 100, 100, 4};
    const Case cases[] = {
        {{12, 8}, 0.5f, 0.8f, "16.0 bytes / 20.0 bytes"},
        {{0}, 1, 1, "0.0 bytes / 0.0 bytes"},
        {{-5, 2}, 1, 1, "2.0 bytes / 2.0 bytes"},
        {smallAfterLarge, 1, 1, "2.0 GB / 2.0 GB"},
        {{INT64_MAX, INT64_MAX, 8}, 0.5f, 1, "8.0 EB / 8.0 EB"},
    };
    VersionFlow::FlowConfig = config;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Relaunch();
        std::vector<BundleFileItem> items;
        for (const std::int64_t size : c.Sizes) {
            const std::string name = std::to_string(items.size());
            items.push_back({.FileName = name, .Hash = name, .SizeInByte = size});
            server.Put("1.2.1.0/" + name, "");
        }
        // A name for each case, since a download that is dropped early leaves its answer unused.
        items.back().FileName = "last " + c.Text.substr(0, 6);
        server.AnswerOnce("1.2.1.0/" + *items.back().FileName, {.Body = "12345678", .CutAfter = 4, .Stall = 60s});

        VersionFlow::DownloadPatch(VersionObject("1.2.1.0"), items, view, nullptr);
        RunUntil([&] { return log.Infos().size() == items.size() && view->Progress > 0; });
        EXPECT_EQ(view->Progress, c.Progress);
        EXPECT_EQ(view->TotalProgress, c.TotalProgress);
        EXPECT_EQ(view->Texts.back(), "正在下载 " + c.Text);
    }
}

TEST_F(PatchTest, ACutConnectionA404AndACorruptFileAllHeal) {
    server.Publish("1.2.1.0", abc);
    server.AnswerOnce("1.2.1.0/a.bundle", {.Status = 404});
    server.AnswerOnce("1.2.1.0/b.bundle", {.Body = "BB", .CutAfter = 1});
    server.AnswerOnce("1.2.1.0/c.bundle", {.Body = "CXC"});

    EXPECT_TRUE(Finish(Start()));
    EXPECT_EQ(OnDevice(), Installed("1.2.1.0", abc));
    EXPECT_THAT(Downloads(), ElementsAre("a.bundle", "a.bundle", "b.bundle", "b.bundle", "c.bundle", "c.bundle"));
    EXPECT_THAT(log.Infos(), Contains("Exception ForcePatch local patch check failed"));
    EXPECT_THAT(view->Dialogs, IsEmpty());
}

TEST_F(PatchTest, AFileThatStaysCorruptFailsAfterThreePasses) {
    server.Publish("1.2.1.0", abc);
    server.Put("1.2.1.0/b.bundle", "corrupt");

    EXPECT_FALSE(Finish(Start()));
    EXPECT_THAT(Downloads(), ElementsAre("a.bundle", "b.bundle", "c.bundle", "b.bundle", "b.bundle"));
    EXPECT_THAT(view->Dialogs, ElementsAre("版本更新失败!"));
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(StartsWith("VersionFlow failed!\n"), testing::HasSubstr(" = "))));
    EXPECT_TRUE(Host::Application::IsQuitRequested());
}

/// An update with one write of each kind, each longer than the one before: a copy, three downloads and the list. So a
/// limit on the size of files stops any one of them half way.
class InterruptedPatchTest : public PatchTest {
protected:
    static constexpr std::array<rlim_t, 5> LimitsThatStopEachWrite{5, 15, 25, 35, 45};

    InterruptedPatchTest() { server.Publish("1.2.1.0", after); }

    ~InterruptedPatchTest() override {
        LimitFileSize(RLIM_INFINITY);
        std::signal(SIGXFSZ, SIG_DFL);
    }

    static void LimitFileSize(rlim_t bytes, void (*onExcess)(int) = SIG_IGN) {
        std::signal(SIGXFSZ, onExcess);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void Die(int = 0) { std::raise(SIGKILL); }

    /// Runs a launch in a process of its own, which `arrange` sets up to die. Gives whether it did.
    bool LaunchToBeKilled(const std::function<void()>& arrange) {
        engine.reset();  // Its HTTP thread would be missing in the child.
        const pid_t child = fork();
        if (child == 0) {
            Relaunch();
            arrange();
            _exit(Finish(Start()) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0);
        return WIFSIGNALED(status);
    }

    void ExpectWholeFilesAndThatTheNextStartFinishes() {
        Contents oldFiles = Installed("1.2.0.1", before);
        Contents newFiles = Installed("1.2.1.0", after);
        for (const auto& [path, content] : OnDevice()) {
            if (path.starts_with("AssetBundle/")) {
                EXPECT_THAT(content, AllOf(testing::Ne(""), testing::AnyOf(oldFiles[path], newFiles[path]))) << path;
            }
        }
        Relaunch();
        EXPECT_TRUE(Finish(Start()));
        EXPECT_EQ(OnDevice(), Installed("1.2.1.0", after));
    }

    const Files before{{"a", std::string(10, 'k')}, {"b", "old"}};
    const Files after{{"a", std::string(20, 'a')},
                      {"b", std::string(30, 'b')},
                      {"c", std::string(40, 'c')},
                      {"kept", std::string(10, 'k')}};
};

TEST_F(InterruptedPatchTest, AWriteThatFailsAtAnyPointFailsTheStartAndTheNextOneMendsIt) {
    for (const rlim_t limit : LimitsThatStopEachWrite) {
        SCOPED_TRACE(limit);
        Relaunch();
        Install("1.2.0.1", before);
        view->Answers = {false};
        LimitFileSize(limit);
        const auto start = Start();
        RunUntil([&] { return start.IsDone(); });
        LimitFileSize(RLIM_INFINITY);

        EXPECT_THROW(start.Result(), Host::IoError);
        // The list is written outside the part that can be retried.
        EXPECT_EQ(Host::Application::IsQuitRequested(), limit != LimitsThatStopEachWrite.back());
        EXPECT_EQ(VersionFlow::ReadLocalPatchList().Version, "1.2.0.1");
        ExpectWholeFilesAndThatTheNextStartFinishes();
    }
}

TEST_F(InterruptedPatchTest, AConfirmedRetryGoesOnFromTheFileThatFailed) {
    Install("1.2.0.1", before);
    view->OnDialog = [] { LimitFileSize(RLIM_INFINITY); };
    LimitFileSize(25);
    EXPECT_TRUE(Finish(Start()));
    EXPECT_THAT(Downloads(), ElementsAre("a", "b", "b", "c"));
    EXPECT_THAT(view->Dialogs,
                ElementsAre(AllOf(StartsWith("下载补丁失败!，是否重试?\nCannot write"), EndsWith("! [cancel]"))));
}

TEST_F(InterruptedPatchTest, AProcessKilledInAnyWriteOrBetweenAnyStepsIsMendedByTheNextStart) {
    for (const rlim_t limit : LimitsThatStopEachWrite) {
        SCOPED_TRACE(limit);
        Install("1.2.0.1", before);
        EXPECT_TRUE(LaunchToBeKilled([&] { LimitFileSize(limit, &Die); }));
        ExpectWholeFilesAndThatTheNextStartFinishes();
    }
    bool wasKilled = true;
    for (std::size_t step = 1; wasKilled; ++step) {
        SCOPED_TRACE(step);
        Install("1.2.0.1", before);
        wasKilled = LaunchToBeKilled([&] {
            view->OnText = [&](const std::string&) {
                if (view->Texts.size() == step) {
                    Die();
                }
            };
        });
        ExpectWholeFilesAndThatTheNextStartFinishes();
    }
}

TEST_F(PatchTest, TheLoaderTakesTheBundlesThatThePatchHadWhenItWasMade) {
    const std::string package = folder / "base.apk!assets/AssetBundles";
    const VersionFlow::AssetBundleLoader early;
    Install("1.2.1.0", {{"ui.main.bundle", ""}, {"other.manifest", ""}, {"data.bytes", ""}, {"data.bundle", ""}});
    const VersionFlow::AssetBundleLoader loader;

    EXPECT_EQ(early.GetLoadingPath("ui.main"), package + "/ui.main.bundle");
    EXPECT_EQ(loader.GetLoadingPath("ui.main"), patchFolder + "/ui.main.bundle");
    EXPECT_EQ(loader.GetLoadingPath("other"), package + "/other.bundle");

    PutLocal("Patch.json", R"({"Version":"1.2.1.0","Items":[{"FileName":"a","IsBundle":true},{"IsBundle":true}]})");
    const VersionFlow::AssetBundleLoader partial;
    // The names are the server's texts, which the loader's line quotes through the mask.
    for (const std::string_view spelling : Support::SecretSpellings) {
        PutLocal("Patch.json", FileServer::PatchList("1.2.1.0", {{std::string(spelling) + ".bundle", "X"}}));
        const VersionFlow::AssetBundleLoader named;
    }
    EXPECT_THAT(log.All(), testing::Not(testing::HasSubstr("SECRET")));
    Install("1.1.1.0", abc);
    const VersionFlow::AssetBundleLoader stale;
    EXPECT_THAT(log.Errors(), Contains(StartsWith("Load Patch info failed ")));
    EXPECT_THAT(
        log.Infos(),
        ElementsAre("VersionFlowLoader:<color=cyan>[]</color>", "VersionFlowLoader:<color=cyan>[ui.main, data]</color>",
                    "VersionFlowLoader:<color=cyan>[a]</color>",
                    R"(VersionFlowLoader:<color=cyan>[{"token":***}]</color>)",
                    "VersionFlowLoader:<color=cyan>[a=1&token***</color>",
                    "VersionFlowLoader:<color=cyan>[https://u:***@h/a]</color>",
                    R"(VersionFlowLoader:<color=cyan>[{"retDes":"cannot open https://u:***@h/a now"}]</color>)",
                    "VersionFlowLoader:<color=cyan>[mirror=https%3A%2F%2Fu%3A***%40h%2Fa]</color>",
                    "VersionFlowLoader:<color=cyan>[]</color>"));
}

}  // namespace
}  // namespace QuorCommon
