/*
 * Checks the ring-shaped list and the array whose memory comes from replaceable hooks. Drain
 * empties a list from its oldest item on, so the order taken shows whether wrapping, growing and
 * overwriting kept the sequence.
 */
#include "engine/support/ArrayList.h"
#include "tests/helpers/Environment.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
std::vector<int> Drain(ArrayList<int>& list)
{
    std::vector<int> taken;
    while (list.count > 0)
        taken.push_back(ArrayListTake(list));
    return taken;
}
} // namespace

TEST(ArrayList, KeepsItsOrderWhenItGrowsWhileWrapped)
{
    LogCapture log(LogDebug);
    ArrayList<int> list(4, true);
    // Two items pushed and taken again move the start to the middle. Items 1 to 4 then wrap round
    // the end, and the fifth forces the growth.
    ArrayListPush(list, 0);
    ArrayListPush(list, 0);
    Drain(list);

    for (int i = 1; i <= 6; ++i)
        ArrayListPush(list, i);

    EXPECT_THAT(Drain(list), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(log.Take(), "ArrayList growing array from 4 to 8 items\n");
}

TEST(ArrayList, DropsTheOldestWhenItMayNotGrow)
{
    ArrayList<int> list(3, false);
    for (int i = 1; i <= 5; ++i)
        ArrayListPush(list, i);

    // Room for three: pushing 4 discards 1, and pushing 5 discards 2.
    EXPECT_THAT(Drain(list), ElementsAre(3, 4, 5));
}

TEST(AllocHooks, FallsBackAlignsAndFreesThroughTheHooks)
{
    struct alignas(16) Wide
    {
        char bytes[16];
    };
    alignas(16) static char arena[128];
    static void* freed = nullptr;

    gAllocHooks = { .allocate = [](std::size_t) -> void* { return nullptr; },
                    .fallbackAllocate = [](std::size_t) -> void* { return arena + 8; },
                    .free = [](void* memory) { freed = memory; } };
    // The temporary array is freed at the end of this statement, before the hooks are reset below.
    const void* placed = HookArray<Wide>(2).data();
    gAllocHooks = {};

    EXPECT_EQ(placed, arena + 16);
    // The data moved up to the next multiple of 16, but the hook must get back the address it
    // handed out.
    EXPECT_EQ(freed, arena + 8);
}
