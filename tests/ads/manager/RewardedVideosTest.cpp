/*
 * Follows a rewarded video from request to reward over a recording bridge. Request enables the ads
 * once and ignores repeats, Show asks the SDK's ready state and raises the level's count in the
 * timer, and OnRewarded tells the listeners, raises the stored reward count and requests the next
 * video. The wrapper and the timer are fetched through callbacks, so tests can remove them between
 * calls or even during one.
 */
#include "ads/manager/RewardedVideos.h"

#include "ads/manager/AdCounters.h"
#include "ads/manager/AdsTimer.h"
#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/settings/StoredSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;

// Rewarded videos over a recording SDK bridge, with a started pacing timer.
class RewardedVideosTest : public ::testing::Test {
protected:
    void SetUp() override {
        timer = AdsTimer::Instance();
        driver.Step();
    }

    Testing::StoredSettingsFolder settings;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    VexaSdk::VexaManager sdkManager;
    Testing::RecordingBridge bridge{sdkManager};
    // Held by a unique_ptr so that a test can move it away or destroy it; the callback below then
    // returns null.
    std::unique_ptr<VexaSdk::VexaNetwork> ads = std::make_unique<VexaSdk::VexaNetwork>(bridge, sdkManager);
    AdsTimer* timer = nullptr;
    AdCounters counters;
    RewardedVideos rewarded{[this] { return ads.get(); }, [this] { return timer; }, counters};
};

TEST_F(RewardedVideosTest, RequestShowAndReward) {
    rewarded.Request();
    rewarded.Request();
    EXPECT_EQ(1, bridge.Count("EnableAds(4)")) << "a second request before a shown video does nothing";

    bridge.rewardedState = 3;  // not cached
    EXPECT_FALSE(rewarded.Show());
    bridge.rewardedState = 0;
    EXPECT_TRUE(rewarded.Show());
    EXPECT_EQ(1, bridge.Count("ShowRewarded(hint)"));
    EXPECT_EQ(1, timer->RewardedAdsCount());

    int first = 0;
    int second = 0;
    Engine::Connection a = rewarded.RewardedComplete().AddListener([&first] { ++first; });
    Engine::Connection b = rewarded.RewardedComplete().AddListener([&second] { ++second; });
    // Drops the calls made so far, so the comparison below sees only what the reward itself
    // causes.
    bridge.calls.clear();
    rewarded.OnRewarded();
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
    EXPECT_EQ(1, StoredSettings::GetInt(AdCounters::REWARDED_COUNT));
    EXPECT_EQ((std::vector<std::string>{"EnableAds(4)"}), bridge.calls) << "the next video is requested";
}

// The level's count of shown videos goes up however the SDK answers afterwards, and only for a shown one.
TEST_F(RewardedVideosTest, OnlyAShownVideoCountsForTheLevel) {
    struct Case {
        const char* name;
        VexaSdk::AdRewardedReadyState readiness;
        bool hasTimer;
        bool shown;
        int levelCount;
    };
    // A missing timer does not stop a ready video from being shown; there is just nowhere to count
    // it, so the level's count stays 0.
    const Case cases[] = {
        {"ready", VexaSdk::AdRewardedReadyState::Ready, true, true, 1},
        {"not enabled", VexaSdk::AdRewardedReadyState::StateNotEnabled, true, false, 0},
        {"not cached", VexaSdk::AdRewardedReadyState::NotCached, true, false, 0},
        {"ready without a timer", VexaSdk::AdRewardedReadyState::Ready, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is reset while the pointer is still set. The case without a timer only hides
        // the pointer during Show, and it is put back so that the count can be read.
        timer->SetRewardedAdsCount(0);
        AdsTimer* const started = timer;
        if (!c.hasTimer) {
            timer = nullptr;
        }
        bridge.rewardedState = static_cast<std::int32_t>(c.readiness);
        EXPECT_EQ(c.shown, rewarded.Show());
        timer = started;
        EXPECT_EQ(c.levelCount, timer->RewardedAdsCount());
    }
}

TEST_F(RewardedVideosTest, WithoutAWrapperNothingIsAskedAndTheRequestIsNotUsedUp) {
    // Moving from a unique_ptr leaves it null, so the first request finds no wrapper. Had that
    // request been marked as made, the one after the wrapper returns would be ignored and the list
    // of calls would be empty.
    std::unique_ptr<VexaSdk::VexaNetwork> held = std::move(ads);
    rewarded.Request();
    EXPECT_FALSE(rewarded.Show());
    ads = std::move(held);
    rewarded.Request();
    EXPECT_EQ((std::vector<std::string>{"EnableAds(4)"}), bridge.calls);
}

// A reward's listener may drop the wrapper (the ads component disabled from a popup); the follow-up
// request then finds none instead of a dead one.
TEST_F(RewardedVideosTest, AListenerThatDropsTheWrapperStopsTheNextRequest) {
    int rewards = 0;
    Engine::Connection dropping = rewarded.RewardedComplete().AddListener([this, &rewards] {
        ++rewards;
        // Destroys the wrapper while OnRewarded is still running. A wrapper pointer fetched before
        // the listeners ran would now dangle, so the follow-up request has to fetch it afterwards.
        // The reward is counted all the same.
        ads.reset();
    });
    rewarded.OnRewarded();
    EXPECT_EQ(1, rewards);
    EXPECT_EQ(nullptr, ads);
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_EQ(1, counters.RewardedCount());
}

}  // namespace
}  // namespace Korvel::Ads
