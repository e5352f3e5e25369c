/*
 * Checks when InterstitialAds shows an ad and what a showing or a refusal leaves behind. Show asks
 * the pacing timer first, then needs the SDK wrapper, and last goes by the ready state that the
 * bridge reports. Only a showing moves the stored last time and the counter; some refusals send an
 * analytics event instead. The fixture reaches the timer and the wrapper through callbacks, so a
 * test can take either away between calls.
 */
#include "ads/manager/InterstitialAds.h"

#include "ads/manager/AdCounters.h"
#include "ads/manager/AdsTimer.h"
#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/Connection.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;
using VexaSdk::AdInterstitialReadyState;

// The interstitial of a scene transition over a recording SDK bridge, with a started pacing timer whose
// clock is the test's and whose transitions already allow one.
class InterstitialAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake clock must be in place before the timer starts, because the start works out the
        // last time from the current one.
        Engine::Clock::SetCurrent(&clock);
        timer = AdsTimer::Instance();
        driver.Step();
        timer->EnterPlayMode();
        timer->EnterPlayMode();
        // The last time starts out exactly one interval back, which is still refused; a tenth of a
        // second more makes the gap 60.1 s.
        clock.AdvanceSeconds(0.1);
        _events = ads.AdsEvent().AddListener([this](const VexaSdk::VexaEvent& e) { events.push_back(e); });
    }
    void TearDown() override {
        ads.AdsEvent().RemoveListener(_events);
        // The global clock pointer is cleared here because the fake clock it points to dies with
        // the fixture.
        Engine::Clock::SetCurrent(nullptr);
    }

    Testing::StoredSettingsFolder settings;
    Engine::FakeClock clock;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;
    VexaSdk::VexaManager sdkManager;
    Testing::RecordingBridge bridge{sdkManager};
    VexaSdk::VexaNetwork ads{bridge, sdkManager};
    AdsTimer* timer = nullptr;
    bool hasTimer = true;
    bool hasWrapper = true;
    AdCounters counters;
    // The callbacks read the flags at each call, so flipping hasTimer or hasWrapper takes effect
    // on the next Show without building a new object.
    InterstitialAds interstitials{[this] { return hasWrapper ? &ads : nullptr; },
                                  [this] { return hasTimer ? timer : nullptr; }, counters};
    std::vector<VexaSdk::VexaEvent> events;

private:
    Engine::Connection _events;
};

TEST_F(InterstitialAdsTest, ARefusalChangesNoStoredState) {
    struct Case {
        const char* name;
        bool timer;
        bool wrapper;
        AdInterstitialReadyState state;
        bool pacingAllows;
        const char* eventName;  // nullptr: no event
    };
    // Without a timer pacing counts as refused, even though the ad is ready. Without a wrapper
    // pacing still passes and is logged, but there is nothing to show with. Of the ready states,
    // only "not cached" and the two delays send an event; the other two refuse silently.
    const Case cases[] = {
        {"no timer", false, true, AdInterstitialReadyState::Ready, false, nullptr},
        {"no wrapper", true, false, AdInterstitialReadyState::Ready, true, nullptr},
        {"something present", true, true, AdInterstitialReadyState::SomethingPresent, true, nullptr},
        {"not enabled", true, true, AdInterstitialReadyState::StateNotEnabled, true, nullptr},
        {"not cached", true, true, AdInterstitialReadyState::NotCached, true, "ad_interstitial_needed"},
        {"skipped by the interstitial delay", true, true, AdInterstitialReadyState::SkipByInterDelay, true,
         "ad_interstitial_skipByInterDelay"},
        {"skipped by the rewarded delay", true, true, AdInterstitialReadyState::SkipByRewardedDelay, true,
         "ad_interstitial_skipByRewardedDelay"},
    };
    // Puts a known time into storage to compare with afterwards. The extra second carries the gap
    // past the interval, so pacing passes in each row that has a timer and the refusal comes from
    // the SDK side.
    timer->SetLastTime(timer->DefaultLastTime());
    clock.AdvanceSeconds(1);
    const std::string storedTime = StoredSettings::GetString(AdsTimer::LAST_TIME_KEY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        events.clear();
        hasTimer = c.timer;
        hasWrapper = c.wrapper;
        bridge.interstitialState = static_cast<std::int32_t>(c.state);
        EXPECT_FALSE(interstitials.Show());
        EXPECT_EQ(c.pacingAllows, log.Contains("<color=#00FF00>Can show Interstitial</color>"));
        EXPECT_EQ(!c.pacingAllows, log.Contains("<color=#FF0000>Can't show Interstitial</color>"));
        if (c.eventName == nullptr) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(1u, events.size());
            EXPECT_EQ(c.eventName, events[0].name);
            EXPECT_EQ((VexaSdk::VexaParameters{{"connection", "wifi"}}), events[0].parameters);
            EXPECT_EQ(VexaSdk::EventAnalyticDestination::Everywhere, events[0].destination);
        }
    }
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_EQ(storedTime, StoredSettings::GetString(AdsTimer::LAST_TIME_KEY)) << "a refusal changes nothing";
    EXPECT_EQ(0, counters.InterstitialCount());
}

TEST_F(InterstitialAdsTest, AShownOneIsTimedAndCounted) {
    bridge.interstitialState = static_cast<std::int32_t>(AdInterstitialReadyState::Ready);
    EXPECT_TRUE(interstitials.Show());
    EXPECT_EQ((std::vector<std::string>{"ShowInterstitial(main)"}), bridge.calls);
    EXPECT_EQ(clock.Now(), timer->LastTime());
    EXPECT_EQ(1, counters.InterstitialCount());

    // The bridge still reports Ready, so only pacing can refuse: 30 s is short of the 60 s counted
    // from the time that the showing stored.
    clock.AdvanceSeconds(30);
    EXPECT_FALSE(interstitials.Show()) << "the pacing interval runs from the shown one";
    EXPECT_EQ(1, counters.InterstitialCount());
}

}  // namespace
}  // namespace Korvel::Ads
