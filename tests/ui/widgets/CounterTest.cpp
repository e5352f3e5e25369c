/*
 * Checks the plain Counter, which lives in memory, and CounterPrefs, which keeps its count in
 * StoredSettings under the key it is given. Tests that need a certain starting count write the key
 * before they add the component, which takes its count from there. CounterEvents puts a counter's
 * three events into one log, so the tests compare their order and also notice events that should
 * not have come.
 */
#include "engine/objects/GameObject.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/CounterPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::UI::Widgets {
namespace {

using Engine::GameObject;
using Engine::StoredSettings;

// Records every event of a counter in order.
struct CounterEvents {
    // The listeners hold this object's address, so it must stay where it was built and not be
    // copied or moved.
    explicit CounterEvents(Counter& counter)
        : empty(counter.EmptyEvent.AddListener([this] { log.push_back("empty"); })),
          update(counter.UpdateEvent.AddListener(
              [this](int n) { log.push_back("update " + std::to_string(n)); })),
          decrement(counter.DecrementEvent.AddListener(
              [this](int n) { log.push_back("decrement " + std::to_string(n)); })) {}

    // Declared before the connections, so the log exists before a listener can write to it and is
    // destroyed after them.
    std::vector<std::string> log;
    Engine::Connection empty, update, decrement;
};

class CounterTest : public ::testing::Test {
protected:
    Testing::StoredSettingsFolder settings;
    Testing::HeadlessLoop loop;
};

TEST_F(CounterTest, DecrementRaisesItsEventsOnlyWhileSomethingIsLeft) {
    Counter& counter = GameObject::Create("Hints").AddComponent<Counter>();
    CounterEvents events(counter);

    counter.Add(2);
    // From 2, the first call logs "update 1" and "decrement 1". The second passes false and logs
    // only "update 0", without a decrement event. The third finds nothing left: it raises "empty"
    // and the count stays at 0.
    counter.Decrement(true);
    counter.Decrement(false);
    counter.Decrement(true);

    EXPECT_EQ(0, counter.Count());
    EXPECT_EQ((std::vector<std::string>{"update 2", "update 1", "decrement 1", "update 0", "empty"}),
              events.log);
}

TEST_F(CounterTest, PersistedCounterNeverStoredStartsAtThreeAndWritesItBack) {
    EXPECT_FALSE(StoredSettings::HasKey("Reward_Hint"));
    CounterPrefs& counter = GameObject::Create("Hints").AddComponent<CounterPrefs>("Reward_Hint");

    EXPECT_EQ(3, counter.Count());
    // The fallback of -1 tells a stored 3 from a missing key, so this proves that the starting
    // count was written and not merely shown.
    EXPECT_EQ(3, StoredSettings::GetInt("Reward_Hint", -1));
}

TEST_F(CounterTest, PersistedCounterKeepsItsCountAcrossRuns) {
    GameObject& object = GameObject::Create("Shuffles");
    CounterPrefs& counter = object.AddComponent<CounterPrefs>("Reward_Shuffle");
    // A key never stored starts at 3, so the first run ends with 3 + 4 - 1 = 6.
    counter.Add(4);
    counter.Decrement(true);
    // The first counter is gone before the restart, so the second can know the 6 only from the
    // store.
    Engine::Object::DestroyImmediate(object);
    settings.Restart();

    CounterPrefs& next = GameObject::Create("Shuffles").AddComponent<CounterPrefs>("Reward_Shuffle");
    CounterEvents events(next);
    EXPECT_EQ(6, next.Count());
    next.Decrement(true);
    EXPECT_EQ(5, StoredSettings::GetInt("Reward_Shuffle"));
}

TEST_F(CounterTest, BlockedPersistedCounterIgnoresDecrement) {
    StoredSettings::SetInt("Reward_Hint", 2);
    CounterPrefs& counter = GameObject::Create("Hints").AddComponent<CounterPrefs>("Reward_Hint");
    CounterEvents events(counter);

    // A blocked counter raises no event at all, not even "empty", and leaves the stored count
    // alone. The same call counts again once the block is lifted.
    counter.SetIsBlocked(true);
    counter.Decrement(true);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(2, StoredSettings::GetInt("Reward_Hint"));

    counter.SetIsBlocked(false);
    counter.Decrement(true);
    EXPECT_EQ(1, StoredSettings::GetInt("Reward_Hint"));
}

TEST_F(CounterTest, EmptyPersistedCounterStaysStoredAtZero) {
    // A stored zero differs from a key never stored: it must not be topped up to the starting 3,
    // and a decrement must not take it below zero.
    StoredSettings::SetInt("Reward_Hint", 0);
    CounterPrefs& counter = GameObject::Create("Hints").AddComponent<CounterPrefs>("Reward_Hint");
    CounterEvents events(counter);

    counter.Decrement(true);

    EXPECT_EQ(std::vector<std::string>{"empty"}, events.log);
    EXPECT_EQ(0, StoredSettings::GetInt("Reward_Hint", -1));
}

// A victory credits charges straight into the store while the display's counter lives: the counter shows
// them by the next frame, and a spend afterwards starts from the credited count, not from its old one.
TEST_F(CounterTest, PersistedCounterFollowsChargesCreditedInTheStore) {
    StoredSettings::SetInt("Reward_Hint", 1);
    CounterPrefs& counter = GameObject::Create("Hints").AddComponent<CounterPrefs>("Reward_Hint");
    CounterEvents events(counter);

    StoredSettings::SetInt("Reward_Hint", 3);
    // The jump from 1 to 3 is noticed by the frame's step and reported as a single update with the
    // new count.
    loop.driver.Step();
    EXPECT_EQ(3, counter.Count());
    EXPECT_EQ(std::vector<std::string>{"update 3"}, events.log);

    // No frame runs between this write and the decrement, so the decrement has to read the store
    // itself: 5 - 1 = 4, where the count last shown would give 3 - 1 = 2.
    StoredSettings::SetInt("Reward_Hint", 5);
    counter.Decrement(true);
    EXPECT_EQ(4, StoredSettings::GetInt("Reward_Hint"));
    EXPECT_EQ(4, counter.Count());
}

}  // namespace
}  // namespace Korvel::UI::Widgets
