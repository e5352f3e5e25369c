#include "game/effects/PathLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "game/effects/IPathLineRenderer.h"

namespace Korvel::Game::Effects {
namespace {

using Engine::Vector3;

constexpr double FRAME_TIME = 1.0 / 64.0;

// A line renderer stand-in.
class TestLine final : public Engine::Component, public IPathLineRenderer {
public:
    Engine::Color GetColor() const override { return color; }
    void SetColor(Engine::Color value) override { color = value; }
    void SetPoints(std::span<const Vector3> value) override { points.assign(value.begin(), value.end()); }

    Engine::Color color{0.2f, 0.6f, 1, 1};
    std::vector<Vector3> points;
};

TEST(PathLine, FlashesAlongThePathAndKeepsItsPoints) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime, FRAME_TIME);
    Engine::GameObject& object = Engine::GameObject::Create("Line");
    auto& line = object.AddComponent<TestLine>();
    auto& pathLine = object.AddComponent<PathLine>();
    EXPECT_EQ(&line, pathLine.Line()) << "found on its own object";

    const std::vector<Vector3> path{{0, 0, 0}, {0, 1.1f, 0}, {1.1f, 1.1f, 0}};
    const Engine::Tween flash = pathLine.Show(path);
    EXPECT_EQ(path, line.points);
    EXPECT_EQ(0, line.color.a) << "invisible at the start";
    EXPECT_EQ(0.6f, line.color.g) << "only the alpha is animated";
    driver.Step(16);
    EXPECT_NEAR(1, line.color.a, 1e-4f);
    driver.Step(16);
    EXPECT_NEAR(0, line.color.a, 1e-4f);
    driver.Step();
    EXPECT_FALSE(flash.IsActive());
    EXPECT_EQ(path, line.points);
}

TEST(PathLine, WithoutALineRendererShowsNothing) {
    Engine::Runtime runtime;
    auto& pathLine = Engine::GameObject::Create("Line").AddComponent<PathLine>();
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(nullptr, pathLine.Line());
    EXPECT_FALSE(pathLine.Show(path).IsActive());
}

}  // namespace
}  // namespace Korvel::Game::Effects
