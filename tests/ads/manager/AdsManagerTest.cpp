/*
 * Drives the ad manager through a headless engine loop and compares the calls that reach a
 * recording SDK bridge. Start-up runs first: the SDK starts with ads disabled, and they are
 * enabled once consent is settled. The tests then ask for interstitials, rewarded ads and banners,
 * and send SDK events back through the SDK manager to see who hears them. Pacing is read from a
 * fake clock, so intervals pass without waiting, while the frames advance only when the driver
 * steps.
 */
#include "ads/manager/AdsManager.h"

#include "ads/config/ConfigManager.h"
#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsMediator.h"
#include "ads/manager/AdsSdk.h"
#include "ads/manager/AdsService.h"
#include "ads/manager/AdsTimer.h"
#include "ads/manager/Banner.h"
#include "ads/manager/VexaEventAnalyticsLog.h"
#include "ads/network/NetworkServices.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "engine/device/DeviceFacts.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;

// The ad operations of a started AdsManager, offline and with consent already given, over a recording
// SDK bridge. The pacing clock is the test's.
class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceDataManager::SetSourceFactory([this] { return std::make_unique<DeviceDataEditor>(facts); });
        AdsSdk::Install(bridge, sdkManager);
        NetworkServices::SetReachability(&reachability);
        Engine::Clock::SetCurrent(&clock);
        reachability.reachable = false;
        // With no answer from the consent server stored, privacy rules are taken to apply, and
        // this earlier confirmation is what lets start-up go on without a popup.
        StoredSettings::SetInt(ConsentManager::CONSENT_CONFIRMED_KEY, 1);
        Testing::MakeAnalyticsReady();
    }
    // The fake clock goes with the fixture; the rest it installed goes with the test's world.
    void TearDown() override { Engine::Clock::SetCurrent(nullptr); }

    // Places the manager and the timer, as the start scene does, and steps until ads are initialised.
    AdsManager& StartedManager() {
        // The completion check is an EXPECT because a fatal ASSERT can't be used in a function
        // that returns a value. A failed start is therefore reported here, yet the test goes on
        // with the manager.
        AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<AdsManager>();
        (void)AdsTimer::Instance();
        bool complete = false;
        Engine::Connection connection =
            manager.InitializationComplete().AddListener([&complete] { complete = true; });
        EXPECT_TRUE(driver.RunUntil([&complete] { return complete; }, 60));
        // Completion comes before the last start-up calls are sure to be made. One more frame lets
        // them arrive, so that clearing the list leaves the test with its own calls only.
        driver.Step();
        bridge.calls.clear();
        return manager;
    }

    // A scene transition, as the scene loader makes it, a few frames after the last one.
    bool Transition(AdsManager& manager) {
        // The timer is told of the new scene before the manager is asked for an ad, because its
        // answer depends on the transitions counted so far.
        clock.AdvanceSeconds(0.1);
        AdsTimer::Instance()->EnterPlayMode();
        return manager.ShowInterstitial();
    }

    // The order of the members matters: the device facts take the folder's path, the bridge takes
    // the SDK manager, and the driver takes the runtime.
    Engine::TemporaryFolder folder{"korvel-ads-manager"};
    Engine::DeviceFacts facts{folder.Path()};
    Testing::StoredSettingsFolder settings;
    Testing::FakeReachability reachability;
    Engine::FakeClock clock;
    VexaSdk::VexaManager sdkManager;
    Testing::RecordingBridge bridge{sdkManager};
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;
};

TEST_F(AdsManagerTest, StartUpEnablesEveryKindAfterTheDecision) {
    AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    bool complete = false;
    Engine::Connection connection =
        manager.InitializationComplete().AddListener([&complete] { complete = true; });
    ASSERT_TRUE(driver.RunUntil([&complete] { return complete; }, 60));
    driver.Step();
    // The whole list is compared, so an enabling call made before the disabling one, or a call
    // made twice, fails the test too.
    const std::vector<std::string> expected = {
        "InitializeSdk(false, true)", "DisableAds(-1)", "InitializeConfig(<none>, <none>)",
        "SetBannerPosition(1)",       "EnableAds(-1)",  "InitializeConfig(, ads)"};
    EXPECT_EQ(expected, bridge.calls);
    EXPECT_TRUE(manager.ConsentInitialized());
    EXPECT_TRUE(log.Contains("consent not applied"));
    EXPECT_TRUE(log.Contains("ads config loaded. reinitialize vexa"));
}

TEST_F(AdsManagerTest, FirstTransitionShowsNoInterstitialTheSecondDoes) {
    AdsManager& manager = StartedManager();
    EXPECT_FALSE(Transition(manager));
    EXPECT_TRUE(log.Contains("<color=#FF0000>Can't show Interstitial</color>"));
    EXPECT_EQ(0, bridge.Count("ShowInterstitial"));

    // Only 0.1 seconds have passed since the refused transition, so it is the count of
    // transitions, not elapsed time, that lets this one through.
    EXPECT_TRUE(Transition(manager));
    EXPECT_TRUE(log.Contains("<color=#00FF00>Can show Interstitial</color>"));
    EXPECT_EQ((std::vector<std::string>{"ShowInterstitial(main)"}), bridge.calls);
    EXPECT_EQ(1, StoredSettings::GetInt(AdsManager::INTERSTITIAL_COUNT));
    // The interval is measured from the moment of the show.
    EXPECT_EQ(clock.Now(), AdsTimer::Instance()->LastTime());

    EXPECT_FALSE(Transition(manager)) << "the next one waits for the interval";
    // The refused attempt came 0.1 seconds after the show. With these 60 seconds and the 0.1 that
    // Transition adds, the next attempt comes 60.2 seconds after it.
    clock.AdvanceSeconds(60);
    EXPECT_TRUE(Transition(manager));
}

TEST_F(AdsManagerTest, PopupHandlersAreCalledOncePerReward) {
    (void)StartedManager();
    AdsMediator& mediator = Engine::GameObject::Create("Mediator").AddComponent<AdsMediator>();
    int rewards = 0;
    int failures = 0;
    Engine::Connection rewarded = mediator.ShouldReward().AddListener([&rewards] { ++rewards; });
    Engine::Connection failed = mediator.FailReward().AddListener([&failures] { ++failures; });
    int serviceRewards = 0;
    Engine::Connection service =
        AdsService::RewardedComplete().AddListener([&serviceRewards] { ++serviceRewards; });

    // Both paths ask twice before any reward arrives. A handler added on each request would count
    // 2 for the single reward that follows.
    mediator.ShowRewarded();
    mediator.ShowRewarded();
    EXPECT_TRUE(AdsService::ShowRewarded());
    EXPECT_TRUE(AdsService::ShowRewarded());
    sdkManager.ShouldReward("");
    EXPECT_EQ(1, rewards);
    EXPECT_EQ(1, serviceRewards);
    sdkManager.ShouldReward("");
    EXPECT_EQ(1, rewards) << "the mediator's handler removed itself";
    EXPECT_EQ(2, serviceRewards) << "the service's relay stays";

    // In this state the request fails at once, without a report from the SDK. The total of 1 also
    // shows that none of the earlier requests counted as a failure.
    bridge.rewardedState = 2;
    mediator.ShowRewarded();
    EXPECT_EQ(1, failures);
    EXPECT_TRUE(log.Contains("ShouldReward"));
}

TEST_F(AdsManagerTest, BannerFollowsLevelAndNetwork) {
    struct Case {
        const char* name;
        int level;
        bool reachable;
        bool shownBefore;
        std::vector<std::string> calls;
    };
    // A banner needs both a level of at least 1 and a network: level 0 makes no call even online,
    // and level 3 offline makes none unless a banner is already up, which is then hidden.
    const Case cases[] = {
        {"before the first level", 0, true, false, {}},
        {"online", 1, true, false, {"ShowBanner(bottom)"}},
        {"offline", 3, false, false, {}},
        {"offline with a banner up", 3, false, true, {"HideBanner()"}},
    };
    AdsManager& manager = StartedManager();
    bridge.calls.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredSettings::SetInt("Level_Number", c.level);
        reachability.reachable = c.reachable;
        // Puts the manager's own banner state where the case wants it; the SDK calls this causes
        // are dropped on the next line.
        c.shownBefore ? manager.ShowBannerClick() : manager.HideBannerClick();
        bridge.calls.clear();
        Banner& banner = Engine::GameObject::Create("Banner").AddComponent<Banner>();
        bool shown = false;
        Engine::Connection connection = banner.BannerIsShown().AddListener([&shown] { shown = true; });
        driver.Step();
        EXPECT_EQ(c.calls, bridge.calls);
        // Having made a call is not enough: the last case makes one, HideBanner, but is offline,
        // so no shown event is expected.
        EXPECT_EQ(!c.calls.empty() && c.reachable, shown);
        EXPECT_EQ(c.reachable && c.level >= 1, manager.BannerIsShowed());
        // Removes this banner and runs a frame before the next case adds its own, so that two
        // banners don't react to the same state.
        Engine::Object::Destroy(banner.GameObject());
        driver.Step();
    }
}

TEST_F(AdsManagerTest, AdEventsReachAnalyticsWithTheirDestination) {
    AdsManager& manager = StartedManager();
    VexaEventAnalyticsLog& relay =
        Engine::GameObject::Create("Analytics").AddComponent<VexaEventAnalyticsLog>();
    Engine::Connection connection =
        manager.VexaEvent().AddListener([&relay](const VexaSdk::VexaEvent& e) { relay.Log(e); });
    sdkManager.AdsEvent(R"({"eventName":"ad_shown","service":"adjust","eventKeys":["a"],"eventVals":["1"]})");
    // An event without a service goes to every destination, and having two keys but one value
    // doesn't keep it from being logged.
    sdkManager.AdsEvent(R"({"eventName":"ad_click","eventKeys":["a","b"],"eventVals":["1"]})");
    // Text that can't be parsed is dropped without an event, which is why the count below stays at
    // 2.
    sdkManager.AdsEvent(R"({not json)");
    EXPECT_TRUE(log.Contains("<b>[AnalyticsManager]:</b> Event: ad_shown; Destination: Adjust;\na = 1;"));
    EXPECT_TRUE(log.Contains("<b>[AnalyticsManager]:</b> Event: ad_click; Destination: Everywhere"));
    EXPECT_EQ(2u, log.Count("<b>[AnalyticsManager]:</b> Event: "));
}

TEST_F(AdsManagerTest, OperationsBeforeTheSdkIsStartedDoNothing) {
    AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    // This extra entry makes the transition below the second one, so the refusal can't be put down
    // to the rule about the first transition.
    AdsTimer::Instance()->EnterPlayMode();
    EXPECT_FALSE(Transition(manager));
    EXPECT_FALSE(manager.ShowRewarded());
    manager.RequestRewarded();
    manager.ShowBannerClick();
    EXPECT_TRUE(bridge.calls.empty());
    // The flag follows the request, not the SDK: it is set although no call reached the bridge.
    EXPECT_TRUE(manager.BannerIsShowed());
}

}  // namespace
}  // namespace Korvel::Ads
