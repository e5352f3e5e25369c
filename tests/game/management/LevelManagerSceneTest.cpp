/*
 * Builds the game scene from the shipped level list and checks what a play shows on its first
 * frame and what it leaves in the stored settings. Each test constructs a Play, which starts the
 * scene; the level number must already be stored by then, and SetUp does that. Tests about
 * reloading close the scope of the first Play and construct a second one, so that the second
 * starts from what the first wrote.
 */
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/Timer.h"
#include "game/settings/LevelList.h"
#include "game/support/GameSceneFixture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

namespace Korvel::Game::Management {
namespace {

using Engine::StoredSettings;

// The whole play of the shipped levels, as the game scene builds it; its first frame run.
struct Play {
    Play() {
        scene.Start(Engine::Resources::Load<Settings::LevelList>(Settings::LevelList::ASSET_NAME)->Levels());
        // Copied only after Start; the raw pointers refer to objects the scene provides and must
        // not be used once this Play is gone.
        timer = scene.timer;
        levelManager = scene.levelManager;
        levelSaver = scene.levelSaver;
    }

    // Merges the first connectable pair through taps.
    void MergeAPair() { ASSERT_TRUE(scene.MergeAPair()); }
    std::size_t TilesLeft() const { return scene.TilesLeft(); }

    Testing::GameSceneFixture scene{Testing::WholePlay()};
    Timer* timer = nullptr;
    LevelManager* levelManager = nullptr;
    LevelSaver* levelSaver = nullptr;
};

class LevelManagerSceneTest : public ::testing::Test {
protected:
    // The second level: timed, without features.
    void SetUp() override { StoredSettings::SetInt("Level_Number", 1); }

    // Constructed together with the fixture, so it is in place before SetUp writes the level
    // number.
    Engine::StoredSettingsFolder _settings{"korvel-level-manager"};
};

TEST_F(LevelManagerSceneTest, AFreshPlayFillsTheGridAndStartsTheCountdown) {
    Play play;
    ASSERT_TRUE(play.levelManager->IsPrepared());
    const Engine::Vector2Int size = play.levelManager->Level()->GridSettings()->Size();
    EXPECT_EQ(static_cast<std::size_t>(size.x * size.y), play.TilesLeft());
    EXPECT_EQ(1, play.levelManager->LevelIndex());
    // The countdown has taken one step by the end of the first frame, so a level of 60 would read
    // 59 here.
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
        // A score of zero would let the comparison after the reload pass even if the score were
        // never restored.
        ASSERT_GT(score, 0);
        play.levelSaver->Save();
    }
    Play restored;
    std::vector<std::pair<std::int32_t, Engine::Vector2Int>> after;
    for (const Grid::Tile* tile : restored.scene.grid->Tiles())
        if (!tile->IsFree())
            after.emplace_back(tile->Id(), tile->Position());
    // Vectors compare element by element, so the tiles must return in the same order, not just
    // with the same ids and cells.
    EXPECT_EQ(before, after);
    EXPECT_EQ(score, restored.scene.score->Score());
    // The countdown's first step is taken as it starts.
    EXPECT_FLOAT_EQ(time - 1, restored.timer->CurrentTime());
}

TEST_F(LevelManagerSceneTest, AfterDeletingTheRecordTheSceneWritesNothing) {
    Play play;
    play.levelSaver->Save();
    // Proves that a record exists first; otherwise the empty text below would say nothing about
    // the deletion.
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
        // The loss both removed the record and kept Save from writing a new one; continuing lifts
        // that block, so the next Save is stored again.
        play.levelSaver->ContinueLostPlay();
        play.levelSaver->Save();
        SavedLevel outOfTime = play.levelSaver->LoadLevel();
        ASSERT_EQ(1, outOfTime.levelIndex);
        // Two tiles fewer than the full grid, so the full count checked below can only come from a
        // fresh start and not from this record.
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
    // From index 1 both keys become 2: the next index to play, and the count of levels reached up
    // to this one.
    play.levelManager->LevelCompleted(100);
    EXPECT_EQ(2, StoredSettings::GetInt("Level_Number", 0));
    EXPECT_EQ(2, StoredSettings::GetInt("Unique_Levels_Count", 0));
}

}  // namespace
}  // namespace Korvel::Game::Management
