#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "game/generators/IconsGenerator.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/TileGenerator.h"
#include "game/management/Timer.h"
#include "game/pathfinding/PairFinder.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/settings/LevelList.h"
#include "game/support/GameSceneFixture.h"

namespace Korvel::Game::Management {
namespace {

using Engine::StoredSettings;

// The level manager and the saver in the puzzle core's scene, over the shipped levels and icons.
struct Play {
    Play() {
        Engine::GameObject& object = Engine::GameObject::Create("Level");
        timer = &object.AddComponent<Timer>();
        levelManager = &object.AddComponent<LevelManager>();
        levelSaver = &object.AddComponent<LevelSaver>();
        auto& icons = object.AddComponent<Generators::IconsGenerator>();
        auto& tiles = object.AddComponent<TileGenerator>();
        LevelManagerSettings settings;
        settings.levels =
            Engine::Resources::Load<Settings::LevelList>(Settings::LevelList::ASSET_NAME)->Levels();
        levelManager->SetSettings(std::move(settings));
        levelManager->SetLevelSaver(levelSaver);
        iconSettings = std::make_unique<Settings::IconsGeneratorSettings>(
            *Engine::Resources::Load<Settings::IconsGeneratorSettings>(
                Settings::IconsGeneratorSettings::ASSET_NAME));
        scene.container.BindInstance<Settings::IIconsGeneratorSettings>(*iconSettings);
        scene.container.BindInstance<Generators::IconsGenerator, Generators::IIconsGenerator>(icons);
        scene.container.BindInstance<TileGenerator, ITileGenerator>(tiles);
        scene.container.BindInstance<IScoreController>(*scene.score);
        scene.container.BindInstance<Timer, ITimer>(*timer);
        scene.container.BindInstance(*levelManager);
        scene.container.BindInstance(*levelSaver);
    }

    // Merges the first connectable pair through taps.
    void MergeAPair() {
        Grid::Tile* first = nullptr;
        Grid::Tile* second = nullptr;
        scene.pairFinder->GetPair([&](Grid::Tile* from, Grid::Tile* to) {
            first = from;
            second = to;
        });
        ASSERT_TRUE(scene.driver.RunUntil([&] { return first != nullptr; }, 600));
        scene.Tap(*first);
        scene.Tap(*second);
    }

    std::size_t TilesLeft() const {
        std::size_t count = 0;
        for (const Grid::Tile* tile : scene.grid->Tiles())
            count += !tile->IsFree();
        return count;
    }

    Testing::GameSceneFixture scene;
    std::unique_ptr<Settings::IconsGeneratorSettings> iconSettings;
    Timer* timer = nullptr;
    LevelManager* levelManager = nullptr;
    LevelSaver* levelSaver = nullptr;
};

class LevelManagerSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetFolder({});
        StoredSettings::Open(_folder.Path());
        // The second level: timed, without features.
        StoredSettings::SetInt("Level_Number", 1);
    }
    void TearDown() override { StoredSettings::Close(); }

    Engine::TemporaryFolder _folder{"korvel-level-manager"};
};

TEST_F(LevelManagerSceneTest, AFreshPlayFillsTheGridAndStartsTheCountdown) {
    Play play;
    ASSERT_TRUE(play.levelManager->IsPrepared());
    const Engine::Vector2Int size = play.levelManager->Level()->GridSettings()->Size();
    EXPECT_EQ(static_cast<std::size_t>(size.x * size.y), play.TilesLeft());
    EXPECT_EQ(1, play.levelManager->LevelIndex());
    EXPECT_FLOAT_EQ(play.levelManager->Level()->Time() - 1, play.timer->CurrentTime());
}

TEST_F(LevelManagerSceneTest, ASavedPlayComesBackWithItsTilesScoreAndTime) {
    std::vector<std::pair<std::int32_t, Engine::Vector2Int>> before;
    std::int32_t score = 0;
    float time = 0;
    {
        Play play;
        play.MergeAPair();
        play.scene.driver.Step(90);
        for (const Grid::Tile* tile : play.scene.grid->Tiles())
            if (!tile->IsFree())
                before.emplace_back(tile->Id(), tile->Position());
        score = play.scene.score->Score();
        time = play.timer->CurrentTime();
        ASSERT_GT(score, 0);
        play.levelSaver->Save();
    }
    Play restored;
    std::vector<std::pair<std::int32_t, Engine::Vector2Int>> after;
    for (const Grid::Tile* tile : restored.scene.grid->Tiles())
        if (!tile->IsFree())
            after.emplace_back(tile->Id(), tile->Position());
    EXPECT_EQ(before, after);
    EXPECT_EQ(score, restored.scene.score->Score());
    // The countdown's first step is taken as it starts.
    EXPECT_FLOAT_EQ(time - 1, restored.timer->CurrentTime());
}

TEST_F(LevelManagerSceneTest, AfterDeletingTheRecordTheSceneWritesNothing) {
    Play play;
    play.levelSaver->Save();
    ASSERT_FALSE(StoredSettings::GetString("Saved_Level", "").empty());
    play.levelSaver->DeleteSavedLevel();
    play.levelSaver->Save();
    EXPECT_TRUE(StoredSettings::GetString("Saved_Level", "").empty());
    EXPECT_EQ(-1, play.levelSaver->LoadLevel().levelIndex);
}

// Quitting on a loss popup must not hand the play back: the loss takes the record away, and a record
// whose countdown ran out (written before that rule) starts the level over instead of going on untimed.
TEST_F(LevelManagerSceneTest, ALostPlayIsNotKeptAndAContinueKeepsItAgain) {
    {
        Play play;
        play.levelSaver->Save();
        play.levelSaver->MarkLost();
        EXPECT_FALSE(StoredSettings::HasKey("Saved_Level")) << "gone the moment the loss shows";
        play.levelSaver->Save();
        EXPECT_FALSE(StoredSettings::HasKey("Saved_Level"));
        play.levelSaver->ContinueLostPlay();
        play.levelSaver->Save();
        SavedLevel outOfTime = play.levelSaver->LoadLevel();
        ASSERT_EQ(1, outOfTime.levelIndex);
        outOfTime.tiles.resize(outOfTime.tiles.size() - 2);
        outOfTime.time = 0;
        StoredSettings::SetString("Saved_Level", outOfTime.ToJson());
    }
    Play restored;
    const Engine::Vector2Int size = restored.levelManager->Level()->GridSettings()->Size();
    EXPECT_EQ(static_cast<std::size_t>(size.x * size.y), restored.TilesLeft()) << "the level starts over";
    EXPECT_FLOAT_EQ(restored.levelManager->Level()->Time() - 1, restored.timer->CurrentTime())
        << "with its full countdown";
}

TEST_F(LevelManagerSceneTest, CompletingTheLevelAdvancesTheStoredNumber) {
    Play play;
    play.levelManager->LevelCompleted(100);
    EXPECT_EQ(2, StoredSettings::GetInt("Level_Number", 0));
    EXPECT_EQ(2, StoredSettings::GetInt("Unique_Levels_Count", 0));
}

}  // namespace
}  // namespace Korvel::Game::Management
