/*
 * Starts three particle effects at once and counts the living particles over a pause and then over
 * their whole life.
 */
#include "game/effects/MergeBurst.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Game::Effects {
namespace {

constexpr double FRAME_TIME = 1.0 / 64.0;

TEST(MergeBurst, ParticlesLiveLessThanASecondOfGameTimeAndWaitThroughAPause) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime, FRAME_TIME);
    auto& burst = Engine::GameObject::Create("Effects").AddComponent<MergeBurst>();
    const std::vector<Engine::Color> colors{Engine::Color::White()};
    const std::vector<Engine::Vector3> path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    burst.Burst({0, 0, 0}, colors, 1, 10);
    burst.Sparkle(path, colors, 1);
    burst.Swirl({1, 0, 0}, 2, colors, 1, 8);
    EXPECT_EQ(10u + 9u + 8u, burst.Alive());
    runtime.SetPaused(true);
    // 128 frames are two seconds, longer than a particle lives, so an unchanged count shows that
    // the pause held them.
    driver.Step(128);
    EXPECT_EQ(27u, burst.Alive());
    runtime.SetPaused(false);
    driver.Step(16);
    EXPECT_GT(burst.Alive(), 0u);
    // 80 unpaused frames in all, 1.25 seconds, by which time the last particle must be gone.
    driver.Step(64);
    EXPECT_EQ(0u, burst.Alive());
}

}  // namespace
}  // namespace Korvel::Game::Effects
