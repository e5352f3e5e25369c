/*
 * Draws real tiles with a software renderer and checks single pixels of the result. The fixture
 * sets up a camera and a grid filled from the tile template; the test selects one tile, lets the
 * driver run, reads the pixels back and samples world positions through the camera. The colours
 * are checked against bounds and not exact values, as the icons' look depends on the font.
 */
#include "engine/image/PngWriter.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPass.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridSettings.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <vector>

namespace Korvel::Game::Grid {
namespace {

// A 3 × 2 grid of template tiles drawn into a 600 × 400 target; the first tile selected.
class TileLookTest : public ::testing::Test {
protected:
    TileLookTest() {
        pass.SetTarget(&target->GetRenderer(), false);
        auto& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
        // The size is half the visible height, so 3 world units fill 400 pixels and one unit is
        // about 133. The width then shows 4.5 units, enough for three columns at a step of 1.1.
        camera.SetOrthographicSize(1.5f);
        camera.SetBackgroundColor(Engine::Color::FromHex(0x2B3A55));
        const char* icons[] = {"🍎", "🍌", "🍇", "🍇", "🍎", "🍌"};
        std::vector<Tile*> tiles;
        for (int i = 0; i < 6; ++i) {
            Tile& tile = TileTemplate::Build();
            tile.Constructor(bus, TileTemplate::IconSprite(icons[i]), i % 3);
            tiles.push_back(&tile);
        }
        grid.GenerateGrid(settings, tiles, false);
    }

    // The pixel at a world position.
    Engine::Pixel At(const Engine::Image& image, Engine::Vector3 world) const {
        // Cuts the result down to whole pixels without a range check here, so the position has to
        // lie in view.
        auto& camera = *Engine::CameraComponent::Main();
        const Engine::Vector2 pixel = camera.GetCamera().WorldToScreenPoint(Engine::Vector2(world));
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Engine::Graphics graphics{std::make_unique<Engine::SdlFontLoader>()};
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime, 1.0 / 64.0};
    // Declared above pass, which gets a bare pointer to its renderer, and therefore destroyed
    // after it.
    std::unique_ptr<Engine::SoftwareTarget> target = Engine::SoftwareTarget::Create({600, 400});
    Engine::RenderPass pass{runtime, graphics};
    Engine::SignalBus bus;
    // A member and not a local, because the grid keeps using the settings it was generated with.
    GridSettings settings{{3, 2}, 1, 1, 0.1f};
    GridTiles& grid = Engine::GameObject::Create("Grid").AddComponent<GridTiles>();
};

TEST_F(TileLookTest, CardsShowTheirIconsAndTheSelectionTintsTheCardFace) {
    grid.GetCell({0, 0})->ClickHighlighting(true);
    // Drawing happens while the driver steps, so the highlight is set before it and the pixels are
    // read after it.
    driver.Step(16);
    const Engine::Image image = target->ReadPixels();
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "korvel_tiles.png";
    // Written before the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(Engine::PngWriter::Write(image, file));
    std::cout << "Tiles frame: " << file.string() << "\n";

    // Near a card's corner lies its face; the selected card's face is the highlight's yellow.
    const Engine::Vector3 corner{0.36f, 0.36f, 0};
    // A tile is 1 unit wide, so 0.36 from its centre in x and y is still inside the half width of
    // 0.5.
    const Engine::Pixel plain = At(image, grid.GridToWorldPosition(1, 1) + corner);
    EXPECT_GT(plain.r, 200);
    EXPECT_GT(plain.b, 200);
    const Engine::Pixel selected = At(image, grid.GridToWorldPosition(0, 0) + corner);
    EXPECT_GT(selected.r, 200);
    EXPECT_GT(selected.g, 160);
    EXPECT_LT(selected.b, 80);
    // Between the cards the background shows.
    const Engine::Vector3 gap = (grid.GridToWorldPosition(0, 0) + grid.GridToWorldPosition(1, 0)) * 0.5f;
    // The gap between two columns is 0.1 units, about 13 pixels. The background's red is 0x2B =
    // 43, well under the limit of 90.
    const Engine::Pixel background = At(image, gap + Engine::Vector3{0, 0.3f, 0});
    EXPECT_LT(background.r, 90);
    // The icons are colour emoji: the apple's centre is red.
    const Engine::Pixel apple = At(image, grid.GridToWorldPosition(1, 1) + Engine::Vector3{0, -0.1f, 0});
    // Cell (1, 1) holds index 1 * 3 + 1 = 4, the second apple; it is not selected, so no highlight
    // mixes into its red.
    EXPECT_GT(apple.r, 150);
    EXPECT_LT(apple.g, 100);
}

}  // namespace
}  // namespace Korvel::Game::Grid
