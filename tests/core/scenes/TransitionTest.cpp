/*
 * Runs two implementations of a scene transition through the same tests. A transition scene is
 * loaded first, and a manager inside it then requests the target scene, either at once or after a
 * wait for an interstitial, which a pause and resume can take over. A Variant describes each
 * implementation, and the fixture registers the scenes with that variant's manager and notes the
 * game time at which they were built. Tests call Begin first and then move time forward with the
 * driver, pausing the runtime where needed. The plain tests at the end cover the loaders' pending
 * settings and the component's own settings.
 */
#include "core/scenes/SceneLoader.h"
#include "core/scenes/TransitionManager.h"
#include "core/scenes/plugins/SceneLoader.h"
#include "core/scenes/plugins/TransitionManager.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/scenes/SceneManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace Korvel::Core {
namespace {

using Engine::LoadSceneMode;
using Engine::SceneManager;

// Time limits below are given in frames, as loads happen only on frame boundaries.
constexpr double FRAME = Engine::HeadlessDriver::DEFAULT_FRAME_TIME;
// No test registers this scene, so a request for it fails and leaves a line in the log that can be
// counted.
constexpr const char* UNKNOWN_TARGET = "Nowhere";

// One transition loader with its paired manager.
struct Variant {
    const char* name;
    std::function<void(Engine::Scene&)> addManager;
    std::function<void(const char* target, bool shouldShowInterstitial)> startTransition;
    // Game seconds from building the transition scene to loading the target when an interstitial
    // is asked for and no pause comes.
    double firstWait;
    // The two variants differ by the space after the colon, so the text has to match exactly for
    // the log counts to work.
    const char* pauseLine;  // with "True" or "False" appended
};

// GoogleTest finds this by argument-dependent lookup and shows the name in failure messages in
// place of the object's raw bytes.
void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

const Variant STATIC_LOADER{"StaticLoader",
                            [](Engine::Scene& scene) {
                                scene.CreateGameObject("Transition Manager")
                                    .AddComponent<Plugins::Korvel::Managers::TransitionManager>();
                            },
                            [](const char* target, bool show) {
                                Plugins::Korvel::Managers::SceneLoader::TransitionScene("Transition", target,
                                                                                        show);
                            },
                            1.0, "OnApplicationPause: "};

const Variant COMPONENT_LOADER{
    "ComponentLoader",
    [](Engine::Scene& scene) {
        scene.CreateGameObject("Transition Manager").AddComponent<Managers::TransitionManager>();
    },
    [](const char* target, bool show) {
        // This loader takes the load mode as an argument. Single makes it replace the current
        // scene, so both variants run under the same conditions.
        Managers::SceneLoader::TransitionScene("Transition", target, show, LoadSceneMode::Single);
    },
    0.5, "OnApplicationPause:"};

// The scenes "Menu", "Transition" (with the variant's manager) and "Game", and the game time at which
// the last two were built.
class TransitionTest : public ::testing::TestWithParam<Variant> {
protected:
    // Menu is loaded and stepped first, so that a transition starts from a running scene. The
    // builders capture the fixture and write the build times when the scene manager calls them.
    void SetUp() override {
        SceneManager::AddScene("Menu", [](Engine::Scene&) {});
        SceneManager::AddScene("Transition", [this](Engine::Scene& scene) {
            transitionBuiltAt = Engine::Time::GameTimeAsDouble();
            GetParam().addManager(scene);
        });
        SceneManager::AddScene("Game", [this](Engine::Scene&) {
            ++gameLoads;
            gameBuiltAt = Engine::Time::GameTimeAsDouble();
        });
        SceneManager::LoadScene("Menu");
        driver.Step();
    }

    // Starts the transition and steps until the transition scene is built.
    void Begin(const char* target, bool shouldShowInterstitial) {
        GetParam().startTransition(target, shouldShowInterstitial);
        // The limit of 10 makes a transition scene that is not built fail the assertion, where an
        // open-ended loop would hang.
        ASSERT_TRUE(driver.RunUntil([this] { return transitionBuiltAt.has_value(); }, 10));
    }

    // Each request of the unknown target is logged by the scene manager.
    std::size_t UnknownTargetRequests() const {
        return capture.Count(std::string("'") + UNKNOWN_TARGET + "'");
    }

    // Declared before the runtime, so it is already capturing when the runtime starts and is
    // destroyed after it.
    Engine::LogCapture capture;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    // Empty until the scene has been built, which is what Begin waits for.
    std::optional<double> transitionBuiltAt;
    std::optional<double> gameBuiltAt;
    // A count and not a flag, so that a second load of the target would be noticed.
    int gameLoads = 0;
};

TEST_P(TransitionTest, WithoutInterstitialTheTargetIsRequestedOnTheFirstFrame) {
    Begin("Game", false);
    // Begin stops as soon as the scene is built, so this is still the frame of the build. If that
    // is frame 10, Start runs in 11 and the target is built in 12.
    std::int64_t builtFrame = Engine::Time::FrameCount();
    ASSERT_TRUE(driver.RunUntil([this] { return gameLoads > 0; }, 10));
    // Start in the next frame requests it; an asynchronous load takes one frame more.
    EXPECT_EQ(builtFrame + 2, Engine::Time::FrameCount());
}

TEST_P(TransitionTest, WithInterstitialAndNoPauseTheTargetLoadsAfterTheFirstWait) {
    Begin("Game", true);
    double firstWait = GetParam().firstWait;
    // Stops two frames short of the wait, when nothing may be loaded yet. The five frames after
    // that end three frames past it, which leaves room for the asynchronous load. For a wait of
    // 1.0 the target has to arrive between those two points.
    driver.RunFor(firstWait - 2 * FRAME);
    EXPECT_EQ(0, gameLoads);
    driver.RunFor(5 * FRAME);
    ASSERT_EQ(1, gameLoads);
    EXPECT_NEAR(firstWait, *gameBuiltAt - *transitionBuiltAt, 3 * FRAME);
}

TEST_P(TransitionTest, PauseDuringTheWaitLoadsTheTargetWaitTimeAfterTheResume) {
    Begin("Game", true);
    // Shorter than both first waits, 0.5 and 1.0, so the delayed load is still pending when the
    // pause comes.
    driver.RunFor(0.3);
    runtime.SetPaused(true);
    // Far longer than either wait, so a timer that ran on during the pause would load the target
    // here.
    driver.RunFor(20);
    EXPECT_EQ(0, gameLoads) << "game time stands still while the ad is shown";
    double resumedAt = Engine::Time::GameTimeAsDouble();
    runtime.SetPaused(false);
    driver.RunFor(2);
    ASSERT_EQ(1, gameLoads);
    // Measured from the resume and not from the building of the scene: the wait starts afresh, and
    // the 0.3 seconds already spent do not count. Both variants use the same wait here, whatever
    // their first wait is.
    EXPECT_NEAR(Managers::TransitionManager::DEFAULT_WAIT_TIME, *gameBuiltAt - resumedAt, 3 * FRAME);
    EXPECT_EQ(1u, capture.Count(std::string(GetParam().pauseLine) + "True"));
    EXPECT_EQ(1u, capture.Count(std::string(GetParam().pauseLine) + "False"));
}

TEST_P(TransitionTest, OnlyTheFirstPauseOrResumeTakesOverTheLoading) {
    // An unknown target keeps the transition scene loaded, so every request of it shows in the log.
    Begin(UNKNOWN_TARGET, true);
    driver.RunFor(0.3);
    runtime.SetPaused(true);
    driver.RunFor(5);
    runtime.SetPaused(false);
    // Again two frames short of the wait. The next four frames cross its end, and the request must
    // be logged within them.
    driver.RunFor(Managers::TransitionManager::DEFAULT_WAIT_TIME - 2 * FRAME);
    EXPECT_EQ(0u, UnknownTargetRequests());
    driver.RunFor(4 * FRAME);
    EXPECT_EQ(1u, UnknownTargetRequests());

    // A second pause and resume after the loading was taken over. Three seconds are enough for a
    // wrongly restarted wait to show up as another request.
    runtime.SetPaused(true);
    driver.RunFor(1);
    runtime.SetPaused(false);
    driver.RunFor(3);
    EXPECT_EQ(1u, UnknownTargetRequests()) << "the first delayed load never fires, nor a second one";
    // Both rounds are logged, so the callbacks still run the second time and only the loading is
    // left out.
    EXPECT_EQ(2u, capture.Count(std::string(GetParam().pauseLine) + "True"));
    EXPECT_EQ(2u, capture.Count(std::string(GetParam().pauseLine) + "False"));
}

TEST_P(TransitionTest, ResumeWithoutInterstitialRequestsTheTargetOnceMore) {
    Begin(UNKNOWN_TARGET, false);
    // One step is enough for Start to make the first request, as no interstitial is waited for.
    driver.Step();
    EXPECT_EQ(1u, UnknownTargetRequests());
    // The first request did not go through the pause handling, so this resume still counts as the
    // first one and asks for the target again.
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    driver.RunFor(1);
    EXPECT_EQ(2u, UnknownTargetRequests());
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Loaders, TransitionTest, ::testing::Values(STATIC_LOADER, COMPONENT_LOADER),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransitionLoaders, EachLoaderKeepsItsOwnPendingTransition) {
    Engine::Runtime runtime;
    SceneManager::AddScene("Transition", [](Engine::Scene&) {});
    // No driver steps here, so only the stored settings matter. If the loaders shared them, the
    // second call would overwrite "Menu" and true with "Game" and false.
    Plugins::Korvel::Managers::SceneLoader::TransitionScene("Transition", "Menu", true);
    Managers::SceneLoader::TransitionScene("Transition", "Game", false, LoadSceneMode::Single);
    EXPECT_EQ("Menu", Plugins::Korvel::Managers::SceneLoader::TargetSceneName());
    EXPECT_TRUE(Plugins::Korvel::Managers::SceneLoader::ShouldShowInterstitial());
    EXPECT_EQ("Game", Managers::SceneLoader::TargetSceneName());
    EXPECT_FALSE(Managers::SceneLoader::ShouldShowInterstitial());
}

TEST(TransitionLoaders, ComponentLoaderPassesItsOwnSettingsAndUnloads) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime);
    SceneManager::AddScene("Menu", [](Engine::Scene& scene) {
        auto& loader = scene.CreateGameObject("Loader").AddComponent<Managers::SceneLoader>();
        loader.SetTransitionSceneName("Overlay Transition");
        loader.SetTargetSceneName("Game");
        loader.SetLoadSceneMode(LoadSceneMode::Additive);
    });
    SceneManager::AddScene("Overlay Transition", [](Engine::Scene&) {});
    SceneManager::LoadScene("Menu");
    driver.Step();
    // The component was made inside the scene builder, so it has to be looked up once the scene
    // exists.
    auto* loader = Engine::Object::FindObjectOfType<Managers::SceneLoader>();
    ASSERT_NE(nullptr, loader);

    {
        Engine::LogCapture capture;  // the unregistered scene's error
        // Leaves values in the static settings that differ from the component's, so the checks
        // after the component's own call prove that it replaced them.
        Managers::SceneLoader::TransitionScene("Unregistered", "Elsewhere", false, LoadSceneMode::Single);
    }
    loader->SetShouldShowInterstitial(true);
    EXPECT_FALSE(Managers::SceneLoader::ShouldShowInterstitial())
        << "the control sets the component's flag only";
    // Only this call copies the component's flag and target into the static settings that the
    // transition reads.
    loader->TransitionScene();
    EXPECT_TRUE(Managers::SceneLoader::ShouldShowInterstitial());
    EXPECT_EQ("Game", Managers::SceneLoader::TargetSceneName());
    // Two steps, as the asynchronous load needs one frame more than the request.
    driver.Step(2);
    ASSERT_EQ(2, SceneManager::SceneCount()) << "loaded additively";
    // Menu has to stay loaded, also because the loader used below lives in it.
    EXPECT_NE(nullptr, SceneManager::GetSceneByName("Menu"));
    EXPECT_NE(nullptr, SceneManager::GetSceneByName("Overlay Transition"));

    loader->UnloadScene("Overlay Transition");
    driver.Step();
    EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Overlay Transition"));
}

}  // namespace
}  // namespace Korvel::Core
