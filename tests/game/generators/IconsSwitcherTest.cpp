/*
 * Runs the icon switch on small lettered grids and checks which textures the tiles end up with. A
 * letter stands for an icon number, A for 0 up to D for 3, and a tile takes the icon with its
 * number from the new collection. The fixture's Switch wires settings, generator and switcher and
 * then switches at once, so a test prepares the grid, the current collection and the log capture
 * before calling it.
 */
#include "game/generators/IconsSwitcher.h"

#include "analytics/parameters/TileSetParameter.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/settings/StoredSettings.h"
#include "game/generators/IconsGenerator.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/management/LevelProgression.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {
namespace {

using Settings::IconCollectionSettings;
using Settings::IconsCollection;
using Testing::GameSceneFixture;

std::shared_ptr<const IconsCollection> Collection(std::string name, std::vector<std::string> icons) {
    return std::make_shared<const IconsCollection>(std::move(name), std::move(icons));
}

class IconsSwitcherTest : public ::testing::Test {
protected:
    // The wiring follows the dependencies: settings go into the generator, then progression and
    // generator into the switcher.
    void Switch(std::vector<IconCollectionSettings> collections) {
        settings = Settings::IconsGeneratorSettings(std::move(collections));
        generator.Constructor(settings);
        switcher.Constructor(progression, generator);
        switcher.SwitchIcons();
    }
    // Gives the bare texture pointer, so comparisons go by identity: two tiles match when they
    // share one texture.
    const Engine::Texture* Picture(std::int32_t x, std::int32_t y) const {
        return scene.At(x, y).Image().GetTexture().get();
    }

    Engine::StoredSettingsFolder storedSettings{"korvel_icons_switcher"};
    GameSceneFixture scene;
    // Created on scene.grid, so scene must stay declared above it; members are initialised in
    // declaration order.
    IconsSwitcher& switcher = scene.grid->GameObject().AddComponent<IconsSwitcher>();
    Management::LevelProgression progression{Management::LevelManagerSettings{}};
    Settings::IconsGeneratorSettings settings;
    IconsGenerator generator;
    std::shared_ptr<const IconsCollection> fruits = Collection("Fruits", {"🍎", "🍌", "🍇"});
    std::shared_ptr<const IconsCollection> animals = Collection("Animals", {"🐱", "🐶", "🦊"});
};

TEST_F(IconsSwitcherTest, RepaintsEveryTileFromAnotherCollectionKeepingThePairs) {
    scene.Build({"ABC", "CBA"});
    scene.At(0, 0).Remove();
    progression.SetIconsCollection(fruits);
    Engine::Random::InitState(3);
    // Fruits is current, which leaves animals as the one enabled alternative.
    Switch({{true, fruits}, {true, animals}});

    EXPECT_EQ(animals, progression.IconsCollection()) << "the play's collection is replaced";
    EXPECT_EQ("Animals", Analytics::TileSetParameter::Name());
    EXPECT_EQ(Grid::TileTemplate::IconSprite("🐱").GetTexture().get(), Picture(0, 0)) << "removed tiles too";
    EXPECT_EQ(Grid::TileTemplate::IconSprite("🐶").GetTexture().get(), Picture(1, 0));
    EXPECT_EQ(Grid::TileTemplate::IconSprite("🦊").GetTexture().get(), Picture(2, 0));
    // The second row is CBA, so A sits at (2, 1), B at (1, 1) and C at (0, 1); equal pictures
    // there mean that pairs still match.
    EXPECT_EQ(Picture(0, 0), Picture(2, 1));
    EXPECT_EQ(Picture(1, 0), Picture(1, 1));
    EXPECT_EQ(Picture(2, 0), Picture(0, 1));
    EXPECT_NE(nullptr, Picture(0, 0)) << "the emoji font draws the icons";
}

TEST_F(IconsSwitcherTest, WithoutAnotherCollectionNothingChanges) {
    scene.Build({"AB"});
    const Engine::Texture* before = Picture(0, 0);
    progression.SetIconsCollection(fruits);
    Engine::LogCapture log;
    // Animals is disabled and fruits is already current, so no candidate is left and the picture,
    // the collection and the analytics name must stay as they were.
    Switch({{true, fruits}, {false, animals}});
    EXPECT_EQ(fruits, progression.IconsCollection());
    EXPECT_EQ(before, Picture(0, 0));
    EXPECT_EQ(Analytics::TileSetParameter::NO_TILE_SET, Analytics::TileSetParameter::Name());
    EXPECT_TRUE(log.Contains("No other icons collection"));
}

TEST_F(IconsSwitcherTest, ATileWithoutAnIconInTheNewCollectionKeepsItsPicture) {
    scene.Build({"AD"});
    const Engine::Texture* before = Picture(1, 0);
    Engine::LogCapture log;
    // A is number 0 and gets the first animal. D is number 3, past the last index 2 of a
    // three-icon collection, so it is logged and not repainted.
    Switch({{true, animals}});
    EXPECT_EQ(Grid::TileTemplate::IconSprite("🐱").GetTexture().get(), Picture(0, 0));
    EXPECT_EQ(before, Picture(1, 0));
    EXPECT_TRUE(log.Contains("has no icon number 3"));
}

}  // namespace
}  // namespace Korvel::Game::Generators
