/*
 * Checks that a fill amount is limited to 0..1 and passed on to a renderer on the same object, and
 * that a plain class can run a routine by borrowing a component as its host. The fill tests step
 * no frames, since a new amount must show at once. The routine test needs a driver, because its
 * count grows with the frames.
 */
#include "core/components/AsyncProcessor.h"
#include "core/components/SpriteFilling.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Wait.h"
#include "engine/tweens/IFillTarget.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Korvel::Core {
namespace {

using Engine::GameObject;

// Stands in for the sprite renderer's fill.
class FillShown : public Engine::Component, public Engine::IFillTarget {
public:
    float GetFill() const override { return fill; }
    void SetFill(float value) override { fill = value; }
    // Starts outside 0..1, so no check can pass unless SetFill was called.
    float fill = -1;
};

class SpriteFillingTest : public ::testing::Test {
protected:
    // Declared before the runtime, so it is destroyed after it and still listens during the
    // teardown.
    Engine::LogCapture capture;
    Engine::Runtime runtime;
};

TEST_F(SpriteFillingTest, FillAmountIsClampedStoredAndShown) {
    GameObject& bomb = GameObject::Create("Bomb");
    auto& shown = bomb.AddComponent<FillShown>();
    auto& filling = bomb.AddComponent<SpriteFilling>();
    const struct {
        float value;
        float expected;
    } cases[] = {{1.5f, 1}, {-0.2f, 0}, {0.4f, 0.4f}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        filling.SetFillAmount(c.value);
        EXPECT_EQ(c.expected, filling.FillAmount());
        EXPECT_EQ(c.expected, shown.fill);
    }
    EXPECT_EQ(&shown, filling.FillTarget());
}

TEST_F(SpriteFillingTest, WithoutARendererTheFillIsKeptAndTheLackLoggedOnce) {
    auto& filling = GameObject::Create("Bomb").AddComponent<SpriteFilling>();
    filling.SetFillAmount(0.5f);
    // The second call matters: a message logged per call would give a count of 2.
    filling.SetFillAmount(0.6f);
    EXPECT_EQ(0.6f, filling.FillAmount());
    EXPECT_EQ(1u, capture.Count("No sprite renderer with a fill on 'Bomb'"));
}

// Code that is not a component but needs a routine.
class Counter {
public:
    int frames = 0;
    // Never ends by itself and counts through its Counter, which must therefore live as long as
    // frames are stepped.
    Engine::Routine CountFrames() {
        for (;;) {
            co_await Engine::NextFrame();
            ++frames;
        }
    }
};

TEST_F(SpriteFillingTest, AsyncProcessorHostsRoutinesOfOtherCode) {
    Engine::HeadlessDriver driver(runtime);
    auto& host = GameObject::Create("Async").AddComponent<AsyncProcessor>();
    Counter counter;
    EXPECT_TRUE(host.StartRoutine(counter.CountFrames()).IsValid());
    // The increment comes after the wait, so one resume per frame gives 3.
    driver.Step(3);
    EXPECT_EQ(3, counter.frames);
}

}  // namespace
}  // namespace Korvel::Core
