/*
 * Posts named text messages to a queue and checks what a VexaManager makes of them. A message goes
 * from Post through Drain to the manager registered under its object name, which picks an event by
 * method name and calls the listeners. The fixture's listeners append to lists or raise a counter,
 * so a test delivers first and compares afterwards. The last two tests cover which of two managers
 * receives, and what is left after one is destroyed.
 */
#include "ads/sdk/VexaManager.h"

#include "engine/messaging/MainThreadQueue.h"
#include "engine/signals/Connection.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace VexaSdk {
namespace {

using Korvel::Engine::Connection;
using Korvel::Engine::LogCapture;
using Korvel::Engine::LogLevel;
using Korvel::Engine::MainThreadQueue;

// A manager receiving from a queue, with a record of what its events raised.
class VexaManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_manager.Awake(_queue));
        _listening.push_back(_manager.AdsEventReceived().AddListener(
            [this](const std::optional<VexaEventData>& data) { _events.push_back(data); }));
        _listening.push_back(_manager.Initialized().AddListener(
            [this](const std::optional<VexaInitData>& data) { _inits.push_back(data); }));
        _listening.push_back(_manager.RewardedCompleted().AddListener([this] { ++_rewards; }));
        _listening.push_back(_manager.AdsImpressionRevenue().AddListener(
            [this](const std::string& json) { _revenues.push_back(json); }));
    }

    // Drain runs the handlers before this returns, so a test can check the recorded results on its
    // next line.
    void Deliver(const std::string& method, const std::string& argument) {
        _queue.Post(std::string(VexaManager::OBJECT_NAME), method, argument);
        _queue.Drain();
    }

    MainThreadQueue _queue;
    VexaManager _manager;
    std::vector<std::optional<VexaEventData>> _events;
    std::vector<std::optional<VexaInitData>> _inits;
    std::vector<std::string> _revenues;
    int _rewards = 0;
    // Declared last and so destroyed first: the connections go before the lists their listeners
    // write to and the manager they listen to.
    std::vector<Connection> _listening;
};

TEST_F(VexaManagerTest, TurnsMessagesIntoEvents) {
    Deliver("AdsEvent", R"({"eventName":"ad_shown","service":"firebase"})");
    Deliver("ShouldReward", "whatever");
    Deliver("SdkInitialized", R"({"privacyPolicyUrl":"p","vendorListUrl":"v"})");
    Deliver("AdsRevenueImpression", R"({"revenue":0.01})");
    Deliver("StabilityLog", "anything");

    ASSERT_EQ(1u, _events.size());
    ASSERT_TRUE(_events[0]);
    EXPECT_EQ("ad_shown", _events[0]->eventName);
    EXPECT_EQ(1, _rewards);
    ASSERT_EQ(1u, _inits.size());
    EXPECT_EQ("p", _inits[0]->privacyPolicyUrl);
    EXPECT_EQ((std::vector<std::string>{R"({"revenue":0.01})"}), _revenues);
}

TEST_F(VexaManagerTest, EventsWithoutANameOrMalformedArriveAsNothing) {
    LogCapture capture;
    Deliver("AdsEvent", R"({"service":"firebase"})");
    Deliver("AdsEvent", R"({"eventName":""})");
    Deliver("AdsEvent", "not json");
    Deliver("SdkInitialized", "[]");
    // Unusable event messages are raised as empty optionals, not dropped: no name, an empty name
    // and broken JSON make three.
    ASSERT_EQ(3u, _events.size());
    for (const auto& event : _events) {
        EXPECT_FALSE(event);
    }
    ASSERT_EQ(1u, _inits.size());
    EXPECT_FALSE(_inits[0]);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Malformed event message"));
}

TEST_F(VexaManagerTest, EmptyRevenueAndUnknownMessagesRaiseNothing) {
    LogCapture capture;
    // Unlike a malformed event, an empty revenue text raises no event at all.
    Deliver("AdsRevenueImpression", "");
    Deliver("Reboot", "");
    EXPECT_TRUE(_revenues.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Unknown message \"Reboot\""));
}

TEST_F(VexaManagerTest, SecondManagerStandsAsideAndTheFirstKeepsReceiving) {
    EXPECT_EQ(&_manager, VexaManager::Instance());
    {
        VexaManager second;
        int secondRewards = 0;
        const Connection onRewardedCompleted =
            second.RewardedCompleted().AddListener([&] { ++secondRewards; });
        EXPECT_FALSE(second.Awake(_queue));
        Deliver("ShouldReward", "");
        EXPECT_EQ(0, secondRewards);
    }
    // The destructor of second has run by now; it must leave the shared instance and the receiver
    // registration alone, since both belong to the first manager.
    EXPECT_EQ(&_manager, VexaManager::Instance());
    Deliver("ShouldReward", "");
    // One reward was delivered while second existed and one after it, which makes two.
    EXPECT_EQ(2, _rewards);
}

// A plain TEST, because the fixture's own manager would already hold the instance and make this
// Awake return false.
TEST(VexaManager, DestroyedInstanceIsClearedAndStopsReceiving) {
    LogCapture capture;
    MainThreadQueue queue;
    {
        VexaManager manager;
        ASSERT_TRUE(manager.Awake(queue));
    }
    EXPECT_EQ(nullptr, VexaManager::Instance());
    queue.Post("VexaManager", "ShouldReward", "");
    queue.Drain();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No receiver named \"VexaManager\""));
}

}  // namespace
}  // namespace VexaSdk
