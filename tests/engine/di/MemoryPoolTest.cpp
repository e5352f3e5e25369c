/*
 * Exercises a pool that keeps its items for reuse: how many it makes up front, how it grows when
 * none is inactive, and which Despawn calls it rejects. An item gets its dependencies once through
 * Constructor, then OnSpawned with the Spawn arguments and OnDespawned on its way back. The
 * fixture's creator stores the items in _made, so tests can inspect them without going through the
 * pool.
 */
#include "engine/di/MemoryPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Korvel::Engine {
namespace {

class Target {};

// A star-like pooled item: placed when spawned.
class Star {
public:
    // Counts the call instead of keeping the target, which lets a test tell injection at making
    // from injection at each spawn.
    void Constructor(Target& target) { ++injections; }
    void OnSpawned(float x) {
        position = x;
        ++spawns;
    }
    void OnDespawned() { ++despawns; }
    float position = 0;
    int injections = 0, spawns = 0, despawns = 0;
};
using StarPool = MemoryPool<Star, float>;

class MemoryPoolTest : public ::testing::Test {
protected:
    StarPool& BindPool(MemoryPoolSettings settings) {
        _container.Bind<Target>().AsSingle();
        _container.BindMemoryPool<StarPool>(
            [this]() -> Star& { return *_made.emplace_back(std::make_unique<Star>()); }, settings);
        return _container.Resolve<StarPool>();
    }

    Container _container;
    std::vector<std::unique_ptr<Star>> _made;
};

TEST_F(MemoryPoolTest, MakesTheInitialItemsInjectedAndReusesThem) {
    StarPool& pool = BindPool({.initialSize = 2});
    ASSERT_EQ(2u, _made.size());
    EXPECT_EQ(1, _made[0]->injections);
    EXPECT_EQ(2u, pool.NumInactive());

    Star& first = pool.Spawn(1.5f);
    EXPECT_EQ(1.5f, first.position);
    pool.Despawn(first);
    EXPECT_EQ(1, first.despawns);
    Star& again = pool.Spawn(2.5f);
    // Two items are inactive at this point, so the equality also fixes the order: the one returned
    // last goes out first.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(2.5f, again.position);
    EXPECT_EQ(2u, _made.size()) << "no object made while inactive ones remain";
    EXPECT_EQ(1, again.injections) << "an item is injected once, when made";
}

TEST_F(MemoryPoolTest, GrowsByItsExpandMethodWhenEmpty) {
    struct Case {
        PoolExpandMethod method;
        int initial;
        std::size_t totalAfterOverflow;
    };
    for (const Case& testCase :
         {Case{PoolExpandMethod::OneAtATime, 2, 3}, Case{PoolExpandMethod::Double, 2, 4},
          Case{PoolExpandMethod::Double, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(testCase.method));
        Container container;
        container.Bind<Target>().AsSingle();
        container.BindMemoryPool<StarPool>(
            [] { return std::make_unique<Star>(); },
            {.initialSize = testCase.initial, .expandMethod = testCase.method});
        StarPool& pool = container.Resolve<StarPool>();
        // Spawns one item more than were made up front. From 2, one at a time gives 3 in total and
        // doubling gives 4, with 3 active in both; doubling from 0 must still make 1, since twice
        // nothing would leave the pool empty.
        for (int i = 0; i <= testCase.initial; ++i) {
            pool.Spawn(0.0f);
        }
        EXPECT_EQ(testCase.totalAfterOverflow, pool.NumTotal());
        EXPECT_EQ(static_cast<std::size_t>(testCase.initial + 1), pool.NumActive());
    }
}

TEST_F(MemoryPoolTest, FixedSizePoolRefusesToGrowAndDespawningTwiceIsAnError) {
    StarPool& pool = BindPool({.initialSize = 1, .expandMethod = PoolExpandMethod::Disabled});
    Star& star = pool.Spawn(0.0f);
    EXPECT_THROW(pool.Spawn(0.0f), InjectionError);
    pool.Despawn(star);
    EXPECT_THROW(pool.Despawn(star), InjectionError);
    Star stranger;
    EXPECT_THROW(pool.Despawn(stranger), InjectionError);
    // Neither refused return may add an entry, so only the one proper Despawn counts.
    EXPECT_EQ(1u, pool.NumInactive());
}

TEST(MemoryPool, ItemsWithoutHooksAreHandedOutAndTakenBack) {
    struct Spark {
        int uses = 0;
    };
    Container container;
    container.BindMemoryPool<MemoryPool<Spark>>([] { return std::make_unique<Spark>(); }, {.initialSize = 1});
    auto& pool = container.Resolve<MemoryPool<Spark>>();
    Spark& spark = pool.Spawn();
    ++spark.uses;
    pool.Despawn(spark);
    // The count of 1 shows that the same object came back and that the pool does not reset an
    // item's fields.
    EXPECT_EQ(1, pool.Spawn().uses);
    EXPECT_EQ(1u, pool.NumTotal());
}

}  // namespace
}  // namespace Korvel::Engine
