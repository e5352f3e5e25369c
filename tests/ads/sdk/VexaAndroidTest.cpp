#include "ads/sdk/VexaAndroid.h"

#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "engine/jni/StandIns.h"
#include "engine/messaging/JavaMessageBridge.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/signals/Connection.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <thread>

namespace VexaSdk {
namespace {

using Calls = std::vector<std::string>;
using Korvel::Engine::Connection;
using Korvel::Engine::JavaMessageBridge;
using Korvel::Engine::LogCapture;
using Korvel::Engine::LogLevel;
using Korvel::Engine::MainThreadQueue;
using Korvel::Engine::Testing::StandIns;

// The Android bridge against the scripted Java stand-ins, with the SDK's messages coming back from Java
// threads through the native sendMessage and the main-thread queue, as on a device.
class VexaAndroidTest : public ::testing::Test {
protected:
    void SetUp() override {
        StandIns::Reset();
        ASSERT_TRUE(_bridge.IsBound());
        ASSERT_TRUE(_manager.Awake(_queue));
    }

    // Starts the SDK for consent and forgets the calls that took.
    void StartSdk() {
        _ads.InitForConsent(false, false);
        // A failed ASSERT here leaves just this helper. The failure is recorded, but the calling
        // test goes on with its next line.
        ASSERT_TRUE(_android.Inited());
        StandIns::ClearCalls();
    }

    // The queue comes first because the bridge is built on it, and _ads comes last because it is
    // built from the bridge object and the manager.
    MainThreadQueue _queue;
    JavaMessageBridge _bridge{_queue};
    VexaManager _manager;
    VexaAndroid _android;
    VexaNetwork _ads{_android, _manager};
};

// The order is part of the check: privacy flags follow the engine start, all three kinds are
// switched off, and the configuration comes last, with nulls because consent is still open.
TEST_F(VexaAndroidTest, ConsentStartInitialisesOnceWithEveryKindDisabled) {
    _ads.InitForConsent(true, false);
    EXPECT_EQ((Calls{"getInstance()", "VexaEngineInitialize(activity)", "setCCPARestricted(true)",
                     "setCCPAOptOut(false)", "EnableBanner(false)", "EnableInterstitial(false)",
                     "EnableRewarded(false)", "VexaInitializeConfig(null, null)"}),
              StandIns::Calls());

    StandIns::ClearCalls();
    // The second start sends the configuration alone. The instance is not fetched again, and the
    // changed privacy flags are not sent.
    _ads.Initialize(R"({"ads":{}})", true, true);
    EXPECT_EQ((Calls{R"(VexaInitializeConfig({"ads":{}}, ads))"}), StandIns::Calls());
}

// One row of the table: a label, the operation on the facade and the complete list of Java calls
// it must cause.
struct KindsCase {
    const char* what;
    std::function<void(VexaNetwork&)> action;
    Calls expected;
};

// The test framework prints parameters through this operator, found by lookup in the type's own
// namespace. Without it, failures would show raw bytes.
std::ostream& operator<<(std::ostream& out, const KindsCase& c) {
    return out << c.what;
}

class VexaAndroidPluginCalls : public VexaAndroidTest, public ::testing::WithParamInterface<KindsCase> {};

TEST_P(VexaAndroidPluginCalls, MakeExactlyTheirJavaCalls) {
    // Clears the calls of the start, so the list compared below holds those of the action alone.
    StartSdk();
    GetParam().action(_ads);
    EXPECT_EQ(GetParam().expected, StandIns::Calls());
}

// The value 5 is 4 + 1, two flags in one, and reaches banner and rewarded but not interstitial.
// Top is sent as 1 and Bottom as 0, while None sends nothing. An empty expected list is a real
// check: the operation must not touch Java.
INSTANTIATE_TEST_SUITE_P(
    Operations, VexaAndroidPluginCalls,
    ::testing::Values(
        KindsCase{"EnableAds(Everything)",
                  [](VexaNetwork& ads) { ads.EnableAds(AdShowType::Everything); },
                  {"EnableBanner(true)", "EnableInterstitial(true)", "EnableRewarded(true)"}},
        KindsCase{"DisableAds(Interstitial)",
                  [](VexaNetwork& ads) { ads.DisableAds(AdShowType::Interstitial); },
                  {"EnableInterstitial(false)"}},
        KindsCase{"EnableAds(Banner|Rewarded)",
                  [](VexaNetwork& ads) { ads.EnableAds(static_cast<AdShowType>(5)); },
                  {"EnableBanner(true)", "EnableRewarded(true)"}},
        KindsCase{"EnableAds(None)", [](VexaNetwork& ads) { ads.EnableAds(AdShowType::None); }, {}},
        KindsCase{"RequestRewardedVideo",
                  [](VexaNetwork& ads) { ads.RequestRewardedVideo(); },
                  {"EnableRewarded(true)"}},
        KindsCase{"SetBannerPosition(Top)",
                  [](VexaNetwork& ads) { ads.SetBannerPosition(BannerPosition::Top, 0); },
                  {"setBannerPosition(1, 0.0)"}},
        KindsCase{"SetBannerPosition(Bottom)",
                  [](VexaNetwork& ads) { ads.SetBannerPosition(BannerPosition::Bottom, 12.5f); },
                  {"setBannerPosition(0, 12.5)"}},
        KindsCase{"SetBannerPosition(None)",
                  [](VexaNetwork& ads) { ads.SetBannerPosition(BannerPosition::None, 3); },
                  {}},
        KindsCase{"ShowBanner", [](VexaNetwork& ads) { ads.ShowBanner("bottom"); }, {"BannerShow(bottom, )"}},
        KindsCase{"HideBanner and UtilizeBanner",
                  [](VexaNetwork& ads) {
                      ads.HideBanner();
                      // Utilizing a banner amounts to hiding it, hence two equal calls in the
                      // expected list.
                      ads.UtilizeBanner();
                  },
                  {"BannerHide()", "BannerHide()"}},
        KindsCase{"ShowInterstitial",
                  [](VexaNetwork& ads) { ads.ShowInterstitial("main"); },
                  {"ShowInterstitial(main, )"}},
        KindsCase{"ShowRewardedVideo",
                  [](VexaNetwork& ads) { ads.ShowRewardedVideo("hint"); },
                  {"ShowRewarded(hint, )"}},
        KindsCase{"PreInitializationNetworks",
                  [](VexaNetwork& ads) { ads.PreInitializationNetworks(true); },
                  {"PreInitializationNetworks(true)"}},
        KindsCase{"GrantConsent", [](VexaNetwork& ads) { ads.GrantConsent(); }, {"GrantConsent()"}}));

// StartSdk is left out on purpose. Commands are dropped without a Java call, and queries give
// fixed answers: 2 reads as not ready, the consent dialog is wanted, and 1 reads as GDPR applying.
TEST_F(VexaAndroidTest, UninitialisedBridgeCallsNothingAndAnswersNotEnabled) {
    _android.SetBannerPosition(BannerPosition::Top, 0);
    _android.ShowBanner("bottom", "");
    _android.EnableAds(AdShowType::Everything);
    _android.LoadRewarded();
    _android.SetTestMode();
    _android.GrantConsent();
    EXPECT_NO_THROW(_android.InitializeConfig(std::string("{}"), std::string("ads")));
    EXPECT_EQ(2, _android.InterstitialReadyState());
    EXPECT_EQ(2, _android.RewardedReadyState());
    EXPECT_TRUE(_android.ShouldShowConsentDialog());
    EXPECT_EQ(1, _android.IsGDPRApplicable());
    EXPECT_EQ(std::nullopt, _android.GetStateLog());
    EXPECT_EQ((Calls{}), StandIns::Calls());

    EXPECT_FALSE(_ads.HasInterstitial(true));
    EXPECT_FALSE(_ads.HasRewardedVideo(true));
    EXPECT_EQ(std::optional<bool>(true), _ads.IsGDPRApplicable());
}

// Pairs a raw status from Java with what the facade makes of it: the yes or no for the caller and
// the event that explains a no.
struct Readiness {
    std::int32_t state;
    bool ready;
    const char* event;  // "" for none
};

std::ostream& operator<<(std::ostream& out, const Readiness& c) {
    return out << "state " << c.state;
}

class VexaAndroidInterstitialReadiness : public VexaAndroidTest,
                                         public ::testing::WithParamInterface<Readiness> {};

TEST_P(VexaAndroidInterstitialReadiness, IsReadOnlyAsReadyAndReportsWhyNot) {
    StartSdk();
    StandIns::SetResult("interstitialReadyStatus", std::to_string(GetParam().state));
    StandIns::SetResult("GetConnectionType", "4g");
    std::vector<VexaEvent> events;
    const Connection onAdsEvent =
        _ads.AdsEvent().AddListener([&](const VexaEvent& event) { events.push_back(event); });

    EXPECT_EQ(GetParam().ready, _ads.HasInterstitial(true));
    if (*GetParam().event == '\0') {
        EXPECT_TRUE(events.empty());
        return;
    }
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(GetParam().event, events[0].name);
    EXPECT_EQ((VexaParameters{{"connection", "4g"}}), events[0].parameters);
    EXPECT_EQ(EventAnalyticDestination::Everywhere, events[0].destination);

    events.clear();
    EXPECT_FALSE(_ads.HasInterstitial(false));
    EXPECT_TRUE(events.empty()) << "no state events when not asked for";
}

// Zero alone means ready. 3, 4 and 5 each have their own event, while 1, 2 and the unknown 9 are
// refused silently.
INSTANTIATE_TEST_SUITE_P(States, VexaAndroidInterstitialReadiness,
                         ::testing::Values(Readiness{0, true, ""}, Readiness{1, false, ""},
                                           Readiness{2, false, ""},
                                           Readiness{3, false, "ad_interstitial_needed"},
                                           Readiness{4, false, "ad_interstitial_skipByInterDelay"},
                                           Readiness{5, false, "ad_interstitial_skipByRewardedDelay"},
                                           Readiness{9, false, ""}));

TEST_F(VexaAndroidTest, RewardedReadinessReportsOnlyAMissingVideo) {
    StartSdk();
    std::vector<std::string> names;
    const Connection onAdsEvent =
        _ads.AdsEvent().AddListener([&](const VexaEvent& event) { names.push_back(event.name); });
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"2", false}, {"3", false}};
    for (const auto& [state, ready] : cases) {
        StandIns::SetResult("rewardedReadyStatus", state);
        EXPECT_EQ(ready, _ads.HasRewardedVideo(true)) << state;
    }
    EXPECT_EQ((std::vector<std::string>{"ad_rewarded_needed"}), names);
}

TEST_F(VexaAndroidTest, ReadinessEventsAskForTheConnectionOnlyWhenSomeoneListens) {
    StartSdk();
    // State 3 would raise an event, but nobody has subscribed. The call list must then hold the
    // status query alone, without GetConnectionType.
    StandIns::SetResult("interstitialReadyStatus", "3");
    EXPECT_FALSE(_ads.HasInterstitial(true));
    EXPECT_EQ((Calls{"interstitialReadyStatus()"}), StandIns::Calls());
}

TEST_F(VexaAndroidTest, QueriesReadTheSdksAnswers) {
    StartSdk();
    StandIns::SetResult("isNeedShowConsent", "true");
    StandIns::SetResult("isTabletScreen", "true");
    // An empty result stands for a Java null, which has to arrive as no value and not as an empty
    // text.
    StandIns::SetResult("getLogStackTrace", std::nullopt);
    EXPECT_TRUE(_ads.ShouldShowConsentDialog());
    EXPECT_TRUE(_ads.IsTablet());
    EXPECT_EQ(std::nullopt, _ads.GetStateLog());
    StandIns::SetResult("getLogStackTrace", "banner: loaded");
    EXPECT_EQ("banner: loaded", _ads.GetStateLog());

    // The sign decides: zero means not known yet, a negative number no and a positive one yes.
    const std::pair<const char*, std::optional<bool>> gdpr[] = {
        {"0", std::nullopt}, {"-1", false}, {"3", true}};
    for (const auto& [value, expected] : gdpr) {
        StandIns::SetResult("isGDPRApplicable", value);
        EXPECT_EQ(expected, _ads.IsGDPRApplicable()) << value;
    }
    // Each question goes to Java again, so repeated queries appear as repeated calls and no answer
    // is cached.
    EXPECT_EQ((Calls{"isNeedShowConsent()", "isTabletScreen(activity)", "getLogStackTrace()",
                     "getLogStackTrace()", "isGDPRApplicable()", "isGDPRApplicable()", "isGDPRApplicable()"}),
              StandIns::Calls());
}

// With getInstance returning null, the engine start, the Enable calls and the configuration drop
// out of the list. The privacy flags and the status query still get through, and the bridge counts
// as initialised in spite of the logged error.
TEST_F(VexaAndroidTest, WithoutPluginObjectTheSdkClassStillAnswers) {
    LogCapture capture;
    StandIns::SetResult("getInstance", std::nullopt);
    _ads.InitForConsent(false, true);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "plug is null"));
    EXPECT_TRUE(_android.Inited());
    EXPECT_TRUE(_ads.HasInterstitial(false));
    _ads.EnableAds(AdShowType::Everything);
    EXPECT_EQ((Calls{"getInstance()", "setCCPARestricted(false)", "setCCPAOptOut(true)",
                     "interstitialReadyStatus()"}),
              StandIns::Calls());
}

// The parameter is the name of the Java method that throws during the start.
class VexaAndroidFailingStart : public VexaAndroidTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VexaAndroidFailingStart, IsLoggedAndLeavesTheBridgeUninitialised) {
    LogCapture capture;
    // Has to be set before InitForConsent, as the named methods are called from there.
    StandIns::ThrowOn(GetParam(), "sdk refused");
    _ads.InitForConsent(false, false);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "VexaAndroid InitializeSdk ex. "));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "java.lang.IllegalStateException: sdk refused"));
    EXPECT_FALSE(_android.Inited());
    EXPECT_FALSE(_ads.HasInterstitial(true));
    // Drops the calls made up to the exception, so the empty list below speaks for EnableAds
    // alone.
    StandIns::ClearCalls();
    _ads.EnableAds(AdShowType::Everything);
    EXPECT_EQ((Calls{}), StandIns::Calls());
}

INSTANTIATE_TEST_SUITE_P(Steps, VexaAndroidFailingStart,
                         ::testing::Values("getInstance", "VexaEngineInitialize", "setCCPARestricted",
                                           "setCCPAOptOut"));

TEST_F(VexaAndroidTest, JavaExceptionInACallIsLoggedAndGivesTheSafeAnswer) {
    // The start itself calls EnableBanner, so the exceptions are scripted after it.
    StartSdk();
    LogCapture capture;
    StandIns::ThrowOn("interstitialReadyStatus", "sdk crashed");
    StandIns::ThrowOn("EnableBanner", "banner broken");
    EXPECT_FALSE(_ads.HasInterstitial(true));
    // The exception from EnableBanner is caught per call: interstitial and rewarded are still
    // enabled, as the list below shows.
    _ads.EnableAds(AdShowType::Everything);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "sdk crashed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "banner broken"));
    EXPECT_EQ((Calls{"interstitialReadyStatus()", "EnableBanner(true)", "EnableInterstitial(true)",
                     "EnableRewarded(true)"}),
              StandIns::Calls());
}

TEST_F(VexaAndroidTest, RejectedConfigurationIsLogged) {
    StartSdk();
    LogCapture capture;
    // The start sends a configuration too, so the script waits until StartSdk is done and hits the
    // call from Initialize.
    StandIns::ThrowOn("VexaInitializeConfig", "bad config");
    _ads.Initialize(std::string("{}"), false, false);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Vexa fail to set config. "));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad config"));
}

TEST_F(VexaAndroidTest, SdkInitialisedMessageArrivesOnTheMainThreadAtTheNextDrain) {
    StandIns::ReplyOn(
        "VexaInitializeConfig", "VexaManager", "SdkInitialized",
        R"({"privacyPolicyUrl":"https://policy.example","vendorListUrl":"https://vendors.example"})");
    int initialised = 0;
    std::thread::id thread;
    const Connection onConsentInitialized = _ads.ConsentInitialized().AddListener([&] {
        ++initialised;
        thread = std::this_thread::get_id();
    });
    _ads.InitForConsent(false, false);
    EXPECT_EQ(0, initialised);

    _queue.Drain();
    EXPECT_EQ(1, initialised);
    EXPECT_EQ(std::this_thread::get_id(), thread);
    EXPECT_EQ("https://policy.example", _ads.PolicyURL());
    EXPECT_EQ("https://vendors.example", _ads.VendorsURL());
}

TEST_F(VexaAndroidTest, RewardAndAdsEventsComeBackFromJavaThreads) {
    StandIns::ReplyOn("ShowRewarded", "VexaManager", "ShouldReward", "");
    StartSdk();
    int rewards = 0;
    std::vector<VexaEvent> events;
    const Connection onRewardedComplete = _ads.RewardedComplete().AddListener([&] { ++rewards; });
    const Connection onAdsEvent =
        _ads.AdsEvent().AddListener([&](const VexaEvent& event) { events.push_back(event); });

    _ads.ShowRewardedVideo("hint");
    StandIns::Post(
        "VexaManager", "AdsEvent",
        R"({"eventName":"ad_rewarded_shown","service":"adjust","eventKeys":["placement"],"eventVals":["hint"]})");
    StandIns::Post("VexaManager", "AdsEvent", R"({"eventName":"ad_click","service":"unknown"})");
    EXPECT_EQ(0, rewards);
    _queue.Drain();

    EXPECT_EQ(1, rewards);
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("ad_rewarded_shown", events[0].name);
    EXPECT_EQ(EventAnalyticDestination::Adjust, events[0].destination);
    EXPECT_EQ((VexaParameters{{"placement", "hint"}}), events[0].parameters);
    EXPECT_EQ(EventAnalyticDestination::Firebase, events[1].destination);
}

TEST_F(VexaAndroidTest, MalformedMessagesFromJavaAreLoggedAndCarryNoRecord) {
    StartSdk();
    LogCapture capture;
    int events = 0, initialised = 0;
    const Connection onAdsEvent = _ads.AdsEvent().AddListener([&](const VexaEvent&) { ++events; });
    const Connection onConsentInitialized = _ads.ConsentInitialized().AddListener([&] { ++initialised; });

    StandIns::Post("VexaManager", "AdsEvent", "{\"eventName\":\"ad_shown\"");
    StandIns::Post("VexaManager", "AdsEvent", R"({"eventName":"ad_shown","eventKeys":[1]})");
    StandIns::Post("VexaManager", "SdkInitialized", "nope");
    _queue.Drain();

    EXPECT_EQ(0, events);
    EXPECT_EQ(2u, capture.Count("Malformed event message"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Malformed initialisation message"));
    // The SDK did start; the consent flow must not wait for ever because its record was unreadable.
    EXPECT_EQ(1, initialised);
    EXPECT_EQ("", _ads.PolicyURL());
}

}  // namespace
}  // namespace VexaSdk
