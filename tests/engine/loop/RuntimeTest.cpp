#include "engine/loop/Runtime.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Wait.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tweens/Tweens.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<std::string>;

// Takes part in every phase of one frame and writes down when.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(Events& events) : _events(events) {}

    Routine Steps() {
        for (;;) {
            // Waiting comes first, so the frame that starts the routine records no "routine"
            // event.
            co_await NextFrame();
            _events.push_back("routine");
        }
    }

protected:
    void Start() override {
        _events.push_back("Start");
        (void)StartRoutine(Steps());
        Tweens::Float(_tweened, 1, 10).SetLink(*this).OnUpdate([this] { _events.push_back("tween"); });
    }
    void FixedUpdate() override { _events.push_back("FixedUpdate"); }
    void Update() override { _events.push_back("Update"); }
    void LateUpdate() override { _events.push_back("LateUpdate"); }
    void OnDestroy() override { _events.push_back("OnDestroy"); }

private:
    Events& _events;
    float _tweened = 0;
};

class RuntimeTest : public ::testing::Test {
protected:
    Events events;  // outlives the runtime, whose teardown still records
    Runtime runtime;
    HeadlessDriver driver{runtime};
};

TEST_F(RuntimeTest, FrameRunsItsPhasesInOrder) {
    std::vector<Connection> hooks;
    hooks.push_back(runtime.AddFrameHook(FramePhase::PlatformEvents, [&] { events.push_back("platform"); }));
    hooks.push_back(
        runtime.AddFrameHook(FramePhase::AfterLateUpdate, [&] { events.push_back("afterLate"); }));
    hooks.push_back(runtime.AddFrameHook(FramePhase::Render, [&] { events.push_back("render"); }));
    hooks.push_back(runtime.AddFrameHook(FramePhase::EndOfFrame, [&] { events.push_back("end"); }));
    SceneManager::AddScene("Next", [&](Scene&) { events.push_back("scene"); });
    GameObject& object = GameObject::Create("Probe");
    object.AddComponent<PhaseProbe>(events);
    Time::SetFixedDeltaTime(1.0f / 60.0f);

    driver.Step();
    events.clear();
    Object::Destroy(object);
    SceneManager::LoadScene("Next", LoadSceneMode::Additive);
    driver.Step();
    EXPECT_EQ((Events{"platform", "FixedUpdate", "Update", "routine", "tween", "LateUpdate", "afterLate",
                      "render", "OnDestroy", "scene", "end"}),
              events);
}

TEST_F(RuntimeTest, FrameHooksStopWithTheirHandleEvenWhileRunning) {
    int calls = 0;
    Connection self;
    self = runtime.AddFrameHook(FramePhase::Render, [&] {
        ++calls;
        self.Disconnect();
    });
    int other = 0;
    {
        Connection scoped = runtime.AddFrameHook(FramePhase::Render, [&] { ++other; });
        driver.Step(2);
    }
    driver.Step(2);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(2, other);
    EXPECT_FALSE(self.IsConnected());
}

TEST_F(RuntimeTest, OneRuntimeAtATimeAndNoNestedSteps) {
    EXPECT_THROW(Runtime second, std::logic_error);
    EXPECT_EQ(&runtime, &Runtime::Current());
    Connection nested = runtime.AddFrameHook(FramePhase::PlatformEvents, [&] { runtime.Step(0.1); });
    LogCapture capture;
    driver.Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not reentrant"));
}

TEST_F(RuntimeTest, HeadlessDriverStepsFixedFramesAndStopsOnQuit) {
    EXPECT_EQ(60, driver.RunFor(1.0));
    EXPECT_EQ(60, Time::FrameCount());
    EXPECT_NEAR(1.0, Time::UnscaledTime(), 1e-6);

    int frames = 0;
    Connection counter = runtime.AddFrameHook(FramePhase::EndOfFrame, [&] { ++frames; });
    EXPECT_TRUE(driver.RunUntil([&] { return frames == 5; }, 10));
    EXPECT_EQ(5, frames);
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 3));
    EXPECT_EQ(8, frames);

    runtime.Quit();
    EXPECT_EQ(0, driver.Step(10));
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 3));
    EXPECT_EQ(8, frames);
}

}  // namespace
}  // namespace Korvel::Engine
