/*
 * Checks the life of a singleton component: it is found in a scene or created on first access,
 * survives scene loads, and is refused once it was destroyed or the runtime has quit. Access goes
 * through Instance, which may create the object, while WaitInit just waits for one to be ready.
 * The shut-down state belongs to a run, so a new runtime starts without it. Log messages are
 * captured because the warnings and errors are part of the behaviour under test.
 */
#include "core/lifetime/SingletonBehaviour.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/routines/Wait.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneSet.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

namespace Korvel::Core {
namespace {

using Engine::GameObject;
using Engine::Object;

// Compared as a whole with the logged text; the quoted name is Probe's FULL_NAME, so the two must
// be changed together.
constexpr std::string_view SHUTDOWN_WARNING =
    "[Singleton] Instance 'Korvel.Core.Tests.Probe' already destroyed. "
    "Returning null.";
constexpr std::string_view DUPLICATE_ERROR = "An instance of this singleton already exists.";

// Passing the class to its own base gives Probe and SlowProbe separate bases, so the state of one
// does not affect the other.
class Probe : public SingletonBehaviour<Probe> {
public:
    static constexpr std::string_view FULL_NAME = "Korvel.Core.Tests.Probe";
};

// Does its own start-up (half a second) before the base marks it initialized.
class SlowProbe : public SingletonBehaviour<SlowProbe> {
public:
    static constexpr std::string_view FULL_NAME = "Korvel.Core.Tests.SlowProbe";

protected:
    Engine::Routine Initialize() override {
        co_await Engine::Seconds(0.5f);
        // The base's routine comes last: awaited before the delay, it would let waiters go on half
        // a second too early.
        co_await SingletonBehaviour<SlowProbe>::Initialize();
    }
};

// Records the frame on which WaitInit of T is over.
template <class T>
class InitWaiter : public Engine::Component {
public:
    // Stays -1 until the wait is over, a value the frame counter does not reach.
    std::int64_t resumedFrame = -1;
    Engine::Routine WaitForInstance() {
        co_await T::WaitInit();
        resumedFrame = Engine::Time::FrameCount();
    }
};

// The runtime is built anew for each test, which also clears the shut-down state an earlier test
// left behind. The capture comes before it, so it is there for messages logged while the runtime
// is set up or torn down.
class SingletonBehaviourTest : public ::testing::Test {
protected:
    std::size_t ProbeCount() const { return Object::FindObjectsOfType<Probe>(true).size(); }

    Engine::LogCapture capture;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
};

// The object is a root in the persistent scene, which is why loading "Menu" does not take it away.
// The empty log shows that neither the creation nor the load caused a warning.
TEST_F(SingletonBehaviourTest, FirstAccessCreatesOnePersistentRootObjectNamedAfterTheClass) {
    Engine::SceneManager::AddScene("Menu", [](Engine::Scene&) {});
    Probe* first = Probe::Instance();
    ASSERT_NE(nullptr, first);
    GameObject& object = first->GameObject();
    EXPECT_EQ("Probe (Singleton)", object.Name());
    EXPECT_EQ(nullptr, object.Parent());
    EXPECT_EQ(&runtime.Scenes().PersistentScene(), &object.GetScene());
    EXPECT_EQ(first, Probe::Instance());

    Engine::SceneManager::LoadScene("Menu");
    driver.Step(2);
    EXPECT_EQ(first, Probe::Instance()) << "a scene load leaves it alone";
    EXPECT_EQ(1u, ProbeCount());
    EXPECT_EQ(0u, capture.Messages().size());
}

// The component placed in the scene is taken over together with its object, whose name stays "Ads
// Manager"; nothing is created beside it.
TEST_F(SingletonBehaviourTest, InstancePlacedInTheFirstSceneIsTheOneReturned) {
    Engine::SceneManager::AddScene(
        "Start", [](Engine::Scene& scene) { scene.CreateGameObject("Ads Manager").AddComponent<Probe>(); });
    Engine::SceneManager::LoadScene("Start");
    driver.Step();
    Probe* found = Probe::Instance();
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("Ads Manager", found->GameObject().Name());
    EXPECT_EQ(1u, ProbeCount());
}

// The first instance outlives the reload, so the scene's builder adds a second one. That one
// reports an error and loses its component, but its object stays, since it may carry other things.
TEST_F(SingletonBehaviourTest, SecondObjectOfTheTypeLosesItsComponentAndTheFirstStays) {
    Engine::SceneManager::AddScene(
        "Start", [](Engine::Scene& scene) { scene.CreateGameObject("Ads Manager").AddComponent<Probe>(); });
    Engine::SceneManager::LoadScene("Start");
    driver.Step();
    Probe* first = Probe::Instance();

    Engine::SceneManager::LoadScene("Start");  // the scene comes back with a second copy
    driver.Step(2);
    EXPECT_EQ(first, Probe::Instance()) << "the duplicate's destruction does not shut the type down";
    EXPECT_EQ(1u, ProbeCount());
    // Destroying the duplicate must not be mistaken for the end of the singleton, which would make
    // later accesses return null.
    EXPECT_EQ(0u, capture.Count(SHUTDOWN_WARNING));
    ASSERT_EQ(1u, capture.Count(DUPLICATE_ERROR));
    Engine::Scene* reloaded = Engine::SceneManager::GetSceneByName("Start");
    ASSERT_NE(nullptr, reloaded);
    ASSERT_EQ(1u, reloaded->RootCount()) << "the duplicate's object stays in place";
    GameObject& duplicate = reloaded->GetRoot(0);
    EXPECT_NE(&first->GameObject(), &duplicate);
    for (const Engine::LogMessage& message : capture.Messages()) {
        if (message.text == DUPLICATE_ERROR) {
            EXPECT_EQ(Engine::LogLevel::Error, message.level);
            // The error points at the duplicate's object, so the surplus copy can be found from
            // the log.
            EXPECT_EQ(&duplicate, message.context);
        }
    }
}

// The warning is repeated at each access and not limited to one per run.
TEST_F(SingletonBehaviourTest, AfterQuitEveryAccessWarnsAndReturnsNull) {
    ASSERT_NE(nullptr, Probe::Instance());
    runtime.Quit();
    EXPECT_EQ(nullptr, Probe::Instance());
    EXPECT_EQ(nullptr, Probe::Instance());
    EXPECT_EQ(2u, capture.Count(SHUTDOWN_WARNING));
    for (const Engine::LogMessage& message : capture.Messages())
        EXPECT_EQ(Engine::LogLevel::Warning, message.level);
}

// Once the instance is destroyed, Instance does not make a replacement within the same runtime,
// although it would have created one on a first access.
TEST_F(SingletonBehaviourTest, DestroyingTheInstanceShutsTheTypeDownForTheRun) {
    Probe* probe = Probe::Instance();
    ASSERT_NE(nullptr, probe);
    Object::Destroy(probe->GameObject());
    driver.Step();
    EXPECT_EQ(nullptr, Probe::Instance());
    EXPECT_EQ(0u, ProbeCount()) << "no new instance is made while shutting down";
    EXPECT_EQ(1u, capture.Count(SHUTDOWN_WARNING));
}

// Waiting has no side effect: three frames pass and there is still no Probe. Once one is created,
// the waiter goes on in the following frame, not within the call that made it.
TEST_F(SingletonBehaviourTest, WaitInitResumesOnTheFrameAfterCreationWithoutCreatingTheInstance) {
    auto& waiter = GameObject::Create("Waiter").AddComponent<InitWaiter<Probe>>();
    waiter.StartRoutine(waiter.WaitForInstance());
    driver.Step(3);
    EXPECT_EQ(-1, waiter.resumedFrame);
    EXPECT_EQ(0u, ProbeCount());

    // Taken before the creation, so the expected frame is exactly one later.
    std::int64_t createdAfterFrame = Engine::Time::FrameCount();
    ASSERT_NE(nullptr, Probe::Instance());
    driver.Step();
    EXPECT_EQ(createdAfterFrame + 1, waiter.resumedFrame);
}

// SlowProbe needs 0.5 s to start up. After 0.4 s the waiter is still held, and after 0.6 s in
// total it has gone on.
TEST_F(SingletonBehaviourTest, WaitInitWaitsForAnOverriddenInitialize) {
    auto& waiter = GameObject::Create("Waiter").AddComponent<InitWaiter<SlowProbe>>();
    waiter.StartRoutine(waiter.WaitForInstance());
    ASSERT_NE(nullptr, SlowProbe::Instance());
    driver.RunFor(0.4);
    EXPECT_EQ(-1, waiter.resumedFrame);
    driver.RunFor(0.2);
    EXPECT_NE(-1, waiter.resumedFrame);
}

// Both threads may find no instance at the same moment, yet just one may be created. The main
// thread is blocked in join meanwhile, so the creation cannot depend on a frame being stepped.
TEST_F(SingletonBehaviourTest, TwoThreadsAskingFirstGetOneInstance) {
    Probe* seen[2] = {nullptr, nullptr};
    // Each thread writes its own array element, and these are read only after both joins, so the
    // test itself has no data race.
    std::thread first([&] { seen[0] = Probe::Instance(); });
    std::thread second([&] { seen[1] = Probe::Instance(); });
    first.join();
    second.join();
    ASSERT_NE(nullptr, seen[0]);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(1u, ProbeCount());
}

// Makes its runtimes itself, as the fixture would hold one open for the whole test. The inner
// scope ends the first run completely before the second begins, and the capture spans both, so a
// shut-down state carried over would show up as a null instance and a second warning.
TEST(SingletonBehaviourRuns, ANewRuntimeStartsTheTypeAfresh) {
    Engine::LogCapture capture;
    {
        Engine::Runtime runtime;
        ASSERT_NE(nullptr, Probe::Instance());
        runtime.Quit();
        EXPECT_EQ(nullptr, Probe::Instance());
    }
    Engine::Runtime next;
    Probe* probe = Probe::Instance();
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ("Probe (Singleton)", probe->GameObject().Name());
    EXPECT_EQ(1u, capture.Count(SHUTDOWN_WARNING)) << "only the access after the first runtime's quit";
}

}  // namespace
}  // namespace Korvel::Core
