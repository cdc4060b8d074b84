/*
 * Pins the edge behaviour of the collection helpers: growth and stale slots, order of removal and
 * reuse, and change events. Several tests let a callback alter or destroy the very container that
 * is calling it, so these containers must not touch their own members after such a call without
 * checking. Expected sequences are traced by value, which makes the order of the steps in each
 * test significant.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "QuorCommon/Collections/AutoRemovableList.h"
#include "QuorCommon/Collections/BetterList.h"
#include "QuorCommon/Collections/ListTraversal.h"
#include "QuorCommon/Collections/QueueValue.h"
#include "QuorCommon/Collections/ResizableList.h"

namespace QuorCommon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Copies just the live items; the buffer itself may hold spare slots behind them.
template <class T>
std::vector<T> ItemsOf(const BetterList<T>& list) {
    return {list.begin(), list.end()};
}

TEST(BetterListTest, TheBufferDoublesFrom32AndBoundsTheIndexer) {
    BetterList<int> list;
    EXPECT_THROW(list[0], Host::RangeError);
    list.Add(7);
    // The indexer is bounded by the buffer, not by the item count: one item gives 32 readable
    // slots, the unused ones holding defaults.
    EXPECT_EQ(list[31], 0);
    EXPECT_THROW(list[32], Host::RangeError);
    EXPECT_THROW(list[-1], Host::RangeError);
    // Inserting 32 items at the front pushes the 7 to index 32 and forces the growth from 32 to
    // 64.
    while (list.size < 33) {
        list.Insert(0, list.size);
    }
    EXPECT_EQ(list.buffer.size(), 64u);

    // ToArray trims the buffer to the item count and returns that same buffer, not a copy.
    EXPECT_EQ(&list.ToArray(), &list.buffer);
    EXPECT_EQ(list.buffer.size(), 33u);
    // Clear resets the count but leaves old items in the buffer, so the 7 can still be indexed
    // though Contains no longer sees it.
    list.Clear();
    EXPECT_EQ(list[32], 7);
    EXPECT_FALSE(list.Contains(7));
    list.Release();
    EXPECT_THAT(list.buffer, IsEmpty());

    // The size field is public, so Add has to reject a value that the empty buffer can't match.
    for (const int badSize : {-1, 1}) {
        list.size = badSize;
        EXPECT_THROW(list.Add(1), Host::RangeError);
    }
}

TEST(BetterListTest, InsertsAndRemovesInPlace) {
    BetterList<std::string> list;
    EXPECT_EQ(list.Pop(), "");
    list.RemoveAt(0);
    // An index outside the list appends. The steps give a; a b; a b a; a c b a; a c b d a.
    for (const auto& [index, item] : {std::pair{-1, "a"}, {1, "b"}, {9, "a"}, {1, "c"}, {3, "d"}}) {
        list.Insert(index, item);
    }
    EXPECT_THAT(ItemsOf(list), ElementsAre("a", "c", "b", "d", "a"));

    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("z"));
    // After the first "a" is gone four items remain, so index 4 is out of range and ignored.
    list.RemoveAt(4);
    list.RemoveAt(1);
    EXPECT_EQ(list.IndexOf("a"), 2);
    EXPECT_EQ(list.Pop(), "a");
    EXPECT_THAT(ItemsOf(list), ElementsAre("c", "d"));
    // Unlike Clear, single removals reset the vacated slots to the default value.
    EXPECT_EQ(list[2] + list[3] + list[4], "");
}

TEST(BetterListTest, SortsEveryOrderAndKeepsEqualItemsInTheirs) {
    std::vector items{10, 11, 20, 30, 40, 50};
    do {
        BetterList<int> list{.buffer = items, .size = 6};
        // Comparing by tens makes 10 and 11 equal, so whichever came first in the permutation must
        // stay first.
        list.Sort([](int a, int b) { return a / 10 - b / 10; });
        const int first = *std::ranges::find_if(items, [](int item) { return item < 20; });
        ASSERT_THAT(list.buffer, ElementsAre(first, first == 10 ? 11 : 10, 20, 30, 40, 50));
    } while (std::ranges::next_permutation(items).found);
}

TEST(QueueValueTest, AnnouncesOnlyRealChanges) {
    QueueValue<int> queue;
    std::vector<int> heads;
    queue.OnChanged += [&] { heads.push_back(queue.Peek()); };
    EXPECT_EQ(queue.Dequeue(), 0);
    for (const int item : {1, 2, 1}) {
        queue.Enqueue(item);
    }
    EXPECT_FALSE(queue.Remove(3));
    EXPECT_TRUE(queue.Remove(1));
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_TRUE(queue.IsEmpty());
    // Each successful change announces once, even if the head stays the same: three for the
    // enqueues, then 2 after Remove takes the first 1, then 1, then the default 0 for the emptied
    // queue. The failed Dequeue and Remove add nothing.
    EXPECT_THAT(heads, ElementsAre(1, 1, 1, 2, 1, 0));
}

TEST(AutoRemovableListTest, ItemsExpireInOrderAndCallbacksMayChangeTheList) {
    AutoRemovableList<char> list;
    std::string expired;
    const auto add = [&](char item, float time) { list.AddItem(item, time, [&expired, item] { expired += item; }); };
    list.AddItem('a', 0, [&] { add('e', 0); });
    add('b', 2);
    add('c', 1);
    add('d', 1);
    // An item erased directly never runs its callback, hence no "c" in the expired text.
    std::erase(list, 'c');

    // Item a expires and adds e during the update; e waits for the next update although its time
    // is already 0.
    list.Update(0);
    EXPECT_THAT(list, ElementsAre('b', 'd', 'e'));
    list.Update(1);
    EXPECT_THAT(list, ElementsAre('b'));
    EXPECT_EQ(expired, "de");

    // By now b has one second left and expires first. Then f clears the list, so the callback of g
    // must not run.
    list.AddItem('f', 0, [&] { list.ClearItem(); });
    add('g', 0);
    list.Update(1);
    EXPECT_THAT(list, IsEmpty());
    EXPECT_EQ(expired, "deb");
}

TEST(AutoRemovableListTest, ACallbackMayDestroyTheList) {
    auto list = std::make_unique<AutoRemovableList<int>>();
    list->AddItem(1, 0, [&] { list.reset(); });
    list->AddItem(2, 0, [] { FAIL(); });
    list->Update(1);
    EXPECT_FALSE(list);
}

TEST(ResizableListTest, ShrinksFromTheEndAndReusesTheLatestFirst) {
    int made = 0;
    std::vector<int> released;
    ResizableList<int> list([&] { return ++made; }, [&](int item) { released.push_back(item); });
    list.Resize(3);
    list.Resize(0);
    // Items go back from the end, leaving 1 on top of the pool. Growing to 4 therefore yields 1,
    // 2, 3 and makes only the 4.
    EXPECT_THAT(released, ElementsAre(3, 2, 1));
    list.Resize(4);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));

    list.push_back(1);
    // Shrinking removes the last item by value, and the first equal one goes: 1 2 3 4 1 becomes 2
    // 3 4 1.
    list.Resize(4);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
    EXPECT_THROW(list.Resize(-1), Host::RangeError);
    EXPECT_EQ(list.size(), 4u);
}

TEST(ResizableListTest, KeepsTheIdentityOfSharedObjects) {
    ResizableList<std::shared_ptr<int>> list;
    list.Resize(2);
    *list[0] = 5;
    *list[1] = 6;
    list.Resize(1);
    // The released pointer to 6 returns from the pool; only the third item is new.
    list.Resize(3);
    EXPECT_THAT(list, ElementsAre(testing::Pointee(5), testing::Pointee(6), testing::Pointee(0)));
}

TEST(ResizableListTest, AnItemThatIsUnequalToItselfLeavesToo) {
    // NAN never equals itself, so a search by value can't find it. The throw on a third release
    // stops a shrink that would otherwise go on forever.
    ResizableList<float> list({}, [released = 0](float) mutable {
        if (++released > 2) {
            throw Host::Error("released again");
        }
    });
    list.assign({1, NAN, NAN});
    list.Resize(1);
    EXPECT_THAT(list, ElementsAre(1));
}

TEST(ResizableListTest, ItsCallbacksMayDestroyItOrItsPool) {
    std::unique_ptr<ResizableList<int>> list;
    const auto destroy = [&](auto...) {
        list.reset();
        return 0;
    };
    // From two items, 0 reaches the release callback and 4 the creating one.
    for (const int newCount : {0, 4}) {
        list = std::make_unique<ResizableList<int>>(destroy, destroy);
        list->assign({1, 2});
        list->Resize(newCount);
        EXPECT_FALSE(list);
    }

    std::unique_ptr<StackPool<int>> pool;
    pool = std::make_unique<StackPool<int>>(nullptr, [&](int) { pool.reset(); });
    pool->Release(std::vector{1, 2});
    EXPECT_FALSE(pool);
}

TEST(StackPoolTest, GivesTheLatestSpareUntilDrained) {
    StackPool<std::string> pool;
    pool.Release(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(pool.Get(), "b");
    pool.Drain();
    EXPECT_EQ(pool.Get(), "");
}

TEST(ListTraversalTest, CyclesOverAListThatChanges) {
    EXPECT_EQ(ListTraversal<int>(nullptr).Next(), 0);
    const auto list = std::make_shared<std::vector<int>>();
    ListTraversal<int> cursor(list);
    EXPECT_EQ(cursor.Next(), 0);
    *list = {1, 2, 3};
    for (const int expected : {1, 2, 3, 1, 2}) {
        EXPECT_EQ(cursor.Next(), expected);
    }
    *list = {8, 9};
    // The cursor stood at index 2, past the end of the shorter list, so it wraps to the start.
    EXPECT_EQ(cursor.Next(), 8);
}

}  // namespace
}  // namespace QuorCommon
