/*
 * Checks the two recycling pools, one for typed objects and one for raw memory blocks, by handing
 * in one item more than the limit and comparing the addresses that come back. Their order shows
 * which items were kept.
 */
#include "core/pool/PooledCollection.h"
#include "support/WorldFixture.h"

#include <sanitizer/asan_interface.h>

namespace Orvo {
namespace {

struct Chip : Object {};
struct GoldChip : Chip {};

using PoolTest = WorldFixture;

TEST_F(PoolTest, KeepsAtMost1001OfEachExactTypeOldestFirst)
{
    ObjectPool& pool = *ObjectPool::Instance;
    const Ref<Chip> gold = MakeRef<GoldChip>();
    pool.Recycle(gold);
    std::vector<Ref<Chip>> chips;
    for (int i = 0; i < 1002; ++i) {
        // With 1002 chips and a limit of 1001, chips[0] to chips[1000] stay and chips[1001] is
        // turned away.
        pool.Recycle(chips.emplace_back(MakeRef<Chip>()));
    }

    for (int i = 0; i < 1001; ++i) {
        ASSERT_EQ(pool.Fetch<Chip>(), chips[i]);
    }
    // No Chip is idle any more, so this must be a new object; the idle GoldChip may not stand in
    // for its base type.
    EXPECT_THAT(pool.Fetch<Chip>(), testing::Not(testing::AnyOf(gold, chips.back())));
    EXPECT_EQ(pool.Fetch<GoldChip>(), gold);
}

TEST_F(PoolTest, ACollectionComesBackEmpty)
{
    const auto list = ListComponent<int>::Create();
    list->push_back(1);
    list->Dispose();
    EXPECT_EQ(ListComponent<int>::Create(), list);
    EXPECT_TRUE(list->empty());

    const auto set = HashSetComponent<int>::Create();
    set->insert(1);
    set->Dispose();
    EXPECT_TRUE(HashSetComponent<int>::Create()->empty());
}

TEST(BlockPoolTest, KeepsAtMost1001BlocksOfASizeAndGuardsThem)
{
    constexpr size_t Size = 3000;
    std::vector<void*> blocks(1002);
    std::ranges::generate(blocks, [] { return BlockPool::Allocate(Size); });
    for (void* block : blocks) {
        BlockPool::Release(block, Size);
    }
    EXPECT_EQ(BlockPool::IdleCount(Size), 1001U);
#if __has_feature(address_sanitizer)
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(blocks[0]) + sizeof(void*)));
#endif
    // The block released first is handed out first.
    EXPECT_EQ(BlockPool::Allocate(Size), blocks[0]);
    BlockPool::Release(blocks[0], Size);
}

}
}
