/*
 * Checks the pool's two ordered lists, free and in use, by reading both after each operation.
 * Getting an object moves it from the front of the free list to the end of the list in use, and
 * returning it appends it to the free list again. When nothing is free, the oldest object in use
 * is handed out once more. The last two tests cover failures and use from several threads.
 */
#include "core/common/ObjectPool.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Tallowick::Wrenfall {
namespace {

using Pool = ObjectPool<std::string>;
using List = std::vector<std::string>;

TEST(ObjectPoolTest, GivesOutInOrderAndReusesTheOldestWhenAllAreOut) {
    Pool pool;
    pool.AddObjectToPool("A");
    pool.AddObjectToPool("B");
    EXPECT_EQ(pool.GetObjectFromPool(), "A");
    EXPECT_EQ(pool.GetObjectFromPool(), "B");
    EXPECT_EQ(pool.FreeObjects(), List{});
    EXPECT_EQ(pool.ObjectsInUse(), (List{"A", "B"}));

    // All out: the one given out longest ago comes back and goes to the end.
    EXPECT_EQ(pool.GetObjectFromPool(), "A");
    EXPECT_EQ(pool.ObjectsInUse(), (List{"B", "A"}));
    EXPECT_EQ(pool.FreeObjects(), List{});
}

TEST(ObjectPoolTest, SingleObjectHandedOutTwiceIsInUseOnce) {
    Pool pool;
    pool.AddObjectToPool("A");
    EXPECT_EQ(pool.GetObjectFromPool(), "A");
    EXPECT_EQ(pool.GetObjectFromPool(), "A");
    // The second call moves A within the list in use instead of adding it again, so the list does
    // not grow on reuse.
    EXPECT_EQ(pool.ObjectsInUse(), List{"A"});
    EXPECT_EQ(pool.FreeObjects(), List{});
}

TEST(ObjectPoolTest, ReturnAppendsToFreeAndRemovesFirstInUseOccurrence) {
    Pool pool;
    pool.AddObjectToPool("A");
    pool.AddObjectToPool("B");
    // The results are dropped on purpose: the two calls only bring both objects into use.
    pool.GetObjectFromPool();
    pool.GetObjectFromPool();

    pool.ReturnObjectToPool("A");
    EXPECT_EQ(pool.FreeObjects(), List{"A"});
    EXPECT_EQ(pool.ObjectsInUse(), List{"B"});

    // Never given out: it simply joins the free list.
    pool.ReturnObjectToPool("Z");
    EXPECT_EQ(pool.FreeObjects(), (List{"A", "Z"}));
    EXPECT_EQ(pool.ObjectsInUse(), List{"B"});

    // Takes the object that has been out longest, so no value is needed. Here that is B, the only
    // one left in use.
    pool.ReturnFirstObjectInUseToPool();
    EXPECT_EQ(pool.FreeObjects(), (List{"A", "Z", "B"}));
    EXPECT_EQ(pool.ObjectsInUse(), List{});

    pool.ClearObjectPool();
    EXPECT_EQ(pool.FreeObjects(), List{});
    EXPECT_EQ(pool.ObjectsInUse(), List{});
}

TEST(ObjectPoolTest, FailuresReachTheCallerAndLeaveTheListsUnchanged) {
    Pool pool;
    // With both lists empty there is nothing to give out or to reuse, so the call throws.
    EXPECT_THROW(pool.GetObjectFromPool(), std::out_of_range);
    EXPECT_THROW(pool.ReturnFirstObjectInUseToPool(), std::out_of_range);
    EXPECT_EQ(pool.FreeObjects(), List{});
    EXPECT_EQ(pool.ObjectsInUse(), List{});

    pool.AddObjectToPool("A");
    // A free object does not help here: only the list in use counts for this call, and A must stay
    // free.
    EXPECT_THROW(pool.ReturnFirstObjectInUseToPool(), std::out_of_range);
    EXPECT_EQ(pool.FreeObjects(), List{"A"});
    EXPECT_EQ(pool.ObjectsInUse(), List{});

    // The lock was released by the failure: the pool still works, also from another thread.
    std::string fromThread;
    // If a failed call still held the lock, this worker would block and the join below would hang.
    std::thread worker([&] { fromThread = pool.GetObjectFromPool(); });
    worker.join();
    EXPECT_EQ(fromThread, "A");
}

TEST(ObjectPoolTest, ConcurrentUseKeepsEveryObjectInExactlyOneList) {
    ObjectPool<int> pool;
    for (int i = 0; i < 8; ++i) {
        pool.AddObjectToPool(i);
    }
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&pool] {
            // Four threads hold at most four of the eight objects at a time, so the free list
            // never runs empty.
            for (int n = 0; n < 2000; ++n) {
                pool.ReturnObjectToPool(pool.GetObjectFromPool());
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Each thread holds at most one object, so none is reused and none may be lost or doubled.
    auto all = pool.FreeObjects();
    EXPECT_TRUE(pool.ObjectsInUse().empty());
    // The order in the free list depends on how the threads interleaved, so it is sorted before
    // the comparison.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
} // namespace Tallowick::Wrenfall
