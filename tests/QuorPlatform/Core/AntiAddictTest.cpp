/*
 * Feeds canned server answers to the anti-addiction controller and checks what it then allows.
 * Answer queues the replies for a path, Finish drives a task to its end, and TakePosts hands over
 * the requests that were sent. A successful refresh replaces the controller's state, from which
 * the card, age and purchase queries are answered. The flow starts with such a refresh and, for
 * some states, goes on to the ID card dialogs. The controller's state is static, so the order of
 * refreshes within a test matters.
 */
#include <cmath>

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/SceneObject.h"
#include "Host/Engine/Waits.h"
#include "Host/System/Errors.h"
#include "Host/System/Format.h"
#include "QuorPlatform/Core/AntiAddictController.h"
#include "QuorPlatform/Core/AntiAddictLogo.h"
#include "QuorPlatform/PlatformTest.h"
#include "QuorPlatform/SDK/SDKManager.h"

namespace QuorPlatform {
namespace {

using Controller = AntiAddictController;
using Strings = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AntiAddictController::RetCode;

constexpr char InfoPath[] = "/account/anti/getAntiInfo";
constexpr char BindPath[] = "/account/fcm/authentication/check";

/// A player who takes a frame over each dialog, and cancels after filling in a number of forms.
class Dialogs : public IAntiAddictHandler {
public:
    explicit Dialogs(int forms) : _forms(forms) {}

    Task<BindIdCardResult> StartBindIdCard() override {
        // Leaves the flow suspended while the dialog is open, so that a test can act in between.
        co_await Host::NextFrame();
        Shown.emplace_back("form");
        // Compared before it is lowered: with 2 forms, the first two calls are filled in and the
        // third cancels.
        co_return BindIdCardResult{.CancelBind = _forms-- == 0, .IdCard = "110", .RealName = "安"};
    }

    Task<> ShowBindCardTip(AntiBindIdCard::Output result) override {
        co_await Host::NextFrame();
        Shown.push_back(Host::Format("tip {0}", result.retCode));
    }

    // The flow is expected to use none of these three, and a call would fail the test.
    Task<> ShowAntiAddictTouristBox() override { throw Host::NotImplementedError(); }
    Task<> ShowAntiAddictEffectBox() override { throw Host::NotImplementedError(); }
    Task<> ShowAntiAddictTipst(std::int32_t, std::string) override { throw Host::NotImplementedError(); }

    Strings Shown;

private:
    int _forms;
};

class AntiAddictTest : public PlatformTest {
protected:
    AntiAddictTest() {
        Controller::Enabled = true;
        SDKManager::SetAccountInfo(std::make_shared<AccountInfo>(AccountInfo{.UserId = "u1"}));
    }

    // Format needs its literal braces doubled, so a status of 2 gives
    // {"fcmStatus":2,"antiInfo":{}}.
    static std::string Status(int status) { return Host::Format(R"({{"fcmStatus":{0},"antiInfo":{{}}}})", status); }
    static std::string Code(int code) { return Host::Format(R"({{"retCode":{0}}})", code); }

    void RefreshWith(const std::string& answer) {
        Answer({{InfoPath, {answer}}});
        Finish(Controller::Refresh());
    }

    // The closing braces end antiPayInfo, antiInfo and the whole answer.
    void RefreshPayInfo(const std::string& fields) { RefreshWith(R"({"antiInfo":{"antiPayInfo":{)" + fields + "}}}"); }

    /// All that the controller says about the player.
    static std::string Verdict() {
        return Host::Format("bound:{0} minor:{1} guest:{2} {3} {4}", Controller::HasBindIdCard(),
                            Controller::HasUnderageEffect(), TouristsRegisterExtension::isTourists,
                            Controller::CanPurchase(), Controller::CanPurchaseThisItem(1000));
    }

    // Initialised before the constructor's body runs, so it sees Enabled as it was before the
    // fixture changed it.
    std::shared_ptr<void> settings = Support::KeepValues(Controller::Enabled, Controller::AntiAddictHandler);
};

TEST_F(AntiAddictTest, TheFlowLeavesByEachOfItsExits) {
    // Infos and Bindings are the replies of the two paths in order, and Forms is how many forms
    // are filled in before one is cancelled. In "tried in vain" the two replies lead to the tips
    // 607 and -1, the third form is cancelled, and the state stays 3. In "refused now" the code
    // 616 itself gives state 5, although the queued status says 1.
    const struct {
        const char* Name;
        Strings Infos;
        Strings Bindings;
        int Forms;
        std::pair<int, int> CodeAndStatus;
        Strings Shown;
    } cases[] = {
        {"nothing to do", {Status(0)}, {}, 0, {0, 0}, {}},
        {"bound already", {Status(1)}, {}, 0, {0, 1}, {}},
        {"no answer", {"<html>"}, {}, 0, {-1, 0}, {}},
        {"the server's error", {R"({"retCode":300,"fcmStatus":2})"}, {}, 0, {300, 2}, {}},
        {"refused before", {Status(5)}, {}, 0, {-1, 5}, {}},
        {"cancelled", {Status(-1)}, {}, 0, {-1, -1}, {"form"}},
        {"bound now", {Status(2), Status(1)}, {Code(0)}, 1, {0, 1}, {"form", "tip 0"}},
        {"refused now", {Status(2), Status(1)}, {Code(616)}, 1, {-1, 5}, {"form", "tip 616"}},
        {"tried in vain", {Status(3)}, {Code(607), ""}, 2, {-1, 3}, {"form", "tip 607", "form", "tip -1", "form"}},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.Name);
        Answer({{InfoPath, scenario.Infos}, {BindPath, scenario.Bindings}});
        const auto dialogs = std::make_shared<Dialogs>(scenario.Forms);
        Controller::AntiAddictHandler = dialogs;

        const GetAntiInfo::Output output = Finish(Controller::StartAntiAddictFlow());

        EXPECT_EQ(std::pair(output.retCode, output.state()), scenario.CodeAndStatus);
        EXPECT_EQ(dialogs->Shown, scenario.Shown);
        for (const auto& [path, data] : TakePosts()) {
            // The card's number and name must be the ones that the form returned.
            EXPECT_EQ(data, path == InfoPath ? R"({"userId":"u1"})" : R"({"userId":"u1","idNum":"110","name":"安"})");
        }
    }
}

TEST_F(AntiAddictTest, AHandlerOutlivesItsOpenDialogAndAMissingOneIsNamed) {
    Answer({{InfoPath, {Status(2)}}});
    Controller::AntiAddictHandler = std::make_shared<Dialogs>(1);
    const auto flow = Controller::StartAntiAddictFlow();
    // A count above 1 means that the flow holds a pointer of its own, so the form is open.
    RunUntil([] { return Controller::AntiAddictHandler.use_count() > 1; });
    // The flow's own pointer keeps the dialog alive until the form returns. The tip after it looks
    // for the handler again, finds none, and fails.
    Controller::AntiAddictHandler = nullptr;

    EXPECT_THAT([&] { Finish(flow); },
                testing::ThrowsMessage<Host::InvalidOperationError>(testing::HasSubstr("AntiAddictHandler")));
    // The card was still sent, so the error came after the form's result had been used.
    EXPECT_EQ(TakePosts().back().first, BindPath);
}

TEST_F(AntiAddictTest, OnlyASuccessfulAnswerWithAStateChangesTheVerdict) {
    // The strict side holds until the server has answered: no card, the rules for minors, and no
    // purchases.
    const std::string unknown = "bound:False minor:True guest:False CantPurchase CantPurchase";
    EXPECT_EQ(Verdict(), unknown);

    const std::string adult = "bound:True minor:False guest:True Success Success";
    RefreshWith(R"({"antiInfo":{"antiTouristsInfo":{"isTourists":1},"antiPayInfo":{"canPay":1,"payAgeFlag":4},)"
                R"("antiUnderageInfo":{"underageEnable":1,"isBindIdCard":1}}})");
    EXPECT_EQ(Verdict(), adult);

    SDKManager::ClearAccountInfo();
    // None of these has a usable state: no text, no antiInfo, a null one, an error code, and a
    // null where a number belongs. The last good state stays in force.
    for (const char* answer : {"", "{}", R"({"antiInfo":null})", R"({"retCode":1,"antiInfo":{}})",
                               R"({"antiInfo":{"antiPayInfo":{"canPay":null}}})"}) {
        RefreshWith(answer);
        EXPECT_EQ(Verdict(), adult) << answer;
    }
    EXPECT_EQ(TakePosts().back().second, R"({"userId":""})");

    // Here antiInfo itself is present, so the answer counts, and its null parts fall back to the
    // strict defaults.
    RefreshWith(R"({"antiInfo":{"antiUnderageInfo":null,"antiPayInfo":null}})");
    EXPECT_EQ(Verdict(), unknown);
}

TEST_F(AntiAddictTest, OnceTheServerSwitchesItOffNothingIsRestrictedOrFetched) {
    RefreshWith(R"({"antiInfo":{"antiUnderageInfo":{"underageEnable":0,"isBindIdCard":1},)"
                R"("antiPayInfo":{"canPay":0,"payLock":1}}})");
    EXPECT_FALSE(Controller::Enabled);
    EXPECT_EQ(log.Infos().back(), "StartAntiAddictFlow:Enabled = false, from remote setting!");
    // Purchases succeed although canPay is 0, because the rules are off; the bound card is still
    // reported.
    EXPECT_EQ(Verdict(), "bound:True minor:False guest:False Success Success");

    // Empties the list, so that the check below sees just what the flow itself sends.
    TakePosts();
    // Result is read without running a frame, so the flow has to be complete as soon as it
    // returns.
    const GetAntiInfo::Output output = Controller::StartAntiAddictFlow().Result();
    EXPECT_EQ(std::pair(output.retCode, output.fcmStatus), std::pair(0, 0));
    EXPECT_THAT(TakePosts(), IsEmpty());

    // Binding a card does not depend on the switch.
    Answer({{BindPath, {Code(607), Code(0)}}});
    EXPECT_FALSE(Finish(Controller::AntiBindIdCard("1", "安")));
    // Drops the request that got 607, so that the final check compares the second one alone.
    TakePosts();
    EXPECT_TRUE(Finish(Controller::AntiBindIdCard("110", "安")));
    EXPECT_THAT(TakePosts(), ElementsAre(Post{BindPath, R"({"userId":"u1","idNum":"110","name":"安"})"}));
}

TEST_F(AntiAddictTest, OnlyTheServersOwnValuesSwitchTheRulesOffOrMarkACardBound) {
    // Of these values, 0 alone switches the rules off and 1 alone marks a card as bound; 2 and -1
    // do neither.
    for (const auto& [underageEnable, isBindIdCard, isEnabled, isBound] :
         {std::tuple{0, 1, false, true}, {1, 0, true, false}, {2, 2, true, false}, {-1, -1, true, false}}) {
        // The first row switches the rules off, which would otherwise carry over into the next.
        Controller::Enabled = true;
        RefreshWith(Host::Format(R"({{"antiInfo":{{"antiUnderageInfo":{{"underageEnable":{0},"isBindIdCard":{1}}}}}}})",
                                 underageEnable, isBindIdCard));
        EXPECT_EQ(Controller::Enabled, isEnabled) << "underageEnable " << underageEnable;
        EXPECT_EQ(Controller::HasBindIdCard(), isBound) << "isBindIdCard " << isBindIdCard;
    }
}

TEST_F(AntiAddictTest, TheLimitsHoldAtTheirBoundsInSingleFloats) {
    // Flags 1 and 2 give the codes ending in 16, while 0, 3 and 4 give those ending in 18.
    for (const auto& [ageFlag, single, month] : {std::tuple{1, BeyondSinglePurchaseLimit16, BeyondMonthPurchaseLimit16},
                                                 {2, BeyondSinglePurchaseLimit16, BeyondMonthPurchaseLimit16},
                                                 {0, BeyondSinglePurchaseLimit18, BeyondMonthPurchaseLimit18},
                                                 {3, BeyondSinglePurchaseLimit18, BeyondMonthPurchaseLimit18},
                                                 {4, BeyondSinglePurchaseLimit18, BeyondMonthPurchaseLimit18}}) {
        RefreshPayInfo(R"("canPay":1,"payLock":1,"singlePay":50,"limitPay":200,"paySum":180,"payAgeFlag":)" +
                       std::to_string(ageFlag));
        // The float after 20 is lost in the sum, whose own next float is 2^-16 further on.
        for (const auto& [price, verdict] : {std::pair{20.0f, Success},
                                             {std::nextafter(20.0f, 21.0f), Success},
                                             {20.0f + 0x1p-16f, month},
                                             {50.0f, month},
                                             {std::nextafter(50.0f, 51.0f), single},
                                             {NAN, Success}}) {
            EXPECT_EQ(Controller::CanPurchaseThisItem(price), verdict) << "flag " << ageFlag << ", price " << price;
        }
    }

    // With payLock at 2 the limits are not applied, so even 1000 passes.
    RefreshPayInfo(R"("canPay":1,"payLock":2,"payAgeFlag":1)");
    EXPECT_EQ(Controller::CanPurchaseThisItem(1000), Success);
    // A canPay of 2 refuses any purchase, even at a price of 0 and with the limits off.
    RefreshPayInfo(R"("canPay":2,"payLock":0,"payAgeFlag":4)");
    EXPECT_EQ(Controller::CanPurchaseThisItem(0), CantPurchase);
}

TEST_F(AntiAddictTest, TheBadgeShowsWhatHeldWhenItWasMade) {
    for (const bool isEnabled : {true, false}) {
        const auto badge = SceneObject::Create("Badge");
        const auto image = badge->AddComponent<Host::Image>();
        // Starts out opposite to the expected result, so that the badge itself has to change it.
        image->SetEnabled(!isEnabled);
        Controller::Enabled = isEnabled;
        badge->AddComponent<QuorCommon::AntiAddictLogo>();
        // Switched back before a frame runs, so the badge must have read the value while it was
        // being added.
        Controller::Enabled = !isEnabled;
        RunFrames();
        EXPECT_EQ(image->Enabled(), isEnabled);
    }
}

}  // namespace
}  // namespace QuorPlatform
