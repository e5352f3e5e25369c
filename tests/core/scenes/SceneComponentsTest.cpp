/*
 * Drives three scene components through a real runtime that the tests step by hand: one loads and
 * unloads scenes, one turns engine callbacks into events, and one rotates its object by a curve.
 * Requests made through a component take effect in later steps, so the tests step the driver
 * before they look at the result. The fixture holds the runtime and its driver for each test, and
 * scenes have to be registered with the scene manager before they can be loaded.
 */
#include "core/scenes/InvokeOnEngineEvents.h"
#include "core/scenes/LoadSceneComponent.h"
#include "core/scenes/LoadingSpinner.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/signals/Connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Core {
namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::SceneManager;

class SceneComponentsTest : public ::testing::Test {
protected:
    // Names come in the scene manager's order, so comparing the lists also checks that an additive
    // scene is placed after the one already loaded.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::SceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).Name());
        return names;
    }

    // Must stay above the driver, which is built from it and has to be destroyed first.
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
};

TEST_F(SceneComponentsTest, LoadSceneComponentUsesItsConfiguredSceneAndMode) {
    for (const char* name : {"Menu", "Overlay", "Game"})
        SceneManager::AddScene(name, [](Engine::Scene&) {});
    SceneManager::LoadScene("Menu");
    driver.Step();
    auto& loader = GameObject::Create("Loader").AddComponent<LoadSceneComponent>();
    loader.SetSceneName("Overlay");
    loader.SetLoadSceneMode(LoadSceneMode::Additive);

    loader.LoadScene();
    driver.Step();
    EXPECT_EQ((std::vector<std::string>{"Menu", "Overlay"}), LoadedNames())
        << "additive keeps the current scene";

    Engine::AsyncOperation unloading = loader.UnloadScene("Overlay");
    driver.Step();
    EXPECT_TRUE(unloading.IsDone());
    EXPECT_EQ((std::vector<std::string>{"Menu"}), LoadedNames());

    // The mode passed here wins over the Additive set on the component. The Single load also
    // removes Menu and the loader in it, so the reference must not be used after the next steps.
    Engine::AsyncOperation loading = loader.LoadSceneAsync("Game", LoadSceneMode::Single);
    driver.Step(2);
    EXPECT_TRUE(loading.IsDone());
    EXPECT_EQ((std::vector<std::string>{"Game"}), LoadedNames()) << "the loader went with the menu";
}

TEST_F(SceneComponentsTest, InvokeOnEngineEventsRaisesEachMomentOfItsLife) {
    std::vector<std::string> raised;
    GameObject& object = GameObject::Create("Events");
    // Kept inactive so that the listeners are attached before the component wakes up. On an active
    // object, "created" and "enabled" would be raised before anything could record them.
    object.SetActive(false);
    auto& events = object.AddComponent<InvokeOnEngineEvents>();
    std::vector<Engine::Connection> connections;
    auto record = [&](Engine::Event<>& event, const char* name) {
        connections.push_back(event.AddListener([&raised, name] { raised.push_back(name); }));
    };
    record(events.CreatedEvent, "created");
    record(events.EnabledEvent, "enabled");
    record(events.StartedEvent, "started");
    record(events.DisabledEvent, "disabled");
    record(events.DestroyedEvent, "destroyed");
    record(events.FrameEvent, "frame");

    object.SetActive(true);
    driver.Step(2);
    events.SetEnabled(false);
    events.SetEnabled(true);
    Engine::Object::Destroy(object);
    driver.Step();
    // Activation raises created and enabled. The two steps give started once and frame twice.
    // Toggling reports at once and does not raise started again. Destroy waits for the step, so
    // one more frame comes before disabled and destroyed.
    EXPECT_EQ((std::vector<std::string>{"created", "enabled", "started", "frame", "frame", "disabled",
                                        "enabled", "frame", "disabled", "destroyed"}),
              raised);
}

TEST_F(SceneComponentsTest, InvokeOnEngineEventsWithoutFrameCallbacksStillStepsPhysics) {
    auto& events = GameObject::Create("Events").AddComponent<InvokeOnEngineEvents>();
    int physicsSteps = 0;
    Engine::Connection connection = events.PhysicsStepEvent.AddListener([&physicsSteps] { ++physicsSteps; });
    driver.RunFor(1.0);
    EXPECT_FALSE(events.FrameEvent.HasListeners());
    // One step more or less is allowed, since the last fixed step may fall on either side of the
    // full second.
    EXPECT_NEAR(1.0 / Engine::Time::FixedDeltaTime(), physicsSteps, 1);
}

TEST_F(SceneComponentsTest, LoadingSpinnerTurnsByTheCurveInItsOwnFrame) {
    GameObject& object = GameObject::Create("Spinner");
    // With a tilt, turning about the object's own axis differs from turning about the parent's, so
    // a wrong multiplication order would show.
    const Engine::Quaternion tilted = Engine::Quaternion::Euler(90, 0, 0);
    object.Transform().SetLocalRotation(tilted);
    auto& spinner = object.AddComponent<LoadingSpinner>();
    std::vector<float> asked;
    spinner.SetAnimationCurve([&asked](float seconds) {
        asked.push_back(seconds);
        return 5.0f;
    });
    driver.Step(3);
    // Exactly one evaluation per frame.
    ASSERT_EQ(3u, asked.size());
    EXPECT_FLOAT_EQ(Engine::Time::GameTime(), asked.back()) << "evaluated at the game time";
    // Three frames of 5 x speed 2 degrees about (0, 0, -1), after the tilt.
    Engine::Quaternion expected = tilted * Engine::Quaternion::AngleAxis(30, {0, 0, -1});
    Engine::Quaternion actual = object.Transform().LocalRotation();
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
    EXPECT_NEAR(expected.w, actual.w, 1e-5f);
}

}  // namespace
}  // namespace Korvel::Core
