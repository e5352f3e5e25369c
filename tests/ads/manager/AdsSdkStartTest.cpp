/*
 * Follows the SDK wrapper from start to release through the calls it makes on a recording bridge.
 * Start creates the wrapper with ads disabled, EnableAds turns them on and passes the stored
 * configuration over some frames later, and Release drops the wrapper and its listeners. Rewards
 * and events are sent in through the one SDK manager that every wrapper here shares, so a listener
 * left on an old wrapper would show up as a double count.
 */
#include "ads/manager/AdsSdkStart.h"

#include "ads/config/ConfigManager.h"
#include "ads/manager/AdsEventRelay.h"
#include "ads/network/NetworkServices.h"
#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

// The wrapper's life over a recording SDK bridge, offline, so that the configuration handed over is the
// stored copy.
class AdsSdkStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkServices::SetReachability(&reachability);
        reachability.reachable = false;
        Engine::StoredSettings::SetString(ConfigManager::PREVIOUS_CONFIG_KEY, R"({"stored":1})");
        _relayed =
            relay.VexaEvent().AddListener([this](const VexaSdk::VexaEvent& e) { relayed.push_back(e.name); });
    }
    // The network services hold a pointer to a fixture member, so it is cleared before that member
    // is destroyed.
    void TearDown() override { NetworkServices::SetReachability(nullptr); }

    // Steps until the stored configuration has been handed to the SDK.
    bool ConfigurationHandedOver() {
        return driver.RunUntil([this] { return bridge.Count("InitializeConfig({") >= 1; }, 60);
    }

    Testing::StoredSettingsFolder settings;
    Testing::FakeReachability reachability;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;
    VexaSdk::VexaManager sdkManager;
    Testing::RecordingBridge bridge{sdkManager};
    Engine::Component& host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    AdsEventRelay relay;
    // Read when the configuration manager is asked for, not when the fixture is built, so a test
    // can still switch it off before enabling ads.
    bool hasConfigManager = true;
    int starts = 0;
    int rewards = 0;
    std::vector<std::string> relayed;
    // Comes after the host, the relay and the counters because it keeps references to them through
    // its arguments and callbacks.
    AdsSdkStart sdk{host,
                    [this] { return std::make_unique<VexaSdk::VexaNetwork>(bridge, sdkManager); },
                    [this] { return hasConfigManager ? ConfigManager::Instance() : nullptr; },
                    relay,
                    {.started = [this] { ++starts; }, .rewarded = [this] { ++rewards; }}};

private:
    Engine::Connection _relayed;
};

TEST_F(AdsSdkStartTest, StartsDisabledThenEnablesOnceWithTheConfiguration) {
    // The two answers reach the SDK in the opposite order: Start(true, false) becomes
    // InitializeSdk(false, true).
    sdk.Start(true, false);
    EXPECT_EQ((std::vector<std::string>{"InitializeSdk(false, true)", "DisableAds(-1)",
                                        "InitializeConfig(<none>, <none>)"}),
              bridge.calls);
    EXPECT_EQ(1, starts);

    bridge.calls.clear();
    sdk.EnableAds();
    // The second call must change nothing; otherwise the list below would hold the banner position
    // and the enabling call twice.
    sdk.EnableAds();
    ASSERT_TRUE(ConfigurationHandedOver());
    EXPECT_EQ((std::vector<std::string>{"SetBannerPosition(1)", "EnableAds(-1)",
                                        R"(InitializeConfig({"stored":1}, ads))"}),
              bridge.calls);
    EXPECT_TRUE(log.Contains("ads config loaded. reinitialize vexa"));
    EXPECT_EQ(1, starts) << "the SDK's report after the configuration is not a new start";
}

TEST_F(AdsSdkStartTest, EnablingNeedsAWrapperAndAConfigurationManager) {
    sdk.EnableAds();
    EXPECT_TRUE(bridge.calls.empty()) << "no wrapper yet";

    hasConfigManager = false;
    sdk.Start(false, false);
    bridge.calls.clear();
    sdk.EnableAds();
    // Gives a late configuration five frames to turn up, so that its absence from the calls means
    // something.
    driver.Step(5);
    EXPECT_EQ((std::vector<std::string>{"SetBannerPosition(1)", "EnableAds(-1)"}), bridge.calls);
    EXPECT_FALSE(log.Contains("ads config loaded"));
}

TEST_F(AdsSdkStartTest, RewardsAreHeardFromEnablingUntilRelease) {
    sdk.Start(false, false);
    // A reward sent too early is lost, not kept for later: after enabling, the total is 1, not 2.
    sdkManager.ShouldReward("");
    EXPECT_EQ(0, rewards) << "ads are not enabled yet";
    sdk.EnableAds();
    sdkManager.ShouldReward("");
    EXPECT_EQ(1, rewards);

    sdk.Release();
    EXPECT_EQ(nullptr, sdk.Ads());
    sdkManager.ShouldReward("");
    // Release has to end two separate subscriptions, the reward callback and the relay's, so one
    // of each kind is sent.
    sdkManager.AdsEvent(R"({"eventName":"after_release"})");
    EXPECT_EQ(1, rewards);
    EXPECT_TRUE(relayed.empty());
}

// A new start (the consent routine run again) replaces the wrapper: the old one is heard no more.
TEST_F(AdsSdkStartTest, ANewStartReplacesTheWrapper) {
    sdk.Start(false, false);
    sdkManager.AdsEvent(R"({"eventName":"first"})");
    sdk.Start(false, true);
    // A start makes three bridge calls, with InitializeSdk first, so the third call from the end
    // belongs to the second start.
    EXPECT_EQ("InitializeSdk(true, false)", bridge.calls.at(bridge.calls.size() - 3)) << "the new answers";
    EXPECT_EQ(2, starts);
    sdkManager.AdsEvent(R"({"eventName":"second"})");
    // Both wrappers were fed by the same SDK manager; had the relay kept the first, "second" would
    // appear twice.
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), relayed) << "each event once";
    sdk.Release();
}

}  // namespace
}  // namespace Korvel::Ads
