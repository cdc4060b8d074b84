#include <gmock/gmock.h>

#include "GameModel/LogicConfigManager.h"
#include "GameModel/LogicSkillInteract_BeSealed.h"
#include "GameModel/MazeDoorUnit.h"
#include "GameModel/MistDynamicBtnSystem.h"
#include "Host/System/Format.h"
#include "Support/ScopedValue.h"

namespace GameModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

constexpr MistUnitPropertyType Race{126};
constexpr MistUnitPropertyType OpenState{127};

/// Has its unit dispose it after one step.
class Bubble final : public MistUnitAutoSayWord {
public:
    explicit Bubble(Calls& calls) : _calls(calls) { _calls.emplace_back("made"); }

    void Set(MistUnit& unit, std::int32_t wordId) override {
        _unit = &unit;
        _calls.push_back(Host::Format("unit {0} says {1}", unit.UnitType(), wordId));
    }
    void Update() override {
        // The unit lets go of the bubble while the bubble's own Update is still running. The next
        // line uses a member, so the unit has to keep the object alive until Update returns;
        // "disposed" therefore comes before "updated".
        _unit->DisposeAutoSayWord();
        _calls.emplace_back("updated");
    }
    void Dispose() noexcept override { _calls.emplace_back("disposed"); }

private:
    Calls& _calls;
    MistUnit* _unit = nullptr;
};

TEST(MistUnitTest, TheBubbleIsMadeOnFirstNeedAndKeptUntilDisposed) {
    Calls calls;
    const Support::ScopedValue create(MistUnitAutoSayWord::Create, [&] { return std::make_shared<Bubble>(calls); });
    {
        MistUnit unit({.UnitType = 4});
        // Word 0 makes no bubble, and updating or disposing without one does nothing.
        unit.AutoSay(0);
        unit.UpdateAutoSayWord();
        unit.DisposeAutoSayWord();
        EXPECT_THAT(calls, IsEmpty());

        unit.AutoSay(1);
        // With a bubble present, a number below zero reaches it as 0.
        unit.AutoSay(-3);
        unit.AutoSay(8);
        unit.UpdateAutoSayWord();
        unit.UpdateAutoSayWord();
        EXPECT_THAT(std::exchange(calls, {}),
                    ElementsAre("made", "unit 4 says 1", "unit 4 says 0", "unit 4 says 8", "disposed", "updated"));
        // A new bubble is made because the first was disposed. The end of the block destroys the
        // unit, which must dispose this one too.
        unit.AutoSay(2);
    }
    EXPECT_THAT(calls, ElementsAre("made", "unit 4 says 2", "disposed"));
}

TEST(MistUnitTest, ADynamicButtonNeedsAUnitEntryForTheUnitsType) {
    // Both unit types appear in the table, but only the entry under button type 2 counts: unit
    // type 4 passes and 5, listed under button type 1, does not.
    const Support::ScopedValue configs(MistDynamicBtnSystem::Configs,
                                       {{MistDynamicBtnType{1}, 5}, {MistDynamicBtnType{2}, 4}});
    EXPECT_TRUE(MistUnit({.UnitType = 4}).GetCanTriggerDynamicBtn());
    EXPECT_FALSE(MistUnit({.UnitType = 5}).GetCanTriggerDynamicBtn());
}

TEST(MazeDoorUnitTest, TheRewardGoesByRaceFromOne) {
    MazeDoorUnit door({.Properties = {{Race, 2}}});
    EXPECT_THROW(door.OpenRewardId(), Host::InvalidOperationError);

    const auto config = std::make_shared<GameConfig>();
    config->mistmazeitems = {701, 702};
    const Support::ScopedValue loaded(LogicConfigManager::GameConfig, config);
    // Race counts from 1, so race 2 picks the second item, 702. Races 0 and 3 lie just outside the
    // two items, and INT32_MIN would overflow if 1 were subtracted before the range check.
    EXPECT_EQ(door.OpenRewardId(), 702);
    for (const std::int32_t race : {0, 3, INT32_MIN}) {
        door.SetPropertyValue(Race, race);
        EXPECT_THROW(door.OpenRewardId(), Host::RangeError) << race;
    }
}

TEST(MazeDoorUnitTest, AnOpenDoorHidesItsHudAndButton) {
    MazeDoorUnit door(MistUnitDescription{});
    // Asks through the base class, as code that knows just a MistUnit would. Opening the door must
    // override both flags even though they stay set.
    const auto shown = [&unit = static_cast<MistUnit&>(door)] {
        return std::pair(unit.CanLocalPlayerSeeHud(), unit.IsShowDynamicBtn());
    };
    EXPECT_EQ(shown(), std::pair(false, false));
    door.SetCanLocalPlayerSee(true);
    EXPECT_EQ(shown(), std::pair(true, false));
    door.SetIsShowDynamicBtn(true);
    EXPECT_EQ(shown(), std::pair(true, true));
    door.SetPropertyValue(OpenState, 1);
    EXPECT_EQ(shown(), std::pair(false, false));
}

struct Fighter final : LogicLiveObject {
    LogicVector3 LogicPosition() const override { return position; }
    // Logs the move without changing position, so the tests alone decide where a fighter stands.
    void SetLogicPosition(LogicVector3 to) override { Note(Host::Format("move {0} {1} {2}", to.x, to.y, to.z)); }
    void SetVisible(bool isVisible) override { Note(isVisible ? "show" : "hide"); }
    void AddSpecialState(std::int32_t state, bool flag) override { Note(Host::Format("add {0} {1}", state, flag)); }
    void RemoveSpecialState(std::int32_t state, bool flag) override {
        Note(Host::Format("remove {0} {1}", state, flag));
    }
    void RaiseEvent(std::int32_t id, const EventArgument& argument) override {
        std::visit([&](const auto& value) { Note(Host::Format("event {0} {1}", id, value)); }, argument);
    }

    // The text is logged before onCall runs, so calls made from inside the callback would land
    // after it in the list.
    void Note(std::string call) {
        calls.push_back(std::move(call));
        onCall();
    }

    LogicVector3 position;
    Calls calls;
    std::function<void()> onCall = [] {};
};

class SealTest : public testing::Test {
protected:
    void Start() {
        seal->Start({.attacker = attacker, .sealDuration = Fix64(2), .appearFxId = 77, .appearOffsetX = Fix64(-1.5)});
        EXPECT_THAT(TakeCalls(), ElementsAre("add 3 True", "hide"));
    }

    Calls TakeCalls() { return std::exchange(unit.calls, {}); }

    std::shared_ptr<Fighter> attacker = std::make_shared<Fighter>();
    Fighter unit;
    // The controller refers to the unit and the seal is built on the controller. Members are
    // destroyed in reverse order, so this order keeps both in place while the seal exists.
    LogicSkillInteractCtrl controller{unit};
    std::unique_ptr<LogicSkillInteract_BeSealed> seal = std::make_unique<LogicSkillInteract_BeSealed>(controller);
};

TEST_F(SealTest, EachSealBreaksOnceAfterItsOwnDurationBesideTheAttacker) {
    // The second round reuses the same seal, so Start has to reset the timer and the broken state.
    for (const int x : {10, 20}) {
        Start();
        seal->Update(Fix64::One);
        EXPECT_THAT(TakeCalls(), IsEmpty());

        // The attacker moves between the updates, and the unit appears at x + 1.5 - 1.5 = x. The
        // position is thus read when the seal breaks, not when it starts. The two updates of 1 add
        // up to the duration of 2.
        attacker->position = {Fix64(x + 1.5), Fix64(2), Fix64(3)};
        seal->Update(Fix64::One);
        EXPECT_THAT(TakeCalls(), ElementsAre(Host::Format("move {0} 2 3", x), "remove 3 True", "event 15 77", "show",
                                             "event 9 down"));
        seal->Update(Fix64::Ten);
        seal->Stop();
        EXPECT_THAT(TakeCalls(), IsEmpty());
    }
}

TEST_F(SealTest, WithoutItsAttackerTheUnitAppearsWhereItStands) {
    Start();
    // Drops the last owner. The seal must not keep the attacker alive, and without one it skips
    // the move but still does the rest.
    attacker.reset();
    seal->Stop();
    EXPECT_THAT(TakeCalls(), ElementsAre("remove 3 True", "event 15 77", "show", "event 9 down"));
}

TEST_F(SealTest, TheUnitMayStopAndDropTheActionWhileItBreaks) {
    Start();
    unit.onCall = [&] {
        // The first logged call takes the seal out of the fixture, stops it again and destroys it
        // while the outer Stop is still running. The inner Stop must add nothing, and the outer
        // one must finish its remaining calls without relying on the destroyed object. Later
        // callbacks find the pointer empty.
        if (const auto dropped = std::move(seal)) {
            dropped->Stop();
        }
    };
    seal->Stop();
    EXPECT_THAT(TakeCalls(), ElementsAre("move -1.5 0 0", "remove 3 True", "event 15 77", "show", "event 9 down"));
}

}  // namespace
}  // namespace GameModel
