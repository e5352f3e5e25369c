/*
 * Steps a start scene in a headless frame loop, with an ads SDK that never answers, and checks
 * when the active scene changes from "Start" to "Game". The fixture installs the SDK, registers
 * both scenes and loads "Start" before each test body runs. The tests then call RunFor, which
 * moves a hand-driven clock and the frames together or the frames alone, and compare the active
 * scene's name before and after the start-up limit.
 */
#include "app/StartRouter.h"

#include "ads/consent/ConsentManager.h"
#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsSdk.h"
#include "ads/sdk/VexaBase.h"
#include "ads/sdk/VexaManager.h"
#include "ads/support/AdsTestSupport.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/SteadyClock.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "game/installers/SceneLoader.h"
#include "game/installers/TutorialSceneChecker.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::App {
namespace {

// An ads SDK that takes every call and never answers, as one whose start-up hangs on a device.
class SilentSdk final : public VexaSdk::VexaBase {
public:
    void InitializeSdk(bool, bool) override {}
    void SetBannerPosition(VexaSdk::BannerPosition, float) override {}
    void InitializeConfig(const std::optional<std::string>&, const std::optional<std::string>&) override {}
    void ShowBanner(const std::string&, const std::string&) override {}
    void HideBanner() override {}
    std::int32_t InterstitialReadyState() override { return 3; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void LoadRewarded() override {}
    std::int32_t RewardedReadyState() override { return 3; }
    void ShowRewarded(const std::string&, const std::string&) override {}
    void PreInitializationNetworks(bool) override {}
    void GrantConsent() override {}
    bool ShouldShowConsentDialog() override { return false; }
    std::int32_t IsGDPRApplicable() override { return -1; }
    void EnableAds(VexaSdk::AdShowType) override {}
    void DisableAds(VexaSdk::AdShowType) override {}
    void SetTestMode() override {}
    std::string GetConnectionType() override { return "none"; }
    std::optional<std::string> GetStateLog() override { return std::nullopt; }
    bool IsTablet() override { return false; }
    void AllowPauseRenderer(bool) override {}
};

// The steady clock the start-up limit counts on, moved with the frames by the test.
double steadyNow = 0;
// A free function over a namespace-level variable, because SetSource is handed its plain address
// and no fixture object. Nothing sets the variable back between tests, so each test begins at the
// time the last one left and only differences in time count.
double SteadyNow() {
    return steadyNow;
}

// The start scene's routing parts with a live ad manager whose SDK never answers, in the frame loop.
class StartRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SteadyClock::SetSource(&SteadyNow);
        (void)_manager.Awake(_queue);
        Ads::AdsSdk::Install(_sdk, _manager);
        Engine::SceneManager::AddScene("Start", [](Engine::Scene& scene) {
            // The instances are fetched when the builder runs, not when it is registered, so the
            // router gets those present at the load.
            Ads::ConsentManager* consent = Ads::ConsentManager::Instance();
            Ads::AdsManager* manager = Ads::AdsManager::Instance();
            Engine::GameObject& router = scene.CreateGameObject("Start");
            router.AddComponent<Game::SceneLoader>().Constructor(nullptr, manager);
            router.AddComponent<Game::TutorialSceneChecker>().Constructor(manager);
            router.AddComponent<StartRouter>().Constructor(manager, consent);
        });
        // An empty scene is enough here, since the tests read only the active scene's name.
        Engine::SceneManager::AddScene("Game", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Start");
        // steadyNow stands still during these two frames, so they use up none of the limit.
        driver.Step(2);  // the switch, then Start
    }

    // Frames of the given length, real seconds passing alongside unless sleepless.
    void RunFor(double seconds, bool sleepless = false) {
        // At 60 frames a second, 0.5 s makes 30 frames; a fraction of a frame is cut off. The
        // clock moves before the step, so each frame already sees its own time.
        const int frames = int(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            steadyNow += sleepless ? 0.0 : 1.0 / 60;
            driver.Step(1);
        }
    }

    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().Name(); }

    // Members go in reverse order of declaration: the driver goes before the runtime it is built
    // on, and the settings folder outlives the manager, the SDK and the runtime.
    Ads::Testing::StoredSettingsFolder settings;
    Engine::MainThreadQueue _queue;
    VexaSdk::VexaManager _manager;
    SilentSdk _sdk;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;
};

TEST_F(StartRouterTest, AStartUpThatNeverEndsStillLeavesTheSplash) {
    // The two calls stop one second short of the limit and then one second past it. With a limit
    // of 10 s, the checks would fall at 9 s and 11 s, which leaves room for the frames a scene
    // switch takes.
    RunFor(StartRouter::START_UP_LIMIT_SECONDS - 1);
    EXPECT_EQ("Start", ActiveScene()) << "the ad manager is given its time";
    RunFor(2);
    EXPECT_EQ("Game", ActiveScene());
    // The message ties the switch to the limit running out rather than to an answer from the ads
    // side.
    EXPECT_TRUE(log.Contains("Ads did not finish starting"));
}

TEST_F(StartRouterTest, AnOpenConsentPopupWaitsForThePlayer) {
    Ads::ConsentManager::Instance()->ShowConsentDialog();
    RunFor(StartRouter::START_UP_LIMIT_SECONDS + 5);
    EXPECT_EQ("Start", ActiveScene());
    // HideConsent() only hands back something to invoke; the Invoke is part of closing the popup.
    // The half second after it is enough because the time spent with the popup open is not waited
    // for again.
    Ads::ConsentManager::Instance()->HideConsent().Invoke();
    RunFor(0.5);
    EXPECT_EQ("Game", ActiveScene()) << "once the popup is gone, the limit holds again";
}

// A headless run steps its frames without sleeping: the limit is real time, not frames.
TEST_F(StartRouterTest, SleeplessFramesDoNotRunTheLimitOut) {
    // Three limits' worth of frames pass while the clock stands still. The next call moves both,
    // which shows that the router was still waiting and not stuck.
    RunFor(StartRouter::START_UP_LIMIT_SECONDS * 3, true);
    EXPECT_EQ("Start", ActiveScene());
    RunFor(StartRouter::START_UP_LIMIT_SECONDS + 1);
    EXPECT_EQ("Game", ActiveScene());
}

}  // namespace
}  // namespace Korvel::App
