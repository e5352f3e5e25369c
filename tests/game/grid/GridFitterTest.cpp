/*
 * Checks how a grid is scaled and placed to fit the world a camera sees, less a band at the top
 * and one at the bottom. The scale is the smaller of visible width over grid width and usable
 * height over grid height, and the centre moves up by half of bottom band minus top band. The
 * fitter does this already in its Constructor, so screen, insets, camera position and grid are set
 * before it; FitAds and FitNoAds fit again later.
 */
#include "game/grid/GridFitter.h"

#include "engine/loop/Runtime.h"
#include "engine/null/NullFontLoader.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "game/grid/GameCamera.h"
#include "game/grid/GridSettings.h"
#include "game/grid/GridTiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Korvel::Game::Grid {
namespace {

using Engine::Vector2Int;

constexpr float TOLERANCE = 1e-4f;

// A 9:16 screen seen by a camera of orthographic size 5: the visible world is 5.625 × 10.
class GridFitterTest : public ::testing::Test {
protected:
    GridFitterTest() { graphics.GetScreen().SetSize(1080, 1920); }

    // The grid keeps the settings it was generated with, so they live as long as the test.
    GridFitter& Fit(const GridSettings& settings) {
        // Each copy has its own heap block, so when kept grows the pointers move but the settings
        // the grid refers to do not. The tile list can be empty because the size comes from the
        // settings.
        grid.GenerateGrid(*kept.emplace_back(std::make_unique<GridSettings>(settings)), {}, false);
        GridFitter& fitter = grid.GameObject().AddComponent<GridFitter>();
        fitter.Constructor(grid, gameCamera);
        return fitter;
    }
    float Scale() const { return grid.Transform().LocalScale().x; }
    float CentreY() const { return grid.Transform().Position().y; }

    Engine::Graphics graphics{std::make_unique<Engine::NullFontLoader>()};
    Engine::Runtime runtime;
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Camera");
    Engine::CameraComponent& camera = cameraObject.AddComponent<Engine::CameraComponent>();
    GameCamera& gameCamera = cameraObject.AddComponent<GameCamera>();
    GridTiles& grid = Engine::GameObject::Create("Grid").AddComponent<GridTiles>();
    std::vector<std::unique_ptr<GridSettings>> kept;
};

TEST_F(GridFitterTest, TheCameraReportsItsVisibleWorld) {
    EXPECT_NEAR(5.625f, gameCamera.CameraWorldSize().x, TOLERANCE);
    EXPECT_NEAR(10, gameCamera.CameraWorldSize().y, TOLERANCE);
    // Without a CameraComponent on its object a GameCamera answers null and a zero size.
    auto& bare = Engine::GameObject::Create("No camera").AddComponent<GameCamera>();
    EXPECT_EQ(nullptr, bare.Camera());
    EXPECT_EQ((Engine::Vector2{0, 0}), bare.CameraWorldSize());
}

TEST_F(GridFitterTest, ATallGridShrinksToTheUsableHeightBetweenTheBands) {
    GridFitter& fitter = Fit(GridSettings());  // 7.7 × 11 with its margin
    // Of the 10 visible units the bands take 1 and 2, leaving 7. The centre moves by (2 - 1) / 2 =
    // 0.5. The height decides, since 7 / 11 = 0.636 is below the width's 5.625 / 7.7 = 0.731.
    EXPECT_NEAR(7, fitter.CameraHeight(), TOLERANCE);
    EXPECT_NEAR(1, fitter.TopOffset(), TOLERANCE);
    EXPECT_NEAR(2, fitter.BottomOffset(), TOLERANCE);
    EXPECT_NEAR(0.5f, CentreY(), TOLERANCE) << "the centre sits half the band difference above the camera";
    EXPECT_NEAR(7.0f / 11.0f, Scale(), TOLERANCE);
    EXPECT_NEAR(0.5f, fitter.GridCenterPosition().y, TOLERANCE);
}

TEST_F(GridFitterTest, AWideGridIsLimitedByTheVisibleWidth) {
    // The step is 0.9 + 0.1 = 1 and the margin adds a cell on each side, hence (7 + 2) × (9 + 2).
    // Here 5.625 / 9 = 0.625 is the smaller factor, just below 7 / 11 = 0.636.
    Fit(GridSettings({7, 9}, 1, 0.9f, 0.1f));  // 9 × 11
    EXPECT_NEAR(5.625f / 9.0f, Scale(), TOLERANCE);
}

TEST_F(GridFitterTest, ASmallGridGrowsToTheLargestScaleThatFits) {
    struct Case {
        const char* name;
        GridSettings settings;
        float scale;
    };
    // In the first case 5.625 / 4.4 = 1.28 is below 7 / 4.4 = 1.59; in the second 7 / 5.5 = 1.27
    // is below 5.625 / 3.3 = 1.70. The third expects 1 on a grid that was enlarged before, so a
    // fit must replace the old scale and not multiply it.
    const Case cases[] = {
        {"width limits", GridSettings({2, 2}, 1, 1, 0.1f), 5.625f / 4.4f},  // 4.4 × 4.4
        {"height limits", GridSettings({1, 3}, 1, 1, 0.1f), 7.0f / 5.5f},   // 3.3 × 5.5
        {"exactly the height", GridSettings({1, 5}, 0, 1, 0.4f), 1.0f},     // 1.4 × 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fit(c.settings);
        EXPECT_NEAR(c.scale, Scale(), TOLERANCE);
        const Engine::Vector2 world = c.settings.WorldSize();
        EXPECT_LE(world.x * Scale(), 5.625f + TOLERANCE);
        EXPECT_LE(world.y * Scale(), 7 + TOLERANCE);
    }
}

TEST_F(GridFitterTest, ANotchWidensTheTopBand) {
    graphics.GetScreen().SetSafeAreaInsets({0, 96, 0, 0});  // 5 % of 1920 pixels
    GridFitter& fitter = Fit(GridSettings());
    // The offset is a fraction of the screen height, 96 / 1920 = 0.05, or 0.5 of the 10 world
    // units. The top band grows to 1.5, which leaves 6.5 and puts the centre at (2 - 1.5) / 2 =
    // 0.25.
    EXPECT_NEAR(0.05f, fitter.CalcTopOffset(), TOLERANCE);
    EXPECT_NEAR(6.5f, fitter.CameraHeight(), TOLERANCE);
    EXPECT_NEAR(0.25f, CentreY(), TOLERANCE);
    EXPECT_NEAR(6.5f / 11.0f, Scale(), TOLERANCE);
}

TEST_F(GridFitterTest, TheBannerLayoutUsesItsOwnBandsAroundTheCameraPosition) {
    cameraObject.Transform().SetPosition({2, 3, -10});
    GridFitter& fitter = Fit(GridSettings());
    fitter.FitAds();
    // A height of 8 with the centre on the camera's y means two equal bands of 1. The height still
    // limits, narrowly: 8 / 11 = 0.727 against 0.731 for the width.
    EXPECT_NEAR(8, fitter.CameraHeight(), TOLERANCE);
    EXPECT_NEAR(2, grid.Transform().Position().x, TOLERANCE);
    EXPECT_NEAR(3, CentreY(), TOLERANCE);
    EXPECT_NEAR(8.0f / 11.0f, Scale(), TOLERANCE);
    fitter.FitNoAds();
    EXPECT_NEAR(3.5f, CentreY(), TOLERANCE);
}

TEST_F(GridFitterTest, WithoutAGridOnlyThePositionIsSet) {
    GridFitter& fitter = grid.GameObject().AddComponent<GridFitter>();
    fitter.Constructor(grid, gameCamera);
    // The grid has no size yet, so no scale can be worked out and it stays 1, while the centre
    // still moves.
    EXPECT_NEAR(0.5f, CentreY(), TOLERANCE);
    EXPECT_EQ(1, Scale());
    EXPECT_EQ(0, fitter.CalcTopOffset()) << "no notch";
}

}  // namespace
}  // namespace Korvel::Game::Grid
