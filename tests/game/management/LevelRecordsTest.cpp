/*
 * Checks how a result becomes stars and how best results and running totals are kept in the stored
 * settings. Stars depend only on the level's reward thresholds. Records are merged part by part
 * with what is stored, and the totals for levels won and stars follow from those records. The
 * calls take the level index from 0, while the stored keys end in the level number from 1.
 */
#include "game/management/LevelRecords.h"

#include "engine/settings/StoredSettings.h"
#include "game/management/PlayStatistics.h"
#include "game/settings/Level.h"
#include "game/settings/TestAssets.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvel::Game::Management {
namespace {

using Engine::StoredSettings;

// The text goes between the brackets of the rewards list, so an empty string makes a level without
// thresholds.
Settings::Level MakeLevel(const std::string& rewards) {
    auto result = Tests::ReadAsset<Settings::Level>(R"({"gridSettings": {"size": [2, 2]}, "rewards": [)" +
                                                    rewards + "]}");
    EXPECT_FALSE(result.HasErrors()) << rewards;
    return std::move(result.asset);
}

class LevelRecordsTest : public ::testing::Test {
protected:
    Engine::StoredSettingsFolder _settings{"korvel-records"};
};

TEST_F(LevelRecordsTest, StarsComeFromTheRewardThresholds) {
    // Thresholds out of order on purpose: the stars follow their values, not the list.
    const std::string three = R"({"type": "Hint", "score": 40}, {"type": "Hint", "score": 15},
        {"type": "Shuffle", "score": 25})";
    struct Case {
        std::string rewards;
        std::int32_t result;
        std::int32_t stars;
    };
    // Reaching the highest threshold gives three stars, the second highest two, anything less one.
    // With 15, 25 and 40, a result of 24 has passed 15 and still gets one. A single threshold has
    // no two-star step, and a level without thresholds gives three.
    const Case cases[] = {
        {three, 0, 1},
        {three, 24, 1},
        {three, 25, 2},
        {three, 39, 2},
        {three, 40, 3},
        {three, 500, 3},
        {R"({"type": "Hint", "score": 10})", 9, 1},
        {R"({"type": "Hint", "score": 10})", 10, 3},
        {R"({"type": "Hint", "score": 10}, {"type": "Hint", "score": 30})", 10, 2},
        {"", 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stars, LevelRecords::Stars(MakeLevel(c.rewards), c.result))
            << c.rewards << " " << c.result;
}

TEST_F(LevelRecordsTest, ARecordOnlyImprovesEachPartOnItsOwn) {
    EXPECT_FALSE(LevelRecords::Get(4).IsWon());
    // Record returns the merged record, not the one passed in; the first result of a level is
    // taken as it is.
    EXPECT_EQ((LevelRecord{2, 80, 61.5f}), LevelRecords::Record(4, {2, 80, 61.5f}));
    // Fewer stars and points but faster: only the time improves.
    EXPECT_EQ((LevelRecord{2, 80, 40}), LevelRecords::Record(4, {1, 50, 40}));
    // More stars and points but slower: the time stays.
    EXPECT_EQ((LevelRecord{3, 95, 40}), LevelRecords::Record(4, {3, 95, 70}));
    EXPECT_EQ((LevelRecord{3, 95, 40}), LevelRecords::Get(4));
    EXPECT_FALSE(LevelRecords::Get(3).IsWon());

    const PlayStatistics totals = PlayStatistics::Read();
    // Three results of one level count as one win with its best stars, 3, and not as their sum of
    // 6.
    EXPECT_EQ(1, totals.levelsWon);
    EXPECT_EQ(3, totals.stars);
}

TEST_F(LevelRecordsTest, RecordsAndTotalsSurviveARestart) {
    LevelRecords::Record(0, {1, 20, 30});
    LevelRecords::Record(1, {3, 50, 90});
    PlayStatistics::Add(PlayStatistics::HINTS_USED_KEY);
    // Add counts one by default, so 1 + 2 gives 3 hints. OfferCombo keeps the highest value, so
    // the later 2 does not replace the 4.
    PlayStatistics::Add(PlayStatistics::HINTS_USED_KEY, 2);
    PlayStatistics::OfferCombo(4);
    PlayStatistics::OfferCombo(2);
    _settings.Restart();

    EXPECT_EQ((LevelRecord{1, 20, 30}), LevelRecords::Get(0));
    EXPECT_EQ((LevelRecord{3, 50, 90}), LevelRecords::Get(1));
    const PlayStatistics totals = PlayStatistics::Read();
    EXPECT_EQ(2, totals.levelsWon);
    EXPECT_EQ(4, totals.stars);
    EXPECT_EQ(3, totals.hintsUsed);
    EXPECT_EQ(4, totals.bestCombo);
    EXPECT_EQ(0, totals.gamesPlayed);
}

TEST_F(LevelRecordsTest, StoredValuesOutOfRangeReadAsTheNearestValidOnes) {
    StoredSettings::SetInt("Level_Stars_1", 9);
    StoredSettings::SetInt("Level_Best_Score_1", -5);
    StoredSettings::SetFloat("Level_Best_Time_1", -3);
    StoredSettings::SetString("Level_Stars_2", "three");
    // Stars are capped at 3, negative score and time become 0. The text stored where a number
    // belongs makes the next level read as an empty record.
    EXPECT_EQ((LevelRecord{3, 0, 0}), LevelRecords::Get(0));
    EXPECT_EQ(LevelRecord{}, LevelRecords::Get(1));
}

}  // namespace
}  // namespace Korvel::Game::Management
