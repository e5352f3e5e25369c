/*
 * Runs the ads simulator in a frame loop stepped without a window and checks readiness codes,
 * messages, pausing and closing. Calls into the simulator act at once, loading and playing advance
 * with frame time, and its messages wait in a queue that a frame hook drains, so a test has to
 * step a frame before it reads them. The first fixture registers itself under the SDK manager's
 * name and records raw messages. The second puts AdsManager on top and follows a rewarded video
 * from start-up to payout.
 */
#include "ads/simulator/VexaSimulator.h"

#include "ads/config/ConfigManager.h"
#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "ads/network/NetworkServices.h"
#include "ads/simulator/DesktopAdsSdk.h"
#include "ads/support/AdsTestSupport.h"
#include "engine/device/DeviceFacts.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

using VexaSdk::AdShowType;

// Ready(0), SomethingPresent(1), StateNotEnabled(2), NotCached(3), SkipByInterDelay(4).
constexpr std::int32_t READY = 0;
constexpr std::int32_t PRESENT = 1;
constexpr std::int32_t NOT_ENABLED = 2;
constexpr std::int32_t NOT_CACHED = 3;
constexpr std::int32_t SKIP_BY_INTER_DELAY = 4;

// The simulator in the frame loop stepped headless, its messages drained each frame as on a device.
class VexaSimulatorTest : public ::testing::Test {
protected:
    // Built on first use so that a test can change settings, such as fillRate, before the
    // simulator is given them.
    VexaSimulator& Simulator() {
        if (!simulator) {
            simulator.emplace(queue, settings);
        }
        return *simulator;
    }

    // Steps frames for that much frame time (the simulator counts unscaled time).
    void Wait(double seconds) { driver.RunFor(seconds); }

    // Hands over what has arrived since the last call and leaves the list empty, so a check sees
    // new messages alone.
    std::vector<std::string> Messages() {
        std::vector<std::string> received;
        std::swap(received, _messages);
        return received;
    }

    // In order: fill rate, loading delay, interstitial length and rewarded length in seconds, and
    // whether ads close by themselves. The waits of 1.1 and 3.1 seconds in the tests go just past
    // the delay and the interstitial.
    SimulatorSettings settings{1.0f, 1.0, 3, 6, false};
    Engine::MainThreadQueue queue;
    std::optional<VexaSimulator> simulator;  // outlives the frame loop, as in the game
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;

private:
    Engine::Connection _drain =
        runtime.AddFrameHook(Engine::FramePhase::PlatformEvents, [this] { queue.Drain(); });
    // Declared before _receiver so that the list outlives the registration that writes to it.
    std::vector<std::string> _messages;
    Engine::MainThreadQueue::Registration _receiver =
        queue.RegisterReceiver("VexaManager", [this](const std::string& method, const std::string& argument) {
            _messages.push_back(method + ":" + argument);
        });
};

TEST_F(VexaSimulatorTest, ReadinessFollowsStartEnableAndLoading) {
    VexaSimulator& sdk = Simulator();
    EXPECT_EQ(NOT_ENABLED, sdk.InterstitialReadyState()) << "before the SDK starts";
    sdk.InitializeSdk(false, false);
    sdk.DisableAds(AdShowType::Everything);
    EXPECT_EQ(NOT_ENABLED, sdk.RewardedReadyState());
    // Enabling starts the load: the kind is no longer disabled but has no ad until the 1 second
    // delay has passed.
    sdk.EnableAds(AdShowType::Everything);
    EXPECT_EQ(NOT_CACHED, sdk.InterstitialReadyState()) << "loading";
    Wait(1.1);
    EXPECT_EQ(READY, sdk.InterstitialReadyState());
    EXPECT_EQ(READY, sdk.RewardedReadyState());
    sdk.DisableAds(AdShowType::Interstitial);
    EXPECT_EQ(NOT_ENABLED, sdk.InterstitialReadyState());
    EXPECT_EQ(READY, sdk.RewardedReadyState());
    EXPECT_EQ("interstitial: disabled; rewarded: ready; banner: hidden", sdk.GetStateLog());
}

TEST_F(VexaSimulatorTest, NoFillKeepsTheVideoUnavailable) {
    settings.fillRate = 0;
    VexaSimulator& sdk = Simulator();
    sdk.InitializeSdk(false, false);
    sdk.EnableAds(AdShowType::Rewarded);
    // Five times the loading delay, so the missing ad is due to the fill rate and not to a load
    // still running.
    Wait(5);
    EXPECT_EQ(NOT_CACHED, sdk.RewardedReadyState());
    sdk.ShowRewarded("hint", "");
    EXPECT_FALSE(sdk.Showing().has_value());
}

TEST_F(VexaSimulatorTest, RewardedVideoPausesThePlayAndRewardsOnlyWhenPlayedToTheEnd) {
    VexaSimulator& sdk = Simulator();
    sdk.InitializeSdk(false, false);
    sdk.EnableAds(AdShowType::Everything);
    Wait(1.1);
    sdk.ShowRewarded("hint", "");
    ASSERT_TRUE(sdk.Showing().has_value());
    EXPECT_TRUE(runtime.IsPaused()) << "an ad on screen pauses the application";
    EXPECT_EQ(PRESENT, sdk.InterstitialReadyState());
    Wait(0.1);
    // The list holds this one message because InitializeConfig, which leads to the SdkInitialized
    // message, was not called here.
    EXPECT_EQ(
        (std::vector<std::string>{
            R"(AdsEvent:{"eventName":"ad_rewarded_shown","service":"","eventKeys":["placement"],"eventVals":["hint"]})"}),
        Messages());
    // With the 0.1 already played this passes the 6 seconds of the video. Playing goes on although
    // the application is paused, since the simulator counts unscaled time, and the remaining time
    // stops at zero.
    Wait(6);
    EXPECT_NEAR(0, sdk.Showing()->secondsLeft, 1e-9);
    // The reward comes when the video has played out, before it is closed.
    EXPECT_EQ((std::vector<std::string>{"ShouldReward:"}), Messages());
    EXPECT_TRUE(sdk.Close());
    EXPECT_FALSE(runtime.IsPaused());
    Wait(0.1);
    EXPECT_EQ(1u, Messages().size()) << "the close event";

    // The next one was loading meanwhile; closed early, it gives nothing.
    Wait(1.1);
    sdk.ShowRewarded("hint", "");
    // Leaves 4 of the 6 seconds unplayed; a rewarded video may be closed early, unlike an
    // interstitial.
    Wait(2);
    EXPECT_TRUE(sdk.Close());
    // Longer than the 4 seconds that were left, so a reward still on its way would show up.
    Wait(10);
    for (const std::string& message : Messages()) {
        EXPECT_NE("ShouldReward:", message);
    }
}

TEST_F(VexaSimulatorTest, InterstitialClosesOnceShownAndHoldsTheNextBack) {
    VexaSimulator& sdk = Simulator();
    sdk.InitializeSdk(false, false);
    sdk.InitializeConfig(R"({"ads":{"android":{"delay_interstitial_interstitial":20}}})", "ads");
    sdk.EnableAds(AdShowType::Everything);
    Wait(1.1);
    sdk.ShowInterstitial("main", "");
    // An interstitial refuses to close until its 3 seconds are over, and stays on screen.
    EXPECT_FALSE(sdk.Close()) << "still playing";
    Wait(3.1);
    EXPECT_TRUE(sdk.Close());
    // Right after closing, the configured 20 second gap decides the state; it is over after the
    // next wait.
    EXPECT_EQ(SKIP_BY_INTER_DELAY, sdk.InterstitialReadyState());
    Wait(20);
    EXPECT_EQ(READY, sdk.InterstitialReadyState());
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(R"(SdkInitialized:{"privacyPolicyUrl":"","vendorListUrl":""})", messages.front());
}

TEST_F(VexaSimulatorTest, BadConfigurationIsLoggedAndTheSdkStillStarts) {
    VexaSimulator& sdk = Simulator();
    sdk.InitializeSdk(false, false);
    // The key names a member that is the number 5, so the configuration is refused with a log
    // line.
    sdk.InitializeConfig("{\"ads\": 5}", "ads");
    Wait(0.1);
    EXPECT_TRUE(log.Contains("Configuration not used: \"ads\" is not an object"));
    EXPECT_EQ(1u, Messages().size());
}

TEST_F(VexaSimulatorTest, HeadlessRunsCloseAdsThemselves) {
    settings.closeAutomatically = true;
    VexaSimulator& sdk = Simulator();
    sdk.InitializeSdk(false, false);
    sdk.EnableAds(AdShowType::Everything);
    Wait(1.1);
    sdk.ShowInterstitial("main", "");
    Wait(3.1);
    // Nothing called Close: the ad went away by itself after its 3 seconds and let the application
    // resume.
    EXPECT_FALSE(sdk.Showing().has_value());
    EXPECT_FALSE(runtime.IsPaused());
}

TEST_F(VexaSimulatorTest, BannerAtItsPosition) {
    VexaSimulator& sdk = Simulator();
    sdk.InitializeSdk(false, false);
    sdk.ShowBanner("bottom", "");
    EXPECT_FALSE(sdk.BannerVisible()) << "the banner kind is not enabled yet";
    sdk.EnableAds(AdShowType::Banner);
    // The position comes from this call; the placement text "bottom" does not change it.
    sdk.SetBannerPosition(VexaSdk::BannerPosition::Top, 0);
    sdk.ShowBanner("bottom", "");
    EXPECT_TRUE(sdk.BannerVisible());
    EXPECT_EQ(VexaSdk::BannerPosition::Top, sdk.GetBannerPosition());
    sdk.HideBanner();
    EXPECT_FALSE(sdk.BannerVisible());
}

TEST_F(VexaSimulatorTest, FlagAndEnvironmentSettings) {
    EXPECT_EQ(DesktopAdsSdk::Kind::Simulator, DesktopAdsSdk::ParseKind("simulator"));
    EXPECT_EQ(DesktopAdsSdk::Kind::Editor, DesktopAdsSdk::ParseKind("editor"));
    EXPECT_EQ(std::nullopt, DesktopAdsSdk::ParseKind("android"));

    setenv("KORVEL_ADS_FILL_RATE", "0.25", 1);
    setenv("KORVEL_ADS_LOAD_DELAY", "soon", 1);
    const SimulatorSettings read = SimulatorSettings::FromEnvironment();
    // Unset before the checks, as the values have been read and must not reach later tests.
    unsetenv("KORVEL_ADS_FILL_RATE");
    unsetenv("KORVEL_ADS_LOAD_DELAY");
    EXPECT_FLOAT_EQ(0.25f, read.fillRate);
    // "soon" is not a number, so the default delay stays and the log names the variable.
    EXPECT_EQ(SimulatorSettings().loadingDelaySeconds, read.loadingDelaySeconds);
    EXPECT_TRUE(log.Contains("KORVEL_ADS_LOAD_DELAY=\"soon\" ignored"));
}

// The whole path of a desktop build: AdsManager starts the simulator, and a rewarded video shown
// through it pays out through the queue and the SDK wrapper.
class DesktopAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceDataManager::SetSourceFactory([this] { return std::make_unique<DeviceDataEditor>(facts); });
        NetworkServices::SetReachability(&reachability);
        // With no network reported, start-up still has to complete and the simulated video still
        // has to play.
        reachability.reachable = false;
        Engine::StoredSettings::SetInt(ConsentManager::CONSENT_CONFIRMED_KEY, 1);
        Testing::MakeAnalyticsReady();
    }
    Engine::TemporaryFolder folder{"korvel-desktop-ads"};
    Engine::DeviceFacts facts{folder.Path()};
    Testing::StoredSettingsFolder stored;
    Testing::FakeReachability reachability;
    Engine::MainThreadQueue queue;
    // Loads in 0.5 seconds and plays a rewarded video for 4, which the waits of 0.6 and 4.1 below
    // just exceed.
    DesktopAdsSdk sdk{DesktopAdsSdk::Kind::Simulator, queue, SimulatorSettings{1.0f, 0.5, 2, 4, false}};
    Engine::Runtime runtime;
    Engine::Connection drain =
        runtime.AddFrameHook(Engine::FramePhase::PlatformEvents, [this] { queue.Drain(); });
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;
};

TEST_F(DesktopAdsTest, RewardedVideoIsPlayableEndToEnd) {
    AdsManager& manager = Engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    bool initialized = false;
    Engine::Connection complete = manager.InitializationComplete().AddListener([&] { initialized = true; });
    ASSERT_TRUE(driver.RunUntil([&] { return initialized; }, 120));
    // Completed initialization does not mean that a video is loaded; until one is, ShowRewarded
    // returns false.
    EXPECT_FALSE(manager.ShowRewarded()) << "still loading";
    driver.RunFor(0.6);
    int rewards = 0;
    Engine::Connection rewarded = manager.RewardedComplete().AddListener([&] { ++rewards; });
    std::vector<std::string> events;
    // Connected after start-up, so the list holds the events of this one show.
    Engine::Connection relay =
        manager.VexaEvent().AddListener([&](const VexaSdk::VexaEvent& e) { events.push_back(e.name); });
    ASSERT_TRUE(manager.ShowRewarded());
    EXPECT_TRUE(runtime.IsPaused());
    driver.RunFor(4.1);
    EXPECT_EQ(1, rewards);
    EXPECT_TRUE(sdk.Simulator()->Close());
    // Close queues its event, and this one frame drains it to the listeners.
    driver.Step();
    EXPECT_EQ((std::vector<std::string>{"ad_rewarded_shown", "ad_rewarded_closed"}), events);
    EXPECT_EQ(1, Engine::StoredSettings::GetInt(AdsManager::REWARDED_COUNT));
    EXPECT_FALSE(runtime.IsPaused());
}

}  // namespace
}  // namespace Korvel::Ads
