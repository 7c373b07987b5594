/*
 * Pins down the edge behaviour of the collections: what happens to duplicates, missing keys,
 * emptied keys and refused entries. The typed suite runs one test against four multimaps that must
 * agree; the other tests cover what is particular to a container.
 */
#include "core/collections/DoubleMap.h"
#include "core/collections/MultiDictionary.h"
#include "core/collections/MultiMap.h"
#include "core/collections/Queue.h"
#include "core/collections/UnOrderMultiMap.h"
#include "core/reflection/Type.h"

#include <gmock/gmock.h>

namespace Orvo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

template <class Map>
class MultiMapTest : public testing::Test {};

using MultiMaps = testing::Types<MultiMap<int, int>, MultiMapSet<int, int>, UnOrderMultiMap<int, int>,
                                 UnOrderMultiMapSet<int, int>>;
TYPED_TEST_SUITE(MultiMapTest, MultiMaps, );

TYPED_TEST(MultiMapTest, HasAKeyOnlyWhileItHasValues)
{
    TypeParam map;
    map.Add(5, 1);
    map.Add(5, 2);
    EXPECT_THAT(map.GetAll(5), UnorderedElementsAre(1, 2));
    EXPECT_FALSE(map.Remove(5, 3));
    EXPECT_TRUE(map.Remove(5, 1));
    EXPECT_FALSE(map.Contains(5, 1));
    EXPECT_EQ(map.GetOne(5), 2);
    EXPECT_TRUE(map.Remove(5, 2));
    EXPECT_FALSE(map.Remove(5, 2));

    // Reading a missing key must not create it: GetOne still gives the default 0 and the map stays
    // empty.
    std::ignore = map[5];
    EXPECT_EQ(map.GetOne(5), 0);
    EXPECT_TRUE(map.empty());
}

TEST(CollectionsTest, ListsKeepDuplicatesAndOrderAndSetsDoNot)
{
    MultiMap<int, int> lists;
    UnOrderMultiMapSet<int, int> sets;
    for (const auto& [key, value] : {std::pair{9, 1}, {5, 1}, {5, 2}, {5, 1}}) {
        lists.Add(key, value);
        sets.Add(key, value);
    }
    // Removes only the first match, so the values 1, 2, 1 of key 5 become 2, 1.
    lists.Remove(5, 1);
    EXPECT_THAT(lists, ElementsAre(Pair(5, ElementsAre(2, 1)), Pair(9, ElementsAre(1))));
    // The two containers count differently. The list map counts its keys, 5 and 9, and the set map
    // its values, where the repeated pair (5, 1) counts once.
    EXPECT_EQ(lists.Count(), 2U);
    EXPECT_EQ(sets.Count(), 3U);
}

TEST(CollectionsTest, MultiDictionaryNestsUniqueKeys)
{
    MultiDictionary<int, char, int> map;
    map.Add(1, 'a', 10);
    map.Add(1, 'b', 20);
    // A duplicate is refused, not overwritten, so 'a' still holds 10 below.
    EXPECT_THROW(map.Add(1, 'a', 30), DuplicateKeyException);
    EXPECT_THAT(map.TryGetValue(1, 'a'), testing::Pointee(10));
    EXPECT_EQ(map.TryGetValue(2, 'a'), nullptr);
    // The answer depends on the two keys, not on the value: 'a' holds 10, yet asking with 20 gives
    // true.
    EXPECT_TRUE(map.ContainValue(1, 'a', 20));
    EXPECT_FALSE(map.ContainValue(1, 'c', 20));
    EXPECT_FALSE(map.Remove(1, 'c'));
    EXPECT_TRUE(map.Remove(1, 'a') && map.Remove(1, 'b'));
    // Removing the last inner key removes the outer one too.
    EXPECT_EQ(map.TryGetDic(1), nullptr);
}

TEST(CollectionsTest, DoubleMapStaysOneToOne)
{
    const Type a = Type::Of<int>();
    const Type b = Type::Of<char>();
    DoubleMap<Type, uint16_t> map;
    map.Add(a, 0);
    // Each of these three is ignored without an error: value 0 is taken, then key a is taken, then
    // the key is an empty Type. Only the pair (a, 0) remains.
    map.Add(b, 0);
    map.Add(a, 2);
    map.Add(Type{}, 3);
    EXPECT_THAT(map.Values(), ElementsAre(0));

    // Works now, since neither b nor 2 was left behind by the refused calls.
    map.Add(b, 2);
    EXPECT_TRUE(map.Contains(a, 2));
    EXPECT_EQ(map.GetKeyByValue(2), b);
    map.RemoveByValue(2);
    // This 0 is the default for a missing key, not the value that a still holds.
    EXPECT_EQ(map.GetValueByKey(b), 0);
    map.RemoveByKey(a);
    EXPECT_FALSE(map.GetKeyByValue(0));
    EXPECT_TRUE(map.Keys().empty());
}

TEST(CollectionsTest, QueueKeepsItsOrderWhenItGrowsWhileWrappedRound)
{
    Queue<int> queue;
    int next = 0;
    for (int i = 0; i < 300; ++i) {
        queue.Enqueue(i);
        // Taking one out for every three put in moves the head forward, so the buffer wraps round
        // before it grows. 100 leave in this loop and 200 in the next, in the order they came.
        if (i % 3 == 0) {
            ASSERT_EQ(queue.Dequeue(), next++);
        }
    }
    while (!queue.IsEmpty()) {
        ASSERT_EQ(queue.Dequeue(), next++);
    }
    EXPECT_EQ(next, 300);
    EXPECT_THROW(queue.Dequeue(), InvalidOperationException);
}

}
}
