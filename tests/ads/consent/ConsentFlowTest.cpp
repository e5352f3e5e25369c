#include "ads/config/ConfigManager.h"
#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsSdk.h"
#include "ads/manager/AdsTimer.h"
#include "ads/network/ServiceAddresses.h"
#include "ads/network/UserIpLookup.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"
#include "analytics/parameters/UserIpParameter.h"
#include "analytics/services/FirebaseServices.h"
#include "engine/device/DeviceFacts.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;
using Tools::Standin::StandinConfig;
using Tools::Standin::StandinRoute;

// One start of the game: its frame loop and stand-in server, the SDK bridge, and the start scene's
// AdsManager, stepped until ads are initialised or the consent popup is open.
class GameRun {
public:
    // Reachability, addresses and bridge are all in place before Start adds the AdsManager, whose
    // start-up uses them. The popup listeners are attached here too, so a popup opened during
    // start-up is not missed.
    explicit GameRun(bool online) {
        loop.reachability.reachable = online;
        ServiceAddresses addresses;
        addresses.config = loop.server.Url(StandinConfig::CONFIG_PATH);
        addresses.install = loop.server.Url(StandinConfig::INSTALL_PATH);
        addresses.confirm = loop.server.Url(StandinConfig::CONFIRM_PATH);
        addresses.ipEcho = loop.server.Url(StandinConfig::IP_ECHO_PATH);
        addresses.probe = loop.server.Url(StandinConfig::PROBE_PATH);
        ServiceAddresses::Set(addresses);
        AdsSdk::Install(bridge, sdkManager);
        ConsentManager& consent = *ConsentManager::Instance();
        _shown = consent.ShowConsent().AddListener([this] { popupOpen = true; });
        _hidden = consent.HideConsent().AddListener([this] { popupOpen = false; });
    }
    // The bridge is this run's: a later run installs its own.
    ~GameRun() { AdsSdk::Uninstall(); }

    // Call this before Start, since the install report is posted during start-up. The delay holds
    // the answer back, which lets a test choose whether it arrives within the wait for consent.
    void InstallAnswer(int status, std::string body, std::chrono::milliseconds delay = {}) {
        StandinRoute route;
        route.method = "POST";
        route.path = StandinConfig::INSTALL_PATH;
        route.status = status;
        route.body = std::move(body);
        route.delay = delay;
        loop.server.SetRoute(route);
    }

    // Places the AdsManager and steps until its start-up has settled.
    void Start(double maxSeconds = 10) {
        manager = &Engine::GameObject::Create("Ads").AddComponent<AdsManager>();
        // Completions are counted rather than flagged, so a test can also tell that initialisation
        // completed once and not twice.
        _complete = manager->InitializationComplete().AddListener([this] { ++initializationCompletes; });
        // Start-up can settle in two ways: ads are initialised, or the popup waits for the user.
        // Waiting for completion alone would run into the time limit whenever the popup opens.
        EXPECT_TRUE(loop.RunUntil([this] { return initializationCompletes > 0 || popupOpen; }, maxSeconds));
        // With the popup open, ads are not yet enabled, so the configuration is awaited in Accept
        // instead.
        if (initializationCompletes > 0) {
            AwaitConfiguration();
        }
    }

    // The popup's accept, as the scene wires it.
    void Accept() {
        // Works online and offline. The wait is on the completion of initialisation and not on the
        // popup closing, because an offline acceptance leaves popupOpen true.
        ConsentManager::Instance()->GrantConsent();
        EXPECT_TRUE(loop.RunUntil([this] { return initializationCompletes > 0; }, 5));
        AwaitConfiguration();
    }

    // The configuration is handed to the SDK after ads are enabled (the first hand-over is the empty one
    // of the SDK's start).
    void AwaitConfiguration() {
        // The limit is two because the first call carries the empty configuration. Waiting for one
        // would return before the fetched document had arrived.
        EXPECT_TRUE(loop.RunUntil([this] { return bridge.Count("InitializeConfig(") >= 2; }, 5));
    }

    std::size_t Posts(const char* path) const { return loop.server.RequestsTo(path).size(); }

    // The SDK side outlives the frame loop, whose objects hold the wrapper over it.
    VexaSdk::VexaManager sdkManager;
    // Built over sdkManager, so it has to be declared after it. The loop follows both and is
    // therefore destroyed before them.
    Testing::RecordingBridge bridge{sdkManager};
    Testing::RealtimeLoop loop;
    AdsManager* manager = nullptr;
    bool popupOpen = false;
    int initializationCompletes = 0;

private:
    // Declared last and so destroyed first, while the loop and the flags their listeners write to
    // still exist.
    Engine::Connection _shown;
    Engine::Connection _hidden;
    Engine::Connection _complete;
};

class ConsentFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source reads the fixture's facts by reference, so the factory is usable only while
        // this fixture lives. A test that wants no device record replaces the factory with null.
        DeviceDataManager::SetSourceFactory([this] { return std::make_unique<DeviceDataEditor>(facts); });
        Testing::MakeAnalyticsReady();
    }
    // The lookup set by a test is a local of its body and is already gone here, so the pointer
    // must be cleared before another test can use it.
    void TearDown() override { Analytics::UserIpParameter::SetLookup(nullptr); }

    // The default of -1 makes a key that was not written read as false, the same as a stored 0.
    static bool Stored(const char* key) { return StoredSettings::GetInt(key, -1) == 1; }

    Engine::TemporaryFolder folder{"korvel-consent"};
    // Takes its path from folder, so the order of these two members matters.
    Engine::DeviceFacts facts{folder.Path()};
    // Values written in one run are still there after Restart, which is how the tests below carry
    // consent from one start to the next.
    Testing::StoredSettingsFolder settings;
    Engine::LogCapture log;
};

TEST_F(ConsentFlowTest, FreshInstallWhereNoRulesApplyEnablesAdsAtOnce) {
    GameRun run(true);
    run.InstallAnswer(200, R"({"ccpa_applies": false, "gdpr_applies": false})");
    run.Start();
    EXPECT_FALSE(run.popupOpen);
    EXPECT_EQ(1, run.initializationCompletes);
    EXPECT_TRUE(log.Contains("consent not applied"));
    EXPECT_TRUE(Stored(ConsentManager::CONSENT_CONFIRMED_KEY));
    // The default of -1 proves that 0 was really written: the first launch has been reported.
    EXPECT_EQ(0, StoredSettings::GetInt(AdsManager::FIRST_LAUCH_KEY, -1));
    // The answer to the first-launch report also settles the consent question, so no second post
    // follows. After a failed report there are two posts, as the first row of
    // InstallReportIsRetriedUntilTheServerAnswers shows.
    EXPECT_EQ(1u, run.Posts(StandinConfig::INSTALL_PATH));
    EXPECT_EQ(1, run.bridge.Count("EnableAds(-1)"));
    EXPECT_EQ(1, run.bridge.Count("InitializeSdk(false, false)"));
    EXPECT_EQ(1u, run.Posts(StandinConfig::CONFIG_PATH));
    // The prefix singles out the fetched document. The empty configuration handed over at the
    // SDK's start does not match it.
    EXPECT_EQ(1, run.bridge.Count("InitializeConfig({\"ads\":"))
        << "the fetched configuration reaches the SDK";

    const auto install = run.loop.server.RequestsTo(StandinConfig::INSTALL_PATH);
    EXPECT_EQ("application/json", install[0].Header("Content-Type"));
    EXPECT_EQ(DeviceDataEditor(facts).ADVERTISING_ID,
              nlohmann::json::parse(install[0].body)["advertising_id"]);
}

// A headless run steps its frames without sleeping: a server that answers in 100 ms still decides, and
// the install report is posted once.
TEST_F(ConsentFlowTest, ASleeplessLoopWaitsForAnAnswerThatTakesATenthOfASecond) {
    GameRun run(true);
    run.loop.sleepless = true;
    // 100 ms falls within the wait for consent, while the 2500 ms used in
    // InstallReportIsRetriedUntilTheServerAnswers falls outside it. If the wait were counted in
    // frames, a loop without sleep could use it up before the answer came.
    run.InstallAnswer(200, R"({"ccpa_applies": false, "gdpr_applies": false})",
                      std::chrono::milliseconds(100));
    run.Start();
    EXPECT_FALSE(run.popupOpen);
    EXPECT_TRUE(log.Contains("consent not applied"));
    EXPECT_FALSE(log.Contains("Consent not loaded."));
    EXPECT_EQ(1u, run.Posts(StandinConfig::INSTALL_PATH));
}

TEST_F(ConsentFlowTest, GdprOpensThePopupAndAcceptanceIsConfirmed) {
    GameRun run(true);
    run.InstallAnswer(200, R"({"ccpa_applies": false, "gdpr_applies": true})");
    run.bridge.shouldShowConsentDialog = true;
    run.Start();
    ASSERT_TRUE(run.popupOpen);
    // Storing the key on opening lets the next start know about a popup that the user left
    // unanswered.
    EXPECT_TRUE(Stored(ConsentManager::CONSENT_WAS_SHOWED)) << "stored before the user acts";
    EXPECT_FALSE(Stored(ConsentManager::CONSENT_CONFIRMED_KEY));
    EXPECT_EQ(0, run.bridge.Count("EnableAds(-1)"));
    EXPECT_TRUE(log.Contains("should open consent dialog"));
    EXPECT_TRUE(log.Contains("<color=##FF7f00>Show consent dialog.</color>"));

    run.Accept();
    EXPECT_FALSE(run.popupOpen) << "HideConsent closed it";
    EXPECT_TRUE(Stored(ConsentManager::CONSENT_CONFIRMED_KEY));
    EXPECT_EQ(1, run.bridge.Count("GrantConsent()"));
    EXPECT_EQ(1, run.bridge.Count("EnableAds(-1)"));
    const auto confirmations = run.loop.server.RequestsTo(StandinConfig::CONFIRM_PATH);
    ASSERT_EQ(1u, confirmations.size());
    // The confirmation repeats the rules from the install answer, gdpr true and ccpa false, so the
    // server learns which rules the acceptance was given under.
    const nlohmann::json body = nlohmann::json::parse(confirmations[0].body);
    EXPECT_EQ(true, body["gdpr_applies"]);
    EXPECT_EQ(false, body["ccpa_applies"]);
    EXPECT_TRUE(log.Contains("Send PlayerConsentConfirmationRequest"));
}

// Accept pressed again while the server has not yet answered the confirmation: one post, one acceptance.
TEST_F(ConsentFlowTest, OneConfirmationIsInFlightAtATime) {
    GameRun run(true);
    run.InstallAnswer(200, R"({"ccpa_applies": false, "gdpr_applies": true})");
    StandinRoute confirm;
    confirm.method = "POST";
    confirm.path = StandinConfig::CONFIRM_PATH;
    confirm.body = "{}";
    // The presses below come about 0.1, 0.2 and 0.3 seconds after the first one, all before this
    // answer at 0.4 seconds. A shorter delay would let a press land after the confirmation had
    // ended.
    confirm.delay = std::chrono::milliseconds(400);
    run.loop.server.SetRoute(confirm);
    run.Start();
    ASSERT_TRUE(run.popupOpen);
    int accepted = 0;
    Engine::Connection counting =
        ConsentManager::Instance()->ConsentAccepted().AddListener([&] { ++accepted; });

    ConsentManager::Instance()->GrantConsent();
    for (int press = 0; press < 3; ++press) {
        run.loop.RunFor(0.1);
        EXPECT_TRUE(ConsentManager::Instance()->IsConfirming());
        // Ignored while the confirmation is under way: it neither posts again nor queues another
        // acceptance.
        ConsentManager::Instance()->GrantConsent();
    }
    EXPECT_TRUE(run.loop.RunUntil([&] { return accepted > 0; }, 5));
    EXPECT_FALSE(ConsentManager::Instance()->IsConfirming());
    // Gives a second post or a second acceptance time to show itself. Checking right after the
    // first acceptance could miss it.
    run.loop.RunFor(0.5);
    EXPECT_EQ(1u, run.Posts(StandinConfig::CONFIRM_PATH));
    EXPECT_EQ(1, accepted);
}

TEST_F(ConsentFlowTest, PopupLeftOpenOfflineOpensAgainOnTheNextRunOnline) {
    {
        // The braces end this run before the next one is built, so its bridge is uninstalled
        // before the second run installs its own.
        GameRun offline(false);
        offline.Start();
        EXPECT_TRUE(offline.popupOpen) << "without a server answer the rules are taken to apply";
        EXPECT_EQ(0u, offline.Posts(StandinConfig::INSTALL_PATH));
        // Read with a default of 1, so an unwritten key also counts as a first launch still to be
        // reported.
        EXPECT_EQ(1, StoredSettings::GetInt(AdsManager::FIRST_LAUCH_KEY, 1)) << "reported on a later start";
    }  // the user leaves without accepting
    settings.Restart();
    GameRun online(true);
    // The server says that no rules apply, so the popup can only come from the stored mark that it
    // was shown before. This is the case in the popup table with applies false, confirmed false,
    // shown true and offline false.
    online.InstallAnswer(200, R"({"ccpa_applies": false, "gdpr_applies": false})");
    online.Start();
    EXPECT_TRUE(online.popupOpen) << "opened before and never accepted";
    EXPECT_EQ(1u, online.Posts(StandinConfig::INSTALL_PATH));
    EXPECT_TRUE(Stored(ConsentManager::CONSENT_WAS_LOADED_KEY));
}

TEST_F(ConsentFlowTest, OfflineAcceptanceIsRecordedLocally) {
    GameRun run(false);
    run.Start();
    ASSERT_TRUE(run.popupOpen);
    run.Accept();
    EXPECT_TRUE(Stored(ConsentManager::CONSENT_CONFIRMED_KEY));
    EXPECT_EQ(1, run.bridge.Count("EnableAds(-1)"));
    // Without a connection nothing is posted, yet the acceptance is stored and ads are enabled, so
    // the user is not held up.
    EXPECT_EQ(0u, run.Posts(StandinConfig::CONFIRM_PATH));
    EXPECT_TRUE(run.popupOpen) << "only ConsentAccepted is raised on this path; the scene's wiring closes it";
}

TEST_F(ConsentFlowTest, ConfirmedConsentIsNeverAskedAgain) {
    // The first answer would open the popup for an unconfirmed user, and the second names no rules
    // at all. The stored confirmation outweighs both.
    for (const char* answer : {R"({"ccpa_applies": true, "gdpr_applies": true})", "{}"}) {
        SCOPED_TRACE(answer);
        StoredSettings::SetInt(ConsentManager::CONSENT_CONFIRMED_KEY, 1);
        StoredSettings::SetInt(ConsentManager::CONSENT_WAS_SHOWED, 1);
        GameRun run(true);
        run.InstallAnswer(200, answer);
        run.Start();
        EXPECT_FALSE(run.popupOpen);
        EXPECT_EQ(1, run.initializationCompletes);
        settings.Restart();
    }
}

TEST_F(ConsentFlowTest, InstallReportIsRetriedUntilTheServerAnswers) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        std::size_t posts;  // in this run
        bool loaded;
    };
    // The rows are successive starts and build on each other, so their order matters. The first
    // start posts twice because the failed report is followed by LoadConsent. Later starts post
    // once until an answer is loaded, and the fifth posts nothing because the fourth was answered.
    // The popup still opens in the fifth, since the stored ccpa_applies keeps the rules in force.
    const Case runs[] = {
        {"first start, server error", 500, "{}", 2, false},    // first-launch report and LoadConsent
        {"second start, malformed", 200, "<html>", 1, false},  // LoadConsent only
        {"third start, no answer in time", 200, "{}", 1, false},
        {"fourth start, answered", 200, R"({"ccpa_applies": true})", 1, true},
        {"fifth start", 200, "{}", 0, true},
    };
    for (const Case& c : runs) {
        SCOPED_TRACE(c.name);
        GameRun run(true);
        // The delay is chosen by the row's name: just the third contains "in time" and gets 2500
        // ms. Renaming that row would turn it into a prompt answer.
        const bool late = std::string(c.name).find("in time") != std::string::npos;
        run.InstallAnswer(c.status, c.body, std::chrono::milliseconds(late ? 2500 : 0));
        run.Start();
        EXPECT_EQ(c.posts, run.Posts(StandinConfig::INSTALL_PATH));
        EXPECT_EQ(c.loaded, Stored(ConsentManager::CONSENT_WAS_LOADED_KEY));
        EXPECT_EQ(!c.loaded, log.Contains("Consent not loaded."));
        EXPECT_TRUE(run.popupOpen) << "the rules apply (taken so, or answered so)";
        // The log spans all the passes, so without this the "Consent not loaded." line of an
        // earlier start would still be found in the fourth.
        log.Clear();
        settings.Restart();
    }
    EXPECT_TRUE(Stored(ConsentManager::CCPA_APPLIED_KEY));
}

TEST_F(ConsentFlowTest, RunWithoutADeviceRecordSkipsTheExchanges) {
    // Undoes the factory from SetUp. Both the install report and the confirmation need a device
    // record, so neither is posted although the server is reachable.
    DeviceDataManager::SetSourceFactory(nullptr);
    GameRun run(true);
    run.Start();
    EXPECT_EQ(0u, run.Posts(StandinConfig::INSTALL_PATH));
    EXPECT_TRUE(log.Contains("Consent not loaded."));
    EXPECT_TRUE(run.popupOpen);
    EXPECT_EQ(1, run.bridge.Count("InitializeSdk(true, true)")) << "tracking is taken as limited";
    run.Accept();
    EXPECT_EQ(0u, run.Posts(StandinConfig::CONFIRM_PATH));
    EXPECT_TRUE(Stored(ConsentManager::CONSENT_CONFIRMED_KEY));
}

TEST_F(ConsentFlowTest, StartUpWaitsForTheUserIpThenGoesOnWithoutAnAnalyticsSdk) {
    // SetUp has made analytics ready, so this must come after it and before the run starts.
    Analytics::FirebaseServices::Reset();  // its start-up failed
    // Declared before the run and therefore destroyed after it, since start-up uses the lookup
    // through a plain pointer.
    UserIpLookup lookup;
    Analytics::UserIpParameter::SetLookup(&lookup);
    GameRun run(true);
    run.InstallAnswer(200, R"({"ccpa_applies": false, "gdpr_applies": false})");
    StandinRoute echo;
    echo.method = "GET";
    echo.path = StandinConfig::IP_ECHO_PATH;
    echo.body = "Current IP Address: 10.0.0.7";
    echo.delay = std::chrono::milliseconds(500);
    run.loop.server.SetRoute(echo);
    const double start = run.loop.Realtime();
    // The default limit of Start might not cover the full analytics wait, so the limit is that
    // wait plus five seconds for the steps after it.
    run.Start(AdsManager::ANALYTICS_WAIT_LIMIT_SECONDS + 5);
    EXPECT_EQ(1, run.initializationCompletes);
    // Analytics does not become ready in this run, so start-up goes on after the whole wait and
    // not before.
    EXPECT_GE(run.loop.Realtime() - start, AdsManager::ANALYTICS_WAIT_LIMIT_SECONDS);
    EXPECT_EQ("10.0.0.7", Analytics::UserIpParameter::Ip());
    EXPECT_TRUE(log.Contains("User IP:10.0.0.7"));
    EXPECT_TRUE(log.Contains("The analytics SDK is not ready"));
    const auto requests = run.loop.server.Requests();
    ASSERT_GE(requests.size(), 2u);
    // The echo answers after 500 ms and the install report still comes second, so start-up really
    // waits for the address before it reports.
    EXPECT_EQ(StandinConfig::IP_ECHO_PATH, requests[0].path);
    EXPECT_EQ(StandinConfig::INSTALL_PATH, requests[1].path);
}

TEST_F(ConsentFlowTest, ConnectivityProbeOfTheAdManager) {
    GameRun run(true);
    run.InstallAnswer(200, "{}");
    run.Start();
    ASSERT_TRUE(run.loop.Run(run.manager->CheckNetworkConnection()));
    EXPECT_TRUE(run.manager->IsProbeReachable());
    EXPECT_TRUE(log.Contains("Network connection - <b><color=#00FF00>TRUE</color></b>"));
    StandinRoute silent;
    silent.method = "GET";
    silent.path = StandinConfig::PROBE_PATH;
    // This route gives no answer at all. The probe must still end by itself and count that as
    // unreachable, otherwise Run would not return true.
    silent.mode = Tools::Standin::StandinMode::Silent;
    run.loop.server.SetRoute(silent);
    ASSERT_TRUE(run.loop.Run(run.manager->CheckNetworkConnection()));
    EXPECT_FALSE(run.manager->IsProbeReachable());
    EXPECT_TRUE(log.Contains("Network connection - <b><color=#FF0000>FALSE</color></b>"));
}

}  // namespace
}  // namespace Korvel::Ads
