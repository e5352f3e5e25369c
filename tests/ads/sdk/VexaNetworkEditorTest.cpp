/*
 * Runs VexaNetwork over the desktop bridge VexaEditor and checks what a game sees through it.
 * Calls go down from the wrapper to the bridge, while results come up through VexaManager, either
 * raised during the call or delivered as queue messages. The wrapper turns the manager's data into
 * game events with parameters and a destination, and keeps the policy and vendor addresses.
 * InitForConsent has to run before IsTablet is asked for.
 */
#include "ads/sdk/VexaEditor.h"
#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/signals/Connection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace VexaSdk {
namespace {

using Korvel::Engine::Connection;
using Korvel::Engine::MainThreadQueue;

// The desktop build: the wrapper over the editor bridge, with the manager fed through the queue.
class VexaNetworkEditorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(_manager.Awake(_queue)); }

    void Deliver(const std::string& method, const std::string& argument) {
        _queue.Post("VexaManager", method, argument);
        _queue.Drain();
    }

    MainThreadQueue _queue;
    VexaManager _manager;
    // Built from the manager, so it has to be declared after it.
    VexaEditor _editor{_manager};
};

TEST_F(VexaNetworkEditorTest, ConsentStartReportsAnInitialisedSdkAtOnce) {
    VexaNetwork ads(_editor, _manager);
    int initialised = 0;
    // Attached before InitForConsent because the event is raised inside that call, with no Drain
    // between; a later listener would miss it.
    const Connection onConsentInitialized = ads.ConsentInitialized().AddListener([&] { ++initialised; });
    ads.InitForConsent(false, false);
    EXPECT_EQ(1, initialised);
    EXPECT_EQ("", ads.PolicyURL());
    EXPECT_TRUE(ads.Inited());
    EXPECT_FALSE(ads.ShouldShowConsentDialog());
    // An optional holding false is a definite answer, distinct from an empty one.
    EXPECT_EQ(std::optional<bool>(false), ads.IsGDPRApplicable());
    EXPECT_TRUE(ads.HasInterstitial(true));
    EXPECT_TRUE(ads.HasRewardedVideo(true));
    EXPECT_EQ("Editor", ads.ConnectionType());
    EXPECT_EQ(std::nullopt, ads.GetStateLog());
    EXPECT_FALSE(ads.IsTablet());
}

TEST_F(VexaNetworkEditorTest, IsTabletBeforeInitialisationIsAnError) {
    VexaNetwork ads(_editor, _manager);
    try {
        ads.IsTablet();
        // Reached when IsTablet returns instead of throwing.
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ("Vexa not inited", error.what());
    }
}

TEST_F(VexaNetworkEditorTest, SdkMessagesBecomeGameEvents) {
    VexaNetwork ads(_editor, _manager);
    ads.InitForConsent(false, false);
    std::vector<VexaEvent> events;
    std::vector<std::string> revenues;
    int rewards = 0;
    const Connection onAdsEvent =
        ads.AdsEvent().AddListener([&](const VexaEvent& event) { events.push_back(event); });
    const Connection onAdjustRevenueImpression =
        ads.AdjustRevenueImpression().AddListener([&](const std::string& json) { revenues.push_back(json); });
    const Connection onRewardedComplete = ads.RewardedComplete().AddListener([&] { ++rewards; });

    // Three keys against two values cannot be paired, so the event arrives without parameters;
    // with no service its destination is Everywhere.
    Deliver("AdsEvent", R"({"eventName":"ad_loaded","eventKeys":["a","b","c"],"eventVals":["1","2"]})");
    Deliver("AdsEvent",
            R"({"eventName":"ad_shown","service":"adjust_token","eventKeys":["a"],"eventVals":["1"]})");
    // The manager raises this nameless event as an empty optional and the wrapper drops it, which
    // is why three messages give two events.
    Deliver("AdsEvent", R"({"service":"adjust"})");
    Deliver("AdsRevenueImpression", R"({"value":1})");
    Deliver("ShouldReward", "");
    Deliver("SdkInitialized", R"({"privacyPolicyUrl":"https://policy","vendorListUrl":"https://vendors"})");

    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("ad_loaded", events[0].name);
    EXPECT_EQ(std::nullopt, events[0].parameters);
    EXPECT_EQ(EventAnalyticDestination::Everywhere, events[0].destination);
    // The inner parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((VexaParameters{{"a", "1"}}), events[1].parameters);
    EXPECT_EQ(EventAnalyticDestination::AdjustByToken, events[1].destination);
    EXPECT_EQ((std::vector<std::string>{R"({"value":1})"}), revenues);
    EXPECT_EQ(1, rewards);
    EXPECT_EQ("https://policy", ads.PolicyURL());
    EXPECT_EQ("https://vendors", ads.VendorsURL());
}

TEST_F(VexaNetworkEditorTest, DestroyedWrapperNoLongerListens) {
    {
        VexaNetwork ads(_editor, _manager);
        ads.InitForConsent(false, false);
    }
    // Would reach a destroyed wrapper if its subscriptions stayed.
    Deliver("ShouldReward", "");
    Deliver("SdkInitialized", "{}");
    // The wrapper was the one listener in this test, so none left means it has disconnected
    // itself.
    EXPECT_FALSE(_manager.RewardedCompleted().HasListeners());
    EXPECT_FALSE(_manager.Initialized().HasListeners());
}

}  // namespace
}  // namespace VexaSdk
