/*
 * Checks that world and screen anchors report points in one canvas space, and that a connector
 * turns them into the points of a line. The camera maps a tile from world units to canvas pixels.
 * The connector places its own element on the centre anchor, takes the other anchors' points
 * relative to it, and follows them as frames run.
 */
#include "engine/render/CameraComponent.h"
#include "ui/ScreenTestScene.h"
#include "ui/tutorial/UiAnchor.h"
#include "ui/tutorial/UiLine.h"
#include "ui/tutorial/UiLineAnchorsConnector.h"
#include "ui/tutorial/WorldAnchor.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Tutorial {
namespace {

using Engine::Vector2;

// A 400 x 800 screen whose camera shows 100 pixels per world unit, the world's origin in its middle.
class AnchorsTest : public ::testing::Test {
protected:
    AnchorsTest() {
        camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
        // The size is half the view's height: 8 units span 800 pixels, which makes 100 each, and
        // world (0, 0) lies at canvas (200, 400).
        camera->SetOrthographicSize(4);
    }
    WorldAnchor& Tile(const char* name, Engine::Vector3 position) {
        Engine::GameObject& tile = Engine::GameObject::Create(name);
        tile.Transform().SetPosition(position);
        return tile.AddComponent<WorldAnchor>(camera);
    }

    Testing::ScreenTestScene screen;
    Engine::CameraComponent* camera = nullptr;
};

TEST_F(AnchorsTest, AnchorsGiveCanvasPointsAndScales) {
    WorldAnchor& tile = Tile("Tile", {1, -2, 0});
    tile.Transform().SetLocalScale({0.8f, 0.6f, 1});
    // 200 + 1 × 100 = 300 and 400 - 2 × 100 = 200. The anchor made without a camera further down
    // gives the default point instead.
    EXPECT_EQ((Vector2{300, 200}), tile.Position());
    EXPECT_FLOAT_EQ(0.6f, tile.Scale());
    EXPECT_EQ((Vector2{}), Engine::GameObject::Create("Lost").AddComponent<WorldAnchor>().Position());

    UiAnchor& button = screen.Panel("Hint", {60, 700}, {80, 80}).GameObject().AddComponent<UiAnchor>(1.5f);
    EXPECT_EQ((Vector2{60, 700}), button.Position());
    EXPECT_FLOAT_EQ(1.5f, button.Scale());
    EXPECT_EQ((Vector2{}), Engine::GameObject::Create("Plain").AddComponent<UiAnchor>().Position());
}

TEST_F(AnchorsTest, ConnectorLinesFollowAMovingTile) {
    UiAnchor& centre = screen.Panel("Centre", {200, 600}, {10, 10}).GameObject().AddComponent<UiAnchor>();
    WorldAnchor& first = Tile("First", {1, 0, 0});
    WorldAnchor& second = Tile("Second", {-1, 0, 0});
    Engine::RectTransform& element = screen.Panel("Connector", {0, 0}, {10, 10});
    UiLine& line = element.GameObject().AddComponent<UiLine>();
    element.GameObject().AddComponent<UiLineAnchorsConnector>(
        line, &centre, std::vector<Engine::ObjectRef<Anchor>>{&first, nullptr, &second});

    EXPECT_EQ((Vector2{200, 600}), Vector2(element.Position())) << "moved onto the centre";
    ASSERT_EQ(2u, line.PointCount()) << "one point per present anchor";
    // The first tile lies at canvas (300, 400); less the centre at (200, 600), that is (100,
    // -200). The second, at (100, 400), gives (-100, -200).
    EXPECT_EQ((Vector2{100, -200}), line.Points()[0]);
    EXPECT_EQ((Vector2{-100, -200}), line.Points()[1]);

    first.Transform().SetPosition({1, -1, 0});  // the tile slides down a row
    // One unit down is 100 pixels, so y goes from -200 to -300 once a frame has run.
    screen.Frames(1);
    EXPECT_EQ((Vector2{100, -300}), line.Points()[0]);
    EXPECT_EQ((Vector2{-100, -200}), line.Points()[1]) << "the empty anchor's slot leaves its point alone";
}

}  // namespace
}  // namespace Korvel::UI::Tutorial
