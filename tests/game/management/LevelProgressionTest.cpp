/*
 * Checks how a level is chosen and prepared for play and how finishing it moves the stored
 * progress on. A test makes levels from JSON, builds a LevelProgression over them and prepares it:
 * the index is read from the stored settings, then level, saved record and icons become a
 * PreparedPlay. After that it completes the level, claims rewards or steps back, and looks at the
 * stored keys. The stored settings, the restart flag and the replay index are shared between
 * progressions, so what one progression leaves there affects the next.
 */
#include "game/management/LevelProgression.h"

#include "engine/platform/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "game/features/TestFeatures.h"
#include "game/generators/IconsGenerator.h"
#include "game/generators/LevelChoice.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/settings/TestAssets.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Korvel::Game::Management {
namespace {

using Engine::LogLevel;
using Engine::StoredSettings;
using Engine::Vector2Int;
using Settings::Level;

// Read errors fail the test and print the JSON, but the level is returned all the same, so the
// test runs on.
std::shared_ptr<const Level> MakeLevel(const std::string& json) {
    auto result = Tests::ReadAsset<Level>(json);
    EXPECT_FALSE(result.HasErrors()) << json;
    return std::make_shared<const Level>(std::move(result.asset));
}

// A grid of width × height with the given time and extra members.
std::shared_ptr<const Level> GridLevel(int width, int height, float time, const std::string& extra = "") {
    // Doubled braces come out as single ones, and the comma is added only when there is an extra
    // member. GridLevel(2, 2, 60) gives {"gridSettings": {"size": [2, 2]}, "time": 60}.
    return MakeLevel(Engine::Format(R"({{"gridSettings": {{"size": [{0}, {1}]}}, "time": {2}{3}}})", width,
                                    height, time, extra.empty() ? "" : ", " + extra));
}

class LevelProgressionTest : public ::testing::Test {
protected:
    LevelProgressionTest() {
        std::vector<std::string> icons;
        // Each icon gets a different name, so that tests can tell pictures apart by comparing
        // strings.
        for (int i = 0; i < 12; ++i)
            icons.push_back(Engine::Format("icon{0}", i));
        _iconSettings = Settings::IconsGeneratorSettings(
            {{true, std::make_shared<const Settings::IconsCollection>("Test", std::move(icons))}});
        _icons.Constructor(_iconSettings);
    }

    // A fixed seed makes the shuffled tiles the same on every run.
    void SetUp() override { Engine::Random::InitState(7); }

    // The numbers in levelsSendEvent count levels from 1, unlike the stored index, which counts
    // from 0. Left empty, no level has the extra event due.
    LevelProgression Progression(std::vector<std::shared_ptr<const Level>> levels,
                                 std::vector<std::int32_t> levelsSendEvent = {}) {
        LevelManagerSettings settings;
        settings.levels = std::move(levels);
        settings.levelsSendEvent = std::move(levelsSendEvent);
        return LevelProgression(std::move(settings));
    }

    // Reads the index before preparing, since Prepare works on the index held by the progression.
    // A test may therefore change the stored number and call this again on the same progression to
    // get the other level.
    std::optional<PreparedPlay> Prepare(LevelProgression& progression, const SavedLevel& saved = {}) {
        progression.ReadLevelIndex();
        return progression.Prepare(saved, _icons, _container);
    }

    Engine::StoredSettingsFolder _settings{"korvel-progression"};
    Engine::LogCapture _log;
    // Declared before the generator that is set up from it, so it is destroyed after the
    // generator.
    Settings::IconsGeneratorSettings _iconSettings;
    Generators::IconsGenerator _icons;
    Engine::Container _container;
};

TEST_F(LevelProgressionTest, AFirstStartPlaysTheFirstLevelInShuffledPairs) {
    const auto first = GridLevel(5, 8, 120, R"("uniqueImages": 8)");
    auto progression = Progression({first, GridLevel(2, 2, 60)});
    const auto play = Prepare(progression);
    ASSERT_TRUE(play);

    EXPECT_EQ(0, progression.LevelIndex());
    ASSERT_NE(nullptr, progression.Level());
    // Another object with the same text: the play works on its own copy of the level, and the
    // listed one stays as it was read.
    EXPECT_NE(static_cast<const Settings::ILevel*>(first.get()), progression.Level());
    EXPECT_EQ(first->ToString(), progression.Level()->ToString());
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "<b>[Level Manager]</b> Level = " + first->ToString()));
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "<b>[Icons Generator]</b> Icons collection = (Name: Test;"));
    ASSERT_NE(nullptr, progression.IconsCollection());

    EXPECT_EQ(120.0f, play->timerStart);
    EXPECT_EQ(std::nullopt, play->restoredScore);
    EXPECT_FALSE(play->restored);
    EXPECT_FALSE(play->useCellsPosition);
    ASSERT_EQ(40u, play->tiles.size());
    std::map<std::int32_t, int> perIcon;
    std::map<std::int32_t, std::string> pictures;
    for (const auto& tile : play->tiles) {
        ++perIcon[tile.id];
        EXPECT_EQ(std::nullopt, tile.position);
        // emplace keeps the first picture stored for an id, so this fails as soon as a later tile
        // with the same id shows a different one.
        EXPECT_TRUE(pictures.emplace(tile.id, tile.icon).first->second == tile.icon);
    }
    // 20 pairs over 8 icons: icons 0 to 3 three pairs each, icons 4 to 7 two pairs each.
    EXPECT_EQ((std::map<std::int32_t, int>{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}),
              perIcon);
    std::set<std::string> distinctPictures;
    for (const auto& [id, picture] : pictures)
        distinctPictures.insert(picture);
    // As many pictures as ids means that no two ids share a picture.
    EXPECT_EQ(8u, distinctPictures.size());

    EXPECT_EQ((LevelProductEvent{"kv_level_started", {}, false, 1}), play->startEvent);
}

TEST_F(LevelProgressionTest, ThePlaysFeaturesAreInjectedWithTheScene) {
    Tests::RegisterTestFeatures();
    const auto level =
        GridLevel(2, 2, 60, R"("features": [{"type": "CounterFeature"}, null, {"type": "CounterFeature"}])");
    Tests::FeatureDependency dependency;
    _container.BindInstance(dependency);
    auto progression = Progression({level});
    ASSERT_TRUE(Prepare(progression));

    const auto features = progression.Level()->Features();
    // The null entry in the JSON list is dropped, which leaves two features out of three entries.
    ASSERT_EQ(2u, features.size());
    // Preparing only registers the features with the container. They have no dependency until
    // Initialize runs, so code that needs one must not run before that.
    for (const auto* feature : features)
        EXPECT_EQ(nullptr, dynamic_cast<const Tests::CounterFeature&>(*feature).Dependency());
    _container.Initialize();
    for (const auto* feature : features)
        EXPECT_EQ(&dependency, dynamic_cast<const Tests::CounterFeature&>(*feature).Dependency());
    // The injection went into the play's copy; the feature of the listed level is still without a
    // dependency and can be copied again for another play.
    EXPECT_EQ(nullptr, dynamic_cast<const Tests::CounterFeature&>(*level->Features()[0]).Dependency());
}

TEST_F(LevelProgressionTest, OnlyALevelWithATimeAboveZeroStartsTheCountdown) {
    // Zero falls on the untimed side together with negative times; only a value above it gives the
    // timer a start.
    const std::pair<float, std::optional<float>> cases[] = {
        {30, 30.0f}, {0, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [time, expected] : cases) {
        auto progression = Progression({GridLevel(2, 2, time)});
        EXPECT_EQ(expected, Prepare(progression)->timerStart) << time;
    }
}

TEST_F(LevelProgressionTest, AFixedLayoutGivesItsTilesRowByRowAtTheirCells) {
    // The outer list of the matrix is y and the inner one x: the 2 that opens the second row
    // becomes a tile at {0, 1}.
    auto progression =
        Progression({GridLevel(3, 2, 0, R"("uniqueImages": 3, "matrix": [[0, 1, 2], [2, 1, 5]])")});
    const auto play = Prepare(progression);
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->useCellsPosition);
    std::vector<std::pair<std::int32_t, Vector2Int>> tiles;
    for (const auto& tile : play->tiles)
        tiles.emplace_back(tile.id, tile.position.value_or(Vector2Int{-9, -9}));
    // Icon 5 of a play with three icons wraps round to 2.
    EXPECT_EQ((std::vector<std::pair<std::int32_t, Vector2Int>>{
                  {0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}, {2, {0, 1}}, {1, {1, 1}}, {2, {2, 1}}}),
              tiles);
}

TEST_F(LevelProgressionTest, PastTheListTheSameIndexAlwaysMeetsTheSameWeightedLevel) {
    std::vector<std::shared_ptr<const Level>> levels;
    std::vector<std::optional<float>> weights;
    for (int i = 0; i < 30; ++i) {
        // uniqueImages differs for each level and so identifies which one was chosen, even on a
        // copy. The weights run 1, 2, 3 and then repeat.
        levels.push_back(
            GridLevel(2, 2, 60, Engine::Format(R"("uniqueImages": {0}, "weight": {1})", i + 1, 1 + i % 3)));
        weights.push_back(levels.back()->Weight());
    }
    // The list ends at index 29, so 30 is the first index past it; -1 lies before its start and is
    // handled the same way.
    for (std::int32_t index : {30, 31, 57, -1}) {
        StoredSettings::SetInt("Level_Number", index);
        // The expected level comes from the same chooser, so this test covers the index and
        // weights handed to it, not how it spreads its choices.
        const std::size_t expected = Generators::ChooseLevel(index, weights).value();
        // A second, newly built progression has to arrive at the same level, so the choice may
        // depend on nothing but index and weights.
        for (int replay = 0; replay < 2; ++replay) {
            auto progression = Progression(levels);
            ASSERT_TRUE(Prepare(progression)) << index;
            EXPECT_EQ(levels[expected]->UniqueImages(), progression.Level()->UniqueImages()) << index;
            // GetLevel returns the listed object itself, while Level gives the copy made for the
            // play.
            EXPECT_EQ(levels[expected], progression.GetLevel(index));
        }
    }
}

TEST_F(LevelProgressionTest, WithoutALevelNothingIsPrepared) {
    // Index 1 meets a null entry in the first list; in the second there is no level at all to fall
    // back on.
    for (auto levels : {std::vector<std::shared_ptr<const Level>>{GridLevel(2, 2, 0), nullptr},
                        std::vector<std::shared_ptr<const Level>>{}}) {
        StoredSettings::SetInt("Level_Number", 1);
        auto progression = Progression(levels);
        EXPECT_EQ(std::nullopt, Prepare(progression));
        EXPECT_EQ(nullptr, progression.Level());
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "<b>[Level Manager]</b> Level cannot be null!"));
        // Without this the message of the first case would satisfy the check of the second.
        _log.Clear();
    }
}

TEST_F(LevelProgressionTest, TheSavedLevelOfThisIndexIsRestored) {
    StoredSettings::SetInt("Level_Number", 1);
    const SavedLevel saved{1, {{1, {0, 0}}, {9, {3, 3}}, {4, {2, 1}}, {4, {1, 2}}}, 45.5f, 17, 30.25f};
    for (const float time : {120.0f, -1.0f}) {
        // The level also brings a matrix, yet the tiles below are the saved ones: a record that
        // fits takes precedence over the fixed layout.
        auto progression =
            Progression({GridLevel(2, 2, 0), GridLevel(4, 4, time, R"("uniqueImages": 8, "matrix": [[0]])")});
        const auto play = Prepare(progression, saved);
        ASSERT_TRUE(play);
        EXPECT_TRUE(play->restored);
        // A saved time is used only if the level itself is timed. With a limit of -1 the saved
        // 45.5 is ignored and no countdown starts.
        EXPECT_EQ(time > 0 ? std::optional<float>(45.5f) : std::nullopt, play->timerStart);
        EXPECT_EQ(17, play->restoredScore);
        // The time spent goes on from the saved value, so the duration reported at the end covers
        // the play before the break too.
        EXPECT_EQ(30.25f, progression.Duration());
        EXPECT_TRUE(play->useCellsPosition);
        std::vector<std::pair<std::int32_t, Vector2Int>> tiles;
        for (const auto& tile : play->tiles)
            tiles.emplace_back(tile.id, tile.position.value());
        // Icon 9 of a play with eight icons is icon 1.
        EXPECT_EQ((std::vector<std::pair<std::int32_t, Vector2Int>>{
                      {1, {0, 0}}, {1, {3, 3}}, {4, {2, 1}}, {4, {1, 2}}}),
                  tiles);
        // The start was already reported when this play began, so a restored one does not report
        // it again.
        EXPECT_EQ(std::nullopt, play->startEvent);
    }
}

TEST_F(LevelProgressionTest, ASavedLevelOfAnotherIndexOrThatDoesNotFitStartsAfresh) {
    StoredSettings::SetInt("Level_Number", 0);
    // warned is false only for the record of another index, which is passed over silently. A
    // record of the right index that does not fit is logged.
    struct Case {
        SavedLevel saved;
        bool warned;
    };
    const Case cases[] = {
        {{1, {{0, {0, 0}}, {0, {1, 0}}}, 10, 5, 3}, false},
        {{0, {{0, {0, 0}}, {0, {2, 0}}}, 10, 5, 3}, true},   // outside the 2 × 2 grid
        {{0, {{0, {0, 0}}, {0, {0, -1}}}, 10, 5, 3}, true},  // outside
        {{0, {{0, {1, 1}}, {0, {1, 1}}}, 10, 5, 3}, true},   // two tiles in one cell
        {{0, {}, 10, 5, 3}, true},                           // nothing to play
    };
    for (const Case& c : cases) {
        auto progression = Progression({GridLevel(2, 2, 60)});
        const auto play = Prepare(progression, c.saved);
        ASSERT_TRUE(play);
        // Nothing of the record may leak into the new play: its time 10, score 5 and duration 3
        // all differ from the values expected here.
        EXPECT_FALSE(play->restored);
        EXPECT_EQ(60.0f, play->timerStart);
        EXPECT_EQ(std::nullopt, play->restoredScore);
        EXPECT_EQ(4u, play->tiles.size());
        EXPECT_EQ(0.0f, progression.Duration());
        EXPECT_TRUE(play->startEvent);
        EXPECT_EQ(c.warned, _log.Contains(LogLevel::Warning, "The saved level does not fit the grid"));
        _log.Clear();
    }
}

TEST_F(LevelProgressionTest, ARestartSendsNoStartEventAndClearsTheFlag) {
    // The flag is static and is used up by the next Prepare. It silences the start event of that
    // one play; the progression built after it reports its start again.
    LevelProgression::SetIsRestarted(true);
    auto restarted = Progression({GridLevel(2, 2, 60)});
    EXPECT_EQ(std::nullopt, Prepare(restarted)->startEvent);
    EXPECT_FALSE(LevelProgression::IsRestarted());
    auto next = Progression({GridLevel(2, 2, 60)});
    EXPECT_TRUE(Prepare(next)->startEvent);
}

TEST_F(LevelProgressionTest, TheExtraLevelEventIsDueForTheListedLevelNumbers) {
    const std::vector<std::shared_ptr<const Level>> levels = {GridLevel(2, 2, 60), GridLevel(2, 2, 60),
                                                              GridLevel(2, 2, 60)};
    for (std::int32_t index : {0, 1, 2}) {
        StoredSettings::SetInt("Level_Number", index);
        auto progression = Progression(levels, {1, 3});
        // Indices 0, 1 and 2 are the level numbers 1, 2 and 3. With 1 and 3 listed, only index 1
        // has no extra event due.
        const auto event = Prepare(progression)->startEvent.value();
        EXPECT_EQ(index + 1, event.levelNumber);
        EXPECT_EQ(index != 1, event.levelEventDue) << index;
        // The indices go upwards, so each level is completed for the first time and there is an
        // event for value() to read.
        auto finished = progression.LevelCompleted(0, 0).value();
        EXPECT_EQ(index != 1, finished.levelEventDue) << index;
    }
}

TEST_F(LevelProgressionTest, AFirstCompletionIsReportedAndEveryCompletionAdvances) {
    std::vector<std::shared_ptr<const Level>> levels(6, GridLevel(2, 2, 120));
    StoredSettings::SetInt("Level_Number", 4);
    auto progression = Progression(levels);
    Prepare(progression);

    const auto first = progression.LevelCompleted(30, 45.4f);
    ASSERT_TRUE(first);
    EXPECT_EQ("kv_level_finished", first->name);
    // The duration of a timed level is its limit minus the time left: 120 - 45.4 = 74.6, reported
    // as 75.
    EXPECT_EQ((EventParameters{{"level_score", "30"}, {"level_duration", "75"}}), first->parameters);
    // The count is set from the index, 4 + 1 = 5, and not by counting completions; only one level
    // was completed here.
    EXPECT_EQ(5, StoredSettings::GetInt("Unique_Levels_Count"));
    EXPECT_EQ(5, StoredSettings::GetInt("Level_Number"));
    EXPECT_EQ(5, progression.LevelIndex());

    // Goes back to index 4, which the count of 5 already covers. Completing it again gives no
    // event and leaves the count alone, but still advances the stored index.
    progression.PrevLevel();
    EXPECT_EQ(4, StoredSettings::GetInt("Level_Number"));
    EXPECT_EQ(std::nullopt, progression.LevelCompleted(30, 45.4f));
    EXPECT_EQ(5, StoredSettings::GetInt("Unique_Levels_Count"));
    EXPECT_EQ(5, StoredSettings::GetInt("Level_Number"));
}

// The finish event's level number parameter is read from the stored index: it goes out before the
// index advances.
TEST_F(LevelProgressionTest, TheFinishIsSentBeforeTheStoredIndexAdvances) {
    StoredSettings::SetInt("Level_Number", 2);
    auto progression = Progression(std::vector<std::shared_ptr<const Level>>(4, GridLevel(2, 2, 60)));
    Prepare(progression);
    // Starts at a value the stored index does not have here, so a callback that never ran fails
    // the check below.
    std::int32_t storedAtSend = -1;
    progression.LevelCompleted(10, 5, [&](const LevelProductEvent& finished) {
        EXPECT_EQ(3, finished.levelNumber);
        storedAtSend = StoredSettings::GetInt("Level_Number");
    });
    EXPECT_EQ(2, storedAtSend);
    EXPECT_EQ(3, StoredSettings::GetInt("Level_Number"));
}

TEST_F(LevelProgressionTest, RewardsAreCreditedPerTypeOnTopOfThreeCharges) {
    auto progression = Progression({GridLevel(2, 2, 120, R"("rewards": [{"type": "Hint", "score": 100},
        {"type": "Hint", "score": 200}, {"type": "Shuffle", "score": 300}])")});
    Prepare(progression);

    // 250 reaches the Hint thresholds 100 and 200 but not the 300 of Shuffle. A type without a
    // stored key counts as three charges, so Hint becomes 3 + 2 = 5, while Shuffle earns nothing
    // and gets no key.
    const auto finished = progression.LevelCompleted(250, 20);
    EXPECT_EQ(5, StoredSettings::GetInt("Reward_Hint"));
    EXPECT_FALSE(StoredSettings::HasKey("Reward_Shuffle"));
    EXPECT_EQ((EventParameters{{"level_score", "250"},
                               {"level_duration", "100"},
                               {"level_reward_1", "Hint"},
                               {"level_reward_amount_1", "2"}}),
              finished.value().parameters);

    // Each claim credits anew, on top of what is stored: the same score adds two more hints, 5 + 2
    // = 7.
    progression.ClaimRewards(250);
    EXPECT_EQ(7, StoredSettings::GetInt("Reward_Hint"));
    // A threshold counts as reached when the score equals it, so 300 also earns the Shuffle, whose
    // first credit gives 3 + 1 = 4. The hints go from 7 to 9.
    EXPECT_EQ((std::vector<LevelProgression::RewardCount>{{Settings::RewardType::Hint, 2},
                                                          {Settings::RewardType::Shuffle, 1}}),
              progression.ClaimRewardsInternal(300));
    EXPECT_EQ(9, StoredSettings::GetInt("Reward_Hint"));
    EXPECT_EQ(4, StoredSettings::GetInt("Reward_Shuffle"));
    EXPECT_TRUE(progression.ClaimRewardsInternal(99).empty());
}

TEST_F(LevelProgressionTest, TheReportedDurationIsTheTimeUsedOrTheTimeSpent) {
    struct Case {
        float limit;
        float left;
        std::vector<float> frames;
        const char* expected;
    };
    // A limit of zero or more reports limit minus time left. A negative limit reports the added
    // frames instead: 10.25 + 20.5 = 30.75, rounded to 31.
    const Case cases[] = {
        {120, 45.4f, {}, "75"},
        {-1, 0, {10.25f, 20.5f}, "31"},
        {-1, 0, {2.5f}, "2"},  // ties go to the even neighbour
        {0, 0, {8}, "0"},      // untimed, but the time limit is 0: 0 minus the timer's 0
    };
    for (const Case& c : cases) {
        // Completing a level advances the index and the count, so each case must start from empty
        // settings to play index 0 and get a finish event.
        StoredSettings::DeleteAll();
        auto progression = Progression({GridLevel(2, 2, c.limit)});
        Prepare(progression);
        for (float frame : c.frames)
            progression.AddDuration(frame);
        const auto finished = progression.LevelCompleted(0, c.left).value();
        // The duration is the second parameter, after the score; rewards, if there are any, follow
        // it.
        EXPECT_EQ(c.expected, finished.parameters[1].second) << c.limit;
    }
}

TEST_F(LevelProgressionTest, SteppingBackHasNoLowerBound) {
    auto progression = Progression({GridLevel(2, 2, 60)});
    Prepare(progression);
    // From index 0 this stores -1. Preparing still works, because an index outside the list is
    // given a level by the weighted choice.
    progression.PrevLevel();
    EXPECT_EQ(-1, StoredSettings::GetInt("Level_Number"));
    auto next = Progression({GridLevel(2, 2, 60)});
    ASSERT_TRUE(Prepare(next));
    EXPECT_EQ(-1, next.LevelIndex());
}

}  // namespace
}  // namespace Korvel::Game::Management

namespace Korvel::Game::Management {
namespace {

TEST_F(LevelProgressionTest, AReplayForStarsLeavesTheProgressionAndTheChargesAlone) {
    const auto rewarded = GridLevel(2, 2, 120, R"("rewards": [{"type": "Hint", "score": 10},
        {"type": "Shuffle", "score": 20}])");
    StoredSettings::SetInt("Level_Number", 3);
    StoredSettings::SetInt("Unique_Levels_Count", 3);
    StoredSettings::SetInt("Reward_Hint", 1);
    // The level in progress is the stored level's; a replay of level 1 must neither take nor lose it.
    const SavedLevel saved{1, {{0, {0, 0}}, {0, {1, 1}}}, 30, 9, 12};
    auto progression = Progression({GridLevel(2, 2, 60), rewarded, GridLevel(2, 2, 60), GridLevel(2, 2, 60)});
    // Takes the place of the stored 3 when the index is read. It is static, so it must be cleared
    // again or it would carry over into later progressions and tests.
    LevelProgression::SetReplayIndex(1);

    const auto play = Prepare(progression, saved);
    ASSERT_TRUE(play);
    EXPECT_EQ(1, progression.LevelIndex());
    // The record has the index being replayed and would fit the grid, yet a replay starts afresh
    // with the full 120.
    EXPECT_FALSE(play->restored);
    EXPECT_EQ(120.0f, play->timerStart);
    EXPECT_EQ(std::nullopt, play->startEvent);

    // A score of 100 is above both thresholds, so a normal completion would credit Hint and
    // Shuffle. In a replay neither the completion nor the claim touches the stored values, and no
    // finish event is returned.
    EXPECT_EQ(std::nullopt, progression.LevelCompleted(100, 50));
    progression.ClaimRewards(100);
    EXPECT_EQ(3, StoredSettings::GetInt("Level_Number"));
    EXPECT_EQ(3, StoredSettings::GetInt("Unique_Levels_Count"));
    EXPECT_EQ(1, StoredSettings::GetInt("Reward_Hint"));
    EXPECT_FALSE(StoredSettings::HasKey("Reward_Shuffle"));

    // Cleared, the stored level is played again and its level in progress restored.
    LevelProgression::SetReplayIndex(std::nullopt);
    // The same progression object is used again; preparing it reads the index anew, now 1, which
    // matches the record.
    StoredSettings::SetInt("Level_Number", 1);
    EXPECT_TRUE(Prepare(progression, saved)->restored);
}

}  // namespace
}  // namespace Korvel::Game::Management
