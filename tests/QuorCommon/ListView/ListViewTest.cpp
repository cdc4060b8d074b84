/*
 * Drives a scrolling list whose cells are realised only while they touch a band, and compares the
 * records on screen with those that ought to be there. Row remembers the record bound to it and
 * GamesList opens hooks inside the list's own steps, so a test can call back into the list in the
 * middle of a pass. The fixture turns the instances into sorted records with Shown and works out
 * the expected indexes from position and band height with InBand. The early tests cover layout,
 * scrolling and reuse; the later ones cover requests made by bindings, messages and overrides
 * while the list is still at work.
 */
#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include "Host/Engine/Canvas/Graphic.h"
#include "Host/Engine/Input/Pointer.h"
#include "Host/Engine/Log.h"
#include "Host/System/Format.h"
#include "Host/System/ScopeExit.h"
#include "QuorCommon/ListView/CanvasListView.h"
#include "QuorCommon/ListView/ListViewArrow.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace QuorCommon {
namespace {

using Support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// A cell that holds its record from SetData until the Virtualize message, so an instance waiting
// in the pool has none. The two hooks let a test run code when an instance is given back or taken
// out again.
struct Row : BaseListViewItem {
    std::optional<int> Record;
    std::function<void()> OnVirtualize;
    std::function<void()> OnPop;
    QUOR_SETTINGS(BaseListViewItem, OnVirtualize, OnPop)

    Row() {
        HandleMessage("OnPopFromPool", [this] {
            if (OnPop) {
                OnPop();
            }
        });
        HandleMessage("Virtualize", [this] {
            // Cleared before the hook runs, so that a record bound to this row by the hook's own
            // calls would not be wiped afterwards.
            Record.reset();
            if (OnVirtualize) {
                OnVirtualize();
            }
        });
    }

    void SetData(const std::any& data, const Ref<ListView>& listView) override {
        BaseListViewItem::SetData(data, listView);
        // The cast throws for anything but an int, so lists shown with this cell must hold ints.
        Record = std::any_cast<int>(data);
    }
};

/// A game's own list, which runs the game's code once, the next time that it prepares, places a cell or is asked for
/// its band.
struct GamesList : CanvasListView {
    std::function<void()> OnInit;
    // Mutable because the const overrides below empty these hooks when they run them.
    mutable std::function<void()> OnPlace;
    mutable std::function<void()> OnClip;
    QUOR_SETTINGS(CanvasListView, OnInit, OnPlace, OnClip)

    void Init() override {
        RunOnce(OnInit);
        CanvasListView::Init();
    }
    Host::Vector3 GetItemLocalPosition(const BaseListViewItem& listViewItem, int index) const override {
        RunOnce(OnPlace);
        return CanvasListView::GetItemLocalPosition(listViewItem, index);
    }
    Host::Rect GetClipRect() const override {
        RunOnce(OnClip);
        return CanvasListView::GetClipRect();
    }

private:
    static void RunOnce(std::function<void()>& code) {
        if (code) {
            // The hook is emptied before it is called. It usually calls back into the list, which
            // may reach the same override again, and a hook still in place would then recurse.
            std::exchange(code, nullptr)();
        }
    }
};

std::vector<int> Numbers(int count, int first = 0) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// Cells of 50 by 100 in one column, behind a band of 350.
class ListViewTest : public Support::EngineTest {
protected:
    // The template is complete before a list refers to it. Cells sit 50 apart across and 100 apart
    // down.
    ListViewTest() {
        cell->LineCount = 1;
        cell->ItemWidth = 50;
        cell->ItemHeight = 100;
        MakeList();
    }

    /// Puts a new list in the place of the test's.
    void MakeList() {
        node = SceneObject::Create("List");
        list = node->AddComponent<GamesList>();
        list->ListViewItem = cell;
        list->Mask = node->AddComponent<Host::RectTransform>();
        list->Mask->Size.y = 350;
    }

    // Includes inactive rows, and so also those that wait in the pool below Root.
    std::vector<Ref<Row>> Instances() const { return list->Root->GetComponentsInChildren<Row>(true); }

    std::vector<int> Shown() const {
        std::vector<int> records;
        for (const auto& row : Instances()) {
            if (row->Record) {
                records.push_back(*row->Record);
            }
        }
        // Reused instances do not stand in index order among the children, so the records are
        // sorted before they are compared.
        std::ranges::sort(records);
        return records;
    }

    /// The indexes that ought to be realised.
    std::vector<int> InBand() const {
        std::vector<int> indexes = Numbers(list->DataCount());
        std::erase_if(indexes, [&](int index) {
            const int row = index / cell->LineCount;
            const float top = list->RootPosY() - static_cast<float>(row * 100);
            return top - 100 > 0 || top < -list->Mask->Size.y;
        });
        // Scrolled so far out that no row touches, the list still keeps one cell: the first when
        // above the top, otherwise the last.
        return indexes.empty() ? std::vector{list->RootPosY() < 0 ? 0 : list->DataCount() - 1} : indexes;
    }

    std::vector<float> PositionsOver(int frames) {
        std::vector<float> positions;
        while (frames-- > 0) {
            RunFrames();
            positions.push_back(list->RootPosY());
        }
        return positions;
    }

    Ref<Row> cell = SceneObject::CreateTemplate("Cell")->AddComponent<Row>();
    Ref<SceneObject> node;
    Ref<GamesList> list;
};

TEST_F(ListViewTest, RealisesTheCellsThatTouchTheBand) {
    // Ten cells are 1000 high, less the band of 350 gives 650. Row 3 starts at -300 and is inside;
    // row 4 starts at -400 and is not.
    list->UpdateList(Numbers(10));
    EXPECT_EQ(list->MaxRootPosY(), 650);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Instances().back()->Owner()->LocalPosition, IsNear(0, -300, 0));

    list->Mask->Size.y = 200;
    list->UpdateList(Numbers(10));
    // A quarter of the range 1000 - 200 = 800.
    list->SetScrollPercent(0.25f);
    EXPECT_EQ(list->RootPosY(), 200);
    EXPECT_EQ(list->ScrollPercent(), 0.25f);
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4)) << "1 and 4 only touch its edges";

    list->UpdateList(Numbers(10, 20));
    list->UpdateList();
    EXPECT_THAT(Shown(), ElementsAre(21, 22, 23, 24)) << "new records keep the position";

    // NaN counts as the top, and values above 1 are held at the end of the range.
    list->SetScrollPercent(NAN);
    EXPECT_EQ(list->RootPosY(), 0);
    list->SetScrollPercent(7);
    EXPECT_EQ(list->RootPosY(), 800);

    // One cell of 100 does not fill the band of 200. The range is empty, so the position falls
    // back to 0 and the percentage is 0 instead of a division by zero.
    list->UpdateList(Numbers(1, 40));
    EXPECT_EQ(list->RootPosY(), 0);
    EXPECT_EQ(list->ScrollPercent(), 0);
    EXPECT_THAT(Shown(), ElementsAre(40));

    list->UpdateList(Numbers(9, 70));
    EXPECT_THAT(Shown(), ElementsAre(70, 71, 72));
}

TEST_F(ListViewTest, LaysCellsOutInRows) {
    EXPECT_EQ(list->ContentHeight(), 0);
    list->UpdateList(Numbers(5));
    for (auto [lineCount, x, y, height] :
         {std::tuple{1, 0, -400, 500}, {2, 0, -200, 200}, {3, 50, -100, 100}, {0, 200, 0, 0}}) {
        // Index 4 is column 4 % LineCount of row 4 / LineCount: with 3 to a row that is column 1
        // of row 1, hence 50, -100. With 0 there is no division, and all cells lie in a single
        // row, the fifth at 200.
        cell->LineCount = lineCount;
        EXPECT_THAT(list->GetItemLocalPosition(*cell, 4), IsNear(x, y, 0)) << lineCount;
        EXPECT_EQ(list->ContentHeight(), static_cast<float>(height)) << lineCount;
    }
    const auto second = SceneObject::Create("Second", node);
    list->SortChildren();
    EXPECT_THAT(second->LocalPosition, IsNear(50, 0, 0));
}

TEST_F(ListViewTest, AFlingDiesAwayAndAnOvershootSpringsBack) {
    list->UpdateList(Numbers(1000));
    // The speed shrinks to 0.8 of itself each frame: 50, then 40, then 32.
    list->OnScroll(50);
    EXPECT_THAT(PositionsOver(3), ElementsAre(50, 90, 122));
    // The steps are 300, 100 and 80: the whole request first, then the speed is capped at 100 and
    // decays from there.
    list->OnScroll(300);
    EXPECT_THAT(PositionsOver(3), ElementsAre(422, 522, 602)) << "the first step is whole, then MaxSpeed holds";
    const auto end = PositionsOver(50);
    EXPECT_EQ(end[48], end[49]);

    list->SetRootPosY(1000);
    list->OnScroll(-300);
    EXPECT_THAT(PositionsOver(3), ElementsAre(700, 600, 520));
    // Scrolling by 0 stops the fling, which would otherwise blur the spring measured next.
    list->OnScroll(0);

    // Each frame takes a tenth off the overshoot, so -20 becomes -18 and then -16.2. Once it is
    // small enough the position snaps to 0 exactly.
    list->SetRootPosY(-20);
    EXPECT_THAT(PositionsOver(2), ElementsAre(-18, testing::FloatEq(-16.2f)));
    EXPECT_LT(PositionsOver(59).back(), 0);  // 20 * 0.9^61 is just above 0.03.
    EXPECT_THAT(PositionsOver(1), ElementsAre(0));

    // The end lies at 100,000 - 350 = 99,650. An overshoot of 100 shrinks by 10 in the first
    // frame.
    list->SetRootPosY(99'750);
    EXPECT_THAT(PositionsOver(1), ElementsAre(99'740));
    EXPECT_EQ(PositionsOver(100).back(), 99'650);
}

TEST_F(ListViewTest, AfterAnyMoveTheRunIsWhatTheBandHolds) {
    cell->LineCount = 3;
    list->UpdateList(Numbers(200));
    std::mt19937 random(1);
    for (int frame = 0; frame < 600; ++frame) {
        // Every third frame may jump far past the whole band, so that no old cell stays in it; the
        // others mostly shift the run by a few rows. The fixed seed makes each run of the test
        // repeat the same moves.
        const int reach = frame % 3 == 0 ? 6000 : 400;
        const auto move = static_cast<float>(static_cast<int>(random() % (2 * reach)) - reach);
        frame % 7 == 0 ? list->SetRootPosY(list->RootPosY() + move) : list->OnScroll(move);
        if (frame % 5 == 0) {
            list->Mask->Size.y = static_cast<float>(random() % 900);
        }
        RunFrames();

        // The records equal their indexes here, so one list serves to check both the bound records
        // and the ends of the run.
        const std::vector<int> expected = InBand();
        ASSERT_EQ(Shown(), expected) << "at " << list->RootPosY();
        ASSERT_EQ(list->RangeStart(), expected.front());
        ASSERT_EQ(list->RangeEnd(), expected.back());
    }
}

TEST_F(ListViewTest, ScrollingReusesInstancesAndHandPlacedChildren) {
    // A copy of the template placed under the list by hand is taken into the pool, and the first
    // record then uses it instead of a new instance.
    const auto placed = SceneObject::Instantiate(cell->Owner(), node);
    list->UpdateList(Numbers(0));
    RunFrames();
    EXPECT_EQ(placed->Parent()->Name(), "[Pool]");
    list->UpdateList(Numbers(1000));
    EXPECT_EQ(placed->GetComponent<Row>()->Record, 0);

    const auto instancesAfter = [&](int frames) {
        while (frames-- > 0) {
            list->OnScroll(70);
            RunFrames();
        }
        return Instances().size();
    };
    const auto warm = instancesAfter(20);
    // At most five rows can touch a band of 350, so six instances allow one spare. Pooled ones are
    // counted too, so any steady growth over the 300 frames would show.
    EXPECT_LE(warm, 6u);
    EXPECT_EQ(instancesAfter(300), warm);
}

TEST_F(ListViewTest, ADragOnAnItemScrolls) {
    // Without a graphic on the cell the pointer would have nothing to hit.
    cell->Owner()->AddComponent<Host::Image>();
    list->UpdateList(Numbers(20));
    Host::Pointer::Press();
    Host::Pointer::MoveTo({30, 40});
    // Both drags scroll by 0.8 of their length: (30, 40) is 50 long and gives 40, then (10, 0) is
    // 10 long and gives -8.
    EXPECT_THAT(PositionsOver(1), ElementsAre(40));
    Host::Pointer::MoveTo({40, 40});
    EXPECT_THAT(PositionsOver(1), ElementsAre(32)) << "sideways counts as down";

    // The fling is stopped first, so that a change of position could only come from the drag that
    // the item no longer passes on.
    list->OnScroll(0);
    Instances().front()->drag = false;
    Host::Pointer::MoveTo({40, 90});
    EXPECT_THAT(PositionsOver(1), ElementsAre(32));
}

TEST_F(ListViewTest, ArrowsShowWhereThereIsMore) {
    const auto addArrow = [&](bool isDown) {
        const auto arrow = SceneObject::Create("Arrow")->AddComponent<ListViewArrow>();
        arrow->IsDown = isDown;
        arrow->ListView = list;
        return arrow->Symbol = SceneObject::Create("Symbol");
    };
    // The captures create both arrows once, when the lambda is made. Each call runs a frame first,
    // since the symbols change during frames and not at the moment the list does.
    const auto upAndDown = [&, up = addArrow(false), down = addArrow(true)] {
        RunFrames();
        return std::pair(up->ActiveSelf(), down->ActiveSelf());
    };
    list->UpdateList(Numbers(10));
    EXPECT_EQ(upAndDown(), std::pair(false, true));
    list->SetScrollPercent(1);
    EXPECT_EQ(upAndDown(), std::pair(true, false));
    // An absent list counts as an empty one. The type must be named, as it cannot be deduced from
    // nullptr.
    list->UpdateList<int>(nullptr);
    EXPECT_EQ(upAndDown(), std::pair(false, false));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ListViewTest, EnablingGoesBackToTheTopUnlessToldNotTo) {
    list->UpdateList(Numbers(10));
    // At the end the position is 650, where the touching rows are 6 to 9.
    for (auto [resets, first] : {std::pair{true, 0}, {false, 6}}) {
        list->ResetPositionOnEnable = resets;
        list->SetScrollPercent(1);
        node->SetActive(false);
        node->SetActive(true);
        EXPECT_EQ(Shown(), Numbers(4, first));
    }
}

TEST_F(ListViewTest, BindsASharedListAgainAndTellsTheCaller) {
    const auto records = std::make_shared<std::vector<int>>(Numbers(2));
    std::vector<int> told;
    list->UpdateList<int, Row>(records, [&](int record, const Ref<Row>& row) {
        EXPECT_EQ(row->Record, record);
        told.push_back(record);
    });
    // The list keeps the shared vector and not a copy, so the changed record appears on the next
    // update without being passed again.
    records->back() = 9;
    list->UpdateList();
    EXPECT_THAT(told, ElementsAre(0, 1, 0, 9));

    // The vector shrinks without the list being given a new one. The failure ends up in the log
    // and does not reach the caller of UpdateList.
    records->pop_back();
    list->UpdateList();
    EXPECT_EQ(log.Exceptions().size(), 1u);

    // The cell has no ListViewArrow, so the binding is still called, but with an empty reference.
    list->UpdateList<int, ListViewArrow>(Numbers(1), [&](int, const auto& view) { told = {view ? 1 : 0}; });
    EXPECT_THAT(told, ElementsAre(0));
}

TEST_F(ListViewTest, EntriesLeaveFromTheEndEachToldWhileItIsCountedAndTheOldBindingHolds) {
    std::vector<std::string> heard;
    list->UpdateList<int, Row>(Numbers(5),
                               [&](int record, const auto&) { heard.push_back(Host::Format("old {0}", record)); });
    for (const auto& row : Instances()) {
        // The record is captured by value because Row has already cleared its own when this hook
        // runs.
        row->OnVirtualize = [&, record = *row->Record] {
            heard.push_back(Host::Format("{0} of {1} leaves", record, list->DataCount()));
            if (heard.size() == 1) {
                list->UpdateList();
            }
        };
    }
    heard.clear();
    // Entry 4 was never shown and leaves silently. Entry 3 is told while the count is still 4, and
    // the update it asks for binds 0 to 2 with the old binding, leaving out the one on its way
    // out. Then 2 and 1 go, entry 0 stays, and only now does the new binding see 50.
    list->UpdateList<int, Row>(Numbers(1, 50),
                               [&](int record, const auto&) { heard.push_back(Host::Format("new {0}", record)); });
    EXPECT_THAT(heard,
                ElementsAre("3 of 4 leaves", "old 0", "old 1", "old 2", "2 of 3 leaves", "1 of 2 leaves", "new 50"));
    EXPECT_THAT(Shown(), ElementsAre(50));

    // Each word realises the leaving entry anew.
    list->UpdateList(Numbers(10));
    list->SetScrollPercent(1);
    // The template gets the hook as well, so that instances created during the removal carry it
    // too.
    cell->OnVirtualize = [&] { list->SetScrollPercent(1); };
    for (const auto& row : Instances()) {
        row->OnVirtualize = cell->OnVirtualize;
    }
    list->UpdateList(Numbers(8));
    RunFrames();
    // Eight cells end at 800 - 350 = 450, where rows 4 to 7 touch the band.
    EXPECT_THAT(Shown(), ElementsAre(4, 5, 6, 7));
    // The one child beyond the shown cells is the pool object itself.
    EXPECT_EQ(list->Root->Children().size(), Shown().size() + 1) << "all others are back in the pool";
}

TEST_F(ListViewTest, ANewerListShownWhenAnEntryRealisedAgainIsGivenBackStays) {
    list->UpdateList(Numbers(10));
    list->SetScrollPercent(1);
    // The first word realises the leaving entry anew, and the word to that instance shows a newer list.
    int words = 0;
    cell->OnVirtualize = [&] {
        if (++words == 1) {
            list->SetScrollPercent(1);
        } else if (words == 2) {
            list->UpdateList(Numbers(3, 100));
        }
    };
    for (const auto& row : Instances()) {
        row->OnVirtualize = cell->OnVirtualize;
    }
    // When the second word has shown three entries, this call is out of date. Going on with its
    // removal or its binding would put the eight numbers over the newer list.
    list->UpdateList(Numbers(8));
    EXPECT_EQ(list->DataCount(), 3);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre(100, 101, 102));
}

TEST_F(ListViewTest, ItemsMayReplaceOrDestroyTheListInTheMiddleOfAPass) {
    // The pass over the ten records must stop once record 1 has replaced them; otherwise records 2
    // and 3 would be bound over the new list.
    list->UpdateList<int, Row>(Numbers(10), [&](int record, const auto&) {
        if (record == 1) {
            list->UpdateList(Numbers(2, 50));
        }
    });
    EXPECT_THAT(Shown(), ElementsAre(50, 51));

    Host::DestroyImmediate(Instances().front()->Owner());
    list->UpdateList(Numbers(3));
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2)) << "a destroyed instance is replaced";

    // Emptying the list tells each row, and each answers with a new list, so what stays is the
    // list from the message and not the empty one.
    for (const auto& row : Instances()) {
        row->OnVirtualize = [&] { list->UpdateList(Numbers(30, 100)); };
    }
    list->UpdateList(Numbers(0));
    EXPECT_THAT(Shown(), ElementsAre(100, 101, 102, 103));

    list->UpdateList<int, Row>(Numbers(100), [&](int record, const auto&) {
        if (record == 10) {
            Host::DestroyImmediate(node);
        }
    });
    // The hooks left from the step above would replace the list as rows scroll out, before record
    // 10 is destroyed in its binding.
    for (const auto& row : Instances()) {
        row->OnVirtualize = nullptr;
    }
    // The first step is whole, so position 900 brings in rows 8 to 12 and with them record 10,
    // which destroys the list in mid-pass. The second frame checks that nothing of it runs on.
    list->OnScroll(900);
    RunFrames(2);
    EXPECT_FALSE(list);
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(ListViewTest, ABindingsRequestRunsAtOnceBehindItsGuard) {
    int binds = 0;
    bool isBusy = false;
    std::function<void()> request;
    const auto binding = [&](int, const auto&) {
        // The flag lets a binding make a request only if no other request is under way, and
        // ScopeExit lowers it even if the request throws. The limit of 1000 merely ends the test
        // should the list loop.
        if (++binds < 1000 && !std::exchange(isBusy, true)) {
            const Host::ScopeExit leave([&] { isBusy = false; });
            request();
        }
    };
    // Each request is paired with the first record that should be shown once it has taken effect.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { list->UpdateList(); }, 0},
        {[&] { list->UpdateList<int, Row>(Numbers(10, 50), binding); }, 50},
        {[&] { list->SetScrollPercent(1); }, 6},
    };
    for (const auto& [call, first] : cases) {
        binds = 0;
        request = call;
        list->UpdateList<int, Row>(Numbers(10), binding);
        RunFrames(20);
        // Four cells are bound, and each one's request may bind four more: 4 + 16 = 20. The 20
        // frames before this show that no request keeps repeating itself.
        EXPECT_LE(binds, 4 + 4 * 4) << first;
        EXPECT_EQ(Shown(), Numbers(4, first));
    }
    EXPECT_EQ(log.All(), "");
}

TEST_F(ListViewTest, RequestsThatFeedEachOtherAreCutOff) {
    // A band of 1950 holds all 20 rows, as the last one starts at -1900.
    list->Mask->Size.y = 1950;
    for (const bool guardsEachView : {false, true}) {
        int binds = 0;
        std::set<int> busy;
        list->UpdateList<int, Row>(Numbers(20), [&](int record, const auto&) {
            // Without the guard every bind asks for another pass. With one guard for each record,
            // a nested pass can still enter all records that are not busy, so the passes multiply
            // with each level. The list has to break off well before 5000 binds, log one error and
            // still show every record.
            if (++binds < 5000 && (busy.insert(record).second || !guardsEachView)) {
                list->UpdateList();
                busy.erase(record);
            }
        });
        EXPECT_LT(binds, 5000);
        EXPECT_EQ(Shown(), Numbers(20));
        EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("ListView List")));
        log.Clear();
    }
}

TEST_F(ListViewTest, ARequestThatFailsDoesNotDropTheOthers) {
    list->UpdateList<int, Row>(Numbers(10), [&](int record, const auto&) {
        if (record == 1) {
            // Without its mask the list cannot scroll, so the next call throws inside the binding.
            // That exception is logged, and record 2 must still be bound, as its request is what
            // empties the list.
            list->Mask = nullptr;
            list->SetScrollPercent(0);
        } else if (record == 2) {
            list->UpdateList(Numbers(0));
        }
    });
    EXPECT_THAT(log.Exceptions(), ElementsAre(testing::HasSubstr("Mask")));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ListViewTest, WhateverItemsAskForTheRunEndsUpAsWhatTheBandHolds) {
    std::mt19937 random(1);
    // Declared ahead of request because the two call each other: a request binds cells, and their
    // bindings may make further requests.
    std::function<void()> meddle;
    const auto request = [&] {
        switch (random() % 3) {
            case 0:
                return list->UpdateList<int, Row>(Numbers(1 + random() % 30), [&](auto...) { meddle(); });
            case 1:
                return list->SetScrollPercent(static_cast<float>(random() % 11) / 10);
            default:
                return list->UpdateList();
        }
    };
    // Only about one call in twelve makes a request, so that chains of nested requests tend to die
    // out.
    meddle = [&] { random() % 12 == 0 ? request() : void(); };
    // Set on the template before the first update, so that every instance made from it meddles
    // both when it is given back and when it is taken out.
    cell->OnVirtualize = cell->OnPop = meddle;
    list->UpdateList(Numbers(30));
    for (int frame = 0; frame < 600; ++frame) {
        frame % 2 == 0 ? request() : list->OnScroll(static_cast<float>(random() % 1200) - 600);
        RunFrames();
        ASSERT_EQ(Shown(), InBand()) << "in frame " << frame;
        ASSERT_EQ(list->Root->Children().size(), Shown().size() + 1) << "all others are back in the pool";
    }
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(ListViewTest, TheGamesCodeMayShowANewerListWhileACellOrTheBandIsLookedAt) {
    const auto showNewer = [&] { list->UpdateList(Numbers(2, 50)); };
    std::string armedLine;
    // With EnableDebug the list logs a line for each cell it tests, which gives a way into the
    // middle of a pass. The armed text is cleared before the newer list is shown, because that
    // list logs lines of its own.
    const Host::LogListener meddler([&](Host::LogType, const std::string& line) {
        if (!armedLine.empty() && line.find(armedLine) != std::string::npos) {
            armedLine.clear();
            showNewer();
        }
    });
    // The hook is armed only after the ten entries are laid out, so it can go off only during the
    // scroll. Moving by 120 brings cell 4, which starts at -400, into the band.
    const auto scroll = [&](const std::function<void()>& arm) {
        list->UpdateList(Numbers(10));
        arm();
        list->OnScroll(120);
        RunFrames();
    };
    // Each newer list ends before the cell that is looked at.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a cell tested as the list is laid out",
         [&] {
             // The space at the end keeps the match to the whole number.
             armedLine = "index: 5 ";
             list->UpdateList(Numbers(10));
         }},
        {"a cell tested as the list scrolls", [&] { scroll([&] { armedLine = "index: 4 "; }); }},
        {"the band of a list that scrolls", [&] { scroll([&] { list->OnClip = showNewer; }); }},
        {"the list's own preparation",
         [&] {
             list->OnInit = showNewer;
             list->UpdateList(Numbers(10));
         }},
        {"the place of a cell that was never shown",
         [&] {
             list->OnPlace = showNewer;
             list->UpdateList(Numbers(12));
         }},
    };
    list->EnableDebug = true;
    for (const auto& [road, go] : roads) {
        list->UpdateList(Numbers(0));
        go();
        // Shows that the road was really taken: hooks and armed text empty themselves when they
        // run.
        EXPECT_TRUE(armedLine.empty() && !list->OnInit && !list->OnPlace && !list->OnClip) << road;
        EXPECT_EQ(list->DataCount(), 2) << road;
        // With 0 frames the result must be right at once; 30 more show that no leftover of the
        // older pass undoes it.
        for (int frames : {0, 30}) {
            RunFrames(frames);
            EXPECT_THAT(Shown(), ElementsAre(50, 51)) << road << " after " << frames << " frames";
        }
    }
    // Here the call for ten entries must not go on to realise cells, since none exist any more
    // when it gets its band.
    list->OnClip = [&] { list->UpdateList(Numbers(0)); };
    list->UpdateList(Numbers(10));
    EXPECT_EQ(list->DataCount(), 0) << "emptied while its band was asked for";
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(ListViewTest, CellsThatTheGamesCodeShowsWhileANewListIsLaidOutShowThatList) {
    const auto scroll = [&] { list->SetScrollPercent(0); };
    const auto turnOffAndOn = [&] {
        node->SetActive(false);
        node->SetActive(true);
    };
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a place that scrolls", [&] { list->OnPlace = scroll; }},
        {"a place that turns the list off and on", [&] { list->OnPlace = turnOffAndOn; }},
        {"a preparation that turns the list off and on", [&] { list->OnInit = turnOffAndOn; }},
    };
    const std::pair<const char*, std::function<void()>> lists[] = {
        {"after an absent list", [&] { list->UpdateList<int>(nullptr); }},
        {"after a list of 1", [&] { list->UpdateList(Numbers(1, 50)); }},
    };
    // Each road runs the game's code once, before the new list is bound or while its new cells are placed.
    for (const auto& [road, arm] : roads) {
        for (const auto& [before, show] : lists) {
            // Each pairing starts from a fresh list, so that no instance or position of the one
            // before can hide a wrong result.
            MakeList();
            show();
            arm();
            list->UpdateList(Numbers(10));
            RunFrames();
            EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3)) << road << ' ' << before;
            for (const auto& row : Instances()) {
                // Pooled rows have no record and may lie anywhere. For the others the record is
                // the index, so record 2 belongs at -200.
                if (row->Record) {
                    EXPECT_THAT(row->Owner()->LocalPosition, IsNear(0, -100 * *row->Record, 0))
                        << road << ' ' << before;
                }
            }
        }
    }
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(ListViewTest, SaysWhatItTestsAndWhatItLacks) {
    // Before the first update there is nothing to scroll; the list warns and does not throw.
    list->OnScroll(10);
    EXPECT_THAT(log.Warnings(), ElementsAre("ListView haven't updated list yet"));

    list->EnableDebug = true;
    list->Mask->Size.y = 50.5f;
    list->UpdateList(Numbers(2));
    // The list stands still, so the frame tests no cell again and the log below holds just the two
    // lines of the update.
    EXPECT_THAT(PositionsOver(1), ElementsAre(0));
    const std::string start = " ShouldRealize -> name: Cell index: ";
    EXPECT_THAT(log.Infos(),
                ElementsAre(start + "0 itemStartY: 0 itemEndY: -100 clipStart: 0 clipEndY: -50.5 result: True",
                            start + "1 itemStartY: -100 itemEndY: -200 clipStart: 0 clipEndY: -50.5 result: False"));

    const auto plain = SceneObject::Create("Plain")->AddComponent<ListView>();
    // Without a template cell the update is refused. With one, the base list still fails, because
    // the layout comes from a derived list such as CanvasListView.
    EXPECT_THROW(plain->UpdateList(Numbers(1)), Host::InvalidOperationError);
    plain->ListViewItem = cell;
    EXPECT_THROW(plain->UpdateList(Numbers(1)), Host::NotImplementedError);
}

}  // namespace
}  // namespace QuorCommon
