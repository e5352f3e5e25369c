/*
 * Checks how a World owns its states: one per type, made on first request, destroyed in reverse
 * order, and reached through whichever world is current. Small state types write to a shared
 * journal from their destructors, and the tests compare its lines with the expected order. The
 * later tests nest a second world inside the test's own and check that log sinks, settings, random
 * numbers and the clock return to the outer world's state once the inner one is gone.
 */
#include "engine/world/World.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/settings/StoredSettings.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Korvel::Engine {
namespace {

// What the states of the tests below did, kept outside any world so that it outlives them.
std::vector<std::string>& Journal() {
    // One journal serves all the tests in the process, so a test that reads it has to clear it
    // first.
    static std::vector<std::string> journal;
    return journal;
}

struct First {
    ~First() { Journal().push_back("First"); }
    int value = 1;
};

struct Third {
    ~Third() { Journal().push_back("Third"); }
};

struct Second {
    ~Second() {
        // Made before it, so still there; what was made after it is gone already.
        Journal().push_back("Second sees First " + std::to_string(World::Current().Get<First>().value));
        // Uses Find because Get would make a missing Third again in the middle of the teardown.
        Journal().push_back(World::Current().Find<Third>() == nullptr ? "Third gone" : "Third there");
    }
};

// Asks for First while it is made, so First outlives it.
struct Dependent {
    Dependent() : first(World::Current().Get<First>()) {}
    ~Dependent() { Journal().push_back("Dependent"); }
    First& first;
};

TEST(World, TearsItsStatesDownInTheReverseOfTheOrderTheyWereMade) {
    Journal().clear();
    {
        World world;
        world.Get<First>();
        world.Get<Second>();
        world.Get<Third>();
    }
    EXPECT_EQ((std::vector<std::string>{"Third", "Second sees First 1", "Third gone", "First"}), Journal());
}

TEST(World, AStateMadeWhileAnotherIsMadeOutlivesIt) {
    Journal().clear();
    {
        World world;
        world.Get<Dependent>();
    }
    // Dependent was asked for first, but First was finished first, inside Dependent's constructor.
    // The order counts from completion, so the reference Dependent holds stays valid through its
    // destructor.
    EXPECT_EQ((std::vector<std::string>{"Dependent", "First"}), Journal());
}

TEST(World, GetMakesAStateOnceAndFindNeverMakesIt) {
    World world;
    EXPECT_EQ(nullptr, world.Find<First>());
    // Asked a second time to catch a Find that returns null but makes the state on the way.
    EXPECT_EQ(nullptr, world.Find<First>());
    First& made = world.Get<First>();
    made.value = 7;
    EXPECT_EQ(&made, &world.Get<First>());
    EXPECT_EQ(&made, world.Find<First>());
}

TEST(World, ThreadsAskingAtOnceGetTheSameState) {
    World world;
    // Sized before the threads start, so the vector never reallocates, and each thread writes only
    // its own element; no lock is needed.
    std::vector<First*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&world, &seen, i] { seen[i] = &world.Get<First>(); });
    for (std::thread& thread : threads)
        thread.join();
    // If two threads had each made a state, at least one pointer would differ from the one the
    // world kept.
    for (First* state : seen)
        EXPECT_EQ(world.Find<First>(), state);
}

TEST(World, ANestedWorldIsCurrentUntilItGoesAndTheOuterOneKeepsItsState) {
    World& outer = World::Current();  // the test's own
    outer.Get<First>().value = 3;
    {
        World inner;
        EXPECT_EQ(&inner, &World::Current());
        // 1 is the initial value, so the inner world made its own First and did not share the
        // outer one, which holds 3.
        EXPECT_EQ(1, World::Current().Get<First>().value);
    }
    EXPECT_EQ(&outer, &World::Current());
    EXPECT_EQ(3, World::Current().Get<First>().value);
}

TEST(World, LogLinesGoToTheSinksOfTheCurrentWorld) {
    LogCapture outer;
    {
        World inner;
        // Declared after the inner world, so it attaches to that world and is destroyed before it.
        LogCapture capture;
        Log::Info("inner line");
        EXPECT_TRUE(capture.Contains("inner line"));
    }
    Log::Info("outer line");
    EXPECT_TRUE(outer.Contains("outer line"));
    EXPECT_FALSE(outer.Contains("inner line"));
}

// Each engine facade keeps its state in the world that is current: what a nested world changes is gone
// with it, and the outer world reads what it had.
struct FacadeCase {
    // Also used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores.
    std::string name;
    std::function<void()> setOuter;
    std::function<void()> changeInner;
    std::function<bool()> outerIntact;
};

class FacadeState : public ::testing::TestWithParam<FacadeCase> {};

TEST_P(FacadeState, BelongsToTheCurrentWorld) {
    const FacadeCase& facade = GetParam();
    facade.setOuter();
    {
        World inner;
        facade.changeInner();
    }
    EXPECT_TRUE(facade.outerIntact()) << facade.name;
}

FakeClock& InnerClock() {
    // Static, so that each call gives the same address and the clock outlives the inner world that
    // points to it.
    static FakeClock clock(DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    return clock;
}

INSTANTIATE_TEST_SUITE_P(
    Each, FacadeState,
    ::testing::Values(FacadeCase{"StoredSettings", [] { StoredSettings::SetInt("Level_Number", 4); },
                                 [] {
                                     // The inner world must also start empty and not see the 4
                                     // stored outside.
                                     EXPECT_FALSE(StoredSettings::HasKey("Level_Number"));
                                     StoredSettings::SetInt("Level_Number", 9);
                                 },
                                 [] { return StoredSettings::GetInt("Level_Number") == 4; }},
                      FacadeCase{"Random", [] { Random::InitState(42); },
                                 [] {
                                     // Uses the outer seed and then draws five numbers. With a
                                     // shared generator, the outer world's next number would be
                                     // the sixth of the sequence, not the first.
                                     Random::InitState(42);
                                     for (int i = 0; i < 5; ++i)
                                         Random::NextUInt();
                                 },
                                 [] {
                                     // The untouched outer generator must give the first number
                                     // after seeding with 42, which is found again here by seeding
                                     // afresh.
                                     const std::uint32_t next = Random::NextUInt();
                                     Random::InitState(42);
                                     return next == Random::NextUInt();
                                 }},
                      FacadeCase{"Clock", [] { Clock::SetCurrent(nullptr); },
                                 [] { Clock::SetCurrent(&InnerClock()); },
                                 [] { return &Clock::Current() != &InnerClock(); }}),
    [](const ::testing::TestParamInfo<FacadeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Korvel::Engine
