/*
 * Records which hooks components receive, and in what order, while objects are created, switched
 * on and off, destroyed and stepped through frames. Recorders append to the fixture's one list,
 * tests move time on through the driver or call the runtime directly, and Take hands over what has
 * gathered. Each expectation therefore covers just the steps since the last Take.
 */
#include "engine/objects/Lifecycle.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/scenes/SceneManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<std::string>;

// Writes "name:Hook" for every hook it receives.
class Recorder : public Component {
public:
    Recorder(Events& events, std::string name) : _events(events), _name(std::move(name)) {}

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    // The name keeps recorders apart in the shared list, so the order between components can be
    // compared as well as the order of hooks.
    void Record(const char* hook) { _events.push_back(_name + ":" + hook); }
    Events& _events;
    std::string _name;
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("broken update"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The swap leaves the list empty for the next steps. Some tests drop the result on purpose, to
    // be rid of the hooks from their setup.
    Events Take() {
        Events taken;
        taken.swap(events);
        return taken;
    }

    Events events;  // outlives the runtime, whose teardown still records
    Runtime runtime;
    // Declared last and so destroyed first, while the runtime it was built on is still alive.
    HeadlessDriver driver{runtime};
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFramesAndADeferredDestroy) {
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Recorder>(events, "A");
    object.AddComponent<Recorder>(events, "B");
    // Both hooks run inside AddComponent, so A's pair is complete before B exists. Start waits for
    // the first frame.
    EXPECT_EQ((Events{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}), Take());

    driver.Step();
    // A phase passes through both components before the next one begins, which is why B:Start
    // comes before A:Update.
    EXPECT_EQ((Events{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}), Take());
    driver.Step();
    EXPECT_EQ((Events{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}), Take());

    ObjectRef<GameObject> reference(object);
    Object::Destroy(object);
    EXPECT_TRUE(reference) << "destruction waits for the end of the frame";
    driver.Step();
    // The doomed object still gets this frame's updates. After them OnDisable reaches both
    // components before the first OnDestroy.
    EXPECT_EQ((Events{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate", "A:OnDisable", "B:OnDisable",
                      "A:OnDestroy", "B:OnDestroy"}),
              Take());
    EXPECT_FALSE(reference);
}

TEST_F(LifecycleTest, ActiveFlagsPropagateDownTheTree) {
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Recorder>(events, "P");
    GameObject& child = GameObject::Create("Child", &parent.Transform());
    child.AddComponent<Recorder>(events, "C");
    driver.Step();
    Take();

    parent.SetActive(false);
    EXPECT_EQ((Events{"P:OnDisable", "C:OnDisable"}), Take());
    // ActiveSelf is the object's own flag, while ActiveInHierarchy also depends on the parents, so
    // just the second one changes.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // The child is already off through its parent, so clearing its own flag calls no hook.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ((Events{"P:OnEnable"}), Take()) << "a child switched off itself stays off";
    driver.Step();
    EXPECT_EQ((Events{"P:Update", "P:LateUpdate"}), Take());

    child.SetActive(true);
    EXPECT_EQ((Events{"C:OnEnable"}), Take());
}

TEST_F(LifecycleTest, ComponentOfAnInactiveObjectWakesOnFirstActivation) {
    GameObject& object = GameObject::Create("Object");
    object.SetActive(false);
    object.AddComponent<Recorder>(events, "A");
    driver.Step();
    EXPECT_TRUE(Take().empty());

    object.SetActive(true);
    // Activation alone brings Awake and OnEnable; Start still waits for the next frame.
    EXPECT_EQ((Events{"A:Awake", "A:OnEnable"}), Take());
    driver.Step();
    EXPECT_EQ((Events{"A:Start", "A:Update", "A:LateUpdate"}), Take());
}

TEST_F(LifecycleTest, DisabledComponentWaitsWithStartUntilEnabled) {
    GameObject& object = GameObject::Create("Object");
    auto& recorder = object.AddComponent<Recorder>(events, "A");
    recorder.SetEnabled(false);
    driver.Step(2);
    // The component was enabled when added, hence the first two hooks. Two frames then pass with
    // neither Start nor Update.
    EXPECT_EQ((Events{"A:Awake", "A:OnEnable", "A:OnDisable"}), Take());

    recorder.SetEnabled(true);
    driver.Step();
    EXPECT_EQ((Events{"A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}), Take());
}

TEST_F(LifecycleTest, NeverActivatedObjectIsDestroyedWithoutHooks) {
    GameObject& object = GameObject::Create("Object");
    object.SetActive(false);
    object.AddComponent<Recorder>(events, "A");
    Object::Destroy(object);
    driver.Step();
    // Awake never ran, so there is no OnDisable or OnDestroy to balance it.
    EXPECT_TRUE(Take().empty());
    // Shows the object really went, since the empty list alone would look the same if nothing had
    // been destroyed.
    EXPECT_EQ(0u, SceneManager::GetActiveScene().RootCount());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& object = GameObject::Create("Object");
    auto& recorder = object.AddComponent<Recorder>(events, "A");
    driver.Step();
    Take();

    Object::Destroy(recorder);
    // The request takes effect at the end of the frame, so the component can still be found and
    // gets one more update.
    EXPECT_NE(nullptr, object.GetComponent<Recorder>());
    driver.Step();
    EXPECT_EQ((Events{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}), Take());
    EXPECT_EQ(nullptr, object.GetComponent<Recorder>());
    EXPECT_TRUE(object.ActiveInHierarchy());
}

TEST_F(LifecycleTest, DestroyImmediateRemovesAtOnceAndTransformsCannotGoAlone) {
    LogCapture capture;
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Recorder>(events, "A");
    // Refused with a logged error; the object stays whole and is used again below.
    Object::Destroy(object.Transform());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "A transform cannot be destroyed alone"));

    ObjectRef<GameObject> reference(object);
    Object::DestroyImmediate(object);
    EXPECT_FALSE(reference);
    // No frame was stepped, so there is no Start or Update between the two pairs.
    EXPECT_EQ((Events{"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"}), Take());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    GameObject& object = GameObject::Create("Faulty");
    object.AddComponent<Thrower>();
    object.AddComponent<Recorder>(events, "A");
    driver.Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Thrower.Update: broken update"));
    auto messages = capture.Messages();
    ASSERT_FALSE(messages.empty());
    // The log entry carries the object that owns the failing component, so a message can be traced
    // to it.
    EXPECT_EQ(&object, messages.back().context);
    // The thrower was added first, so A:Update shows that its exception does not keep later
    // components from running.
    EXPECT_EQ((Events{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}), Take());
}

TEST_F(LifecycleTest, ApplicationEventsReachLiveComponentsOnly) {
    GameObject& on = GameObject::Create("On");
    on.AddComponent<Recorder>(events, "On");
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<Recorder>(events, "Off");
    off.SetActive(false);
    Take();

    runtime.SetPaused(true);
    runtime.SetPaused(true);  // no change, no call
    runtime.SetPaused(false);
    runtime.SetFocus(false);
    EXPECT_FALSE(runtime.IsQuitting());
    runtime.Quit();
    EXPECT_TRUE(runtime.IsQuitting());
    // Off is inactive and receives none of the four calls, and the repeated pause left no second
    // entry.
    EXPECT_EQ((Events{"On:Pause", "On:Resume", "On:Blur", "On:Quit"}), Take());
}

}  // namespace
}  // namespace Korvel::Engine
