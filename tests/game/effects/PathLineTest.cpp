/*
 * Checks the line that flashes along a merge path, by stepping a headless loop and reading the
 * renderer's alpha and points. The flash rises for 16 frames (0.25 s) and falls for 16 more.
 * Further cases add a glow on a second renderer and leave the renderer out.
 */
#include "game/effects/PathLine.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Game::Effects {
namespace {

using Engine::Vector3;

constexpr double FRAME_TIME = 1.0 / 64.0;

TEST(PathLine, FlashesAlongThePathAndKeepsItsPoints) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime, FRAME_TIME);
    Engine::GameObject& object = Engine::GameObject::Create("Line");
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetColor({0.2f, 0.6f, 1, 1});
    auto& pathLine = object.AddComponent<PathLine>();
    // PathLine was handed no renderer, which is why the LineRenderer is added to the object before
    // it.
    EXPECT_EQ(&line, pathLine.Line()) << "found on its own object";

    const std::vector<Vector3> path{{0, 0, 0}, {0, 1.1f, 0}, {1.1f, 1.1f, 0}};
    const Engine::Tween flash = pathLine.Show(path);
    EXPECT_EQ(path, line.Positions());
    EXPECT_EQ(0, line.GetColor().a) << "invisible at the start";
    EXPECT_EQ(0.6f, line.GetColor().g) << "only the alpha is animated";
    driver.Step(16);
    EXPECT_NEAR(1, line.GetColor().a, 1e-4f);
    driver.Step(16);
    EXPECT_NEAR(0, line.GetColor().a, 1e-4f);
    // At frame 32 the alpha is back at zero; one more frame lets the tween finish, so the last
    // check doesn't hang on rounding at the exact end.
    driver.Step();
    EXPECT_FALSE(flash.IsActive());
    EXPECT_EQ(path, line.Positions());
}

TEST(PathLine, AGlowUnderTheLineFollowsThePathAndFadesWithIt) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime, FRAME_TIME);
    Engine::GameObject& object = Engine::GameObject::Create("Line");
    object.AddComponent<Engine::LineRenderer>();
    auto& glow = Engine::GameObject::Create("Glow", &object.Transform()).AddComponent<Engine::LineRenderer>();
    auto& pathLine = object.AddComponent<PathLine>();
    pathLine.SetGlow(&glow);
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}};
    pathLine.Show(path);
    EXPECT_EQ(path, glow.Positions());
    // Frame 16 is the peak of the flash, the moment when the glow's alpha is highest.
    driver.Step(16);
    const float peak = glow.GetColor().a;
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 1.0f) << "fainter than the line";
    // 16 + 17 = 33 frames, one past the half second the flash takes.
    driver.Step(17);
    EXPECT_NEAR(0, glow.GetColor().a, 1e-4f);
}

TEST(PathLine, WithoutALineRendererShowsNothing) {
    Engine::Runtime runtime;
    auto& pathLine = Engine::GameObject::Create("Line").AddComponent<PathLine>();
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(nullptr, pathLine.Line());
    // Show still returns a tween here, an inactive one, so a caller can query it without checking
    // for a renderer first.
    EXPECT_FALSE(pathLine.Show(path).IsActive());
}

}  // namespace
}  // namespace Korvel::Game::Effects
