/*
 * Checks which ad events pass through the relay to its listeners. Events start either as JSON text
 * given to the SDK manager or inside the wrapper itself, and are passed on between Listen and
 * Forget for that wrapper.
 */
#include "ads/manager/AdsEventRelay.h"

#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "ads/support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

// One SDK side and its wrapper, started so that the SDK's own events reach the wrapper.
struct Sdk {
    // Runs after the three members below are constructed, in their declared order: the bridge
    // needs the manager, and the wrapper needs both.
    Sdk() { ads.InitForConsent(false, false); }

    void SendEvent(const std::string& name) {
        // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
        manager.AdsEvent(R"({"eventName":")" + name + R"(","eventKeys":["a"],"eventVals":["1"]})");
    }

    VexaSdk::VexaManager manager;
    Testing::RecordingBridge bridge{manager};
    VexaSdk::VexaNetwork ads{bridge, manager};
};

class AdsEventRelayTest : public ::testing::Test {
protected:
    AdsEventRelayTest() {
        _relayed =
            relay.VexaEvent().AddListener([this](const VexaSdk::VexaEvent& e) { names.push_back(e.name); });
    }

    AdsEventRelay relay;
    std::vector<std::string> names;

private:
    // Declared after the names its listener writes to, so it is destroyed before them.
    Engine::Connection _relayed;
};

TEST_F(AdsEventRelayTest, TheSdksEventsAndTheWrappersReadinessEventsAreRaised) {
    Sdk sdk;
    std::vector<VexaSdk::VexaEvent> events;
    Engine::Connection connection =
        relay.VexaEvent().AddListener([&events](const VexaSdk::VexaEvent& e) { events.push_back(e); });
    relay.Listen(sdk.ads);
    sdk.manager.AdsEvent(
        R"({"eventName":"ad_shown","service":"adjust","eventKeys":["a"],"eventVals":["1"]})");
    sdk.bridge.interstitialState = static_cast<std::int32_t>(VexaSdk::AdInterstitialReadyState::NotCached);
    // Asking for an interstitial that is not cached makes the wrapper raise the second event; the
    // SDK manager sends nothing here.
    EXPECT_FALSE(sdk.ads.HasInterstitial(true));

    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("ad_shown", events[0].name);
    EXPECT_EQ((VexaSdk::VexaParameters{{"a", "1"}}), events[0].parameters);
    EXPECT_EQ(VexaSdk::EventAnalyticDestination::Adjust, events[0].destination);
    EXPECT_EQ("ad_interstitial_needed", events[1].name);
    // The relay belongs to the fixture and outlives this local wrapper, so it lets go of it first.
    relay.Forget(sdk.ads);
}

TEST_F(AdsEventRelayTest, OnlyTheWrapperInUseIsHeard) {
    Sdk first;
    Sdk second;
    first.SendEvent("before_listening");
    relay.Listen(first.ads);
    first.SendEvent("first_heard");
    relay.Forget(first.ads);
    first.SendEvent("first_forgotten");
    relay.Listen(second.ads);
    // The first wrapper is still alive and still gets the event, so its absence from the names is
    // the relay's doing.
    first.SendEvent("first_replaced");
    second.SendEvent("second_heard");
    relay.Forget(second.ads);
    EXPECT_EQ((std::vector<std::string>{"first_heard", "second_heard"}), names);
}

}  // namespace
}  // namespace Korvel::Ads
