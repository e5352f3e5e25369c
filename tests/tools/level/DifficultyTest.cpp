/*
 * Pins down the numbers behind the difficulty report: the difficulty of a set of plays, the
 * statistics gathered from them, and the drops along a curve. Won and Ended build the plays by
 * hand, so each expected value can be worked out on paper. Of gathers the statistics, and its
 * difficulty has to equal what Difficulty gives for the same plays and limit.
 */
#include "tools/level/DifficultyCurve.h"
#include "tools/level/LevelStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Tools::Level {
namespace {

PlayResult Won(float seconds) {
    PlayResult play;
    play.outcome = Outcome::Victory;
    play.timeUsed = seconds;
    return play;
}

PlayResult Ended(Outcome outcome, float seconds) {
    PlayResult play = Won(seconds);
    play.outcome = outcome;
    return play;
}

// Half the measure is the share of losses, half the mean share of the limit used, where a loss
// counts as the whole limit. One loss and one win at 25 of 100 s give 0.5 * 0.5 + 0.5 * (1 + 0.25)
// / 2 = 0.5625. With no limit a win adds no time.
TEST(DifficultyTest, TheMeasureBlendsLossesWithTheTimeUsed) {
    const struct {
        const char* name;
        std::vector<PlayResult> plays;
        float timeLimit;
        double difficulty;
    } cases[] = {
        {"no plays", {}, 100, 0},
        {"won at half the limit", {Won(50), Won(50)}, 100, 0.25},
        {"one loss, one win at a quarter",
         {Ended(Outcome::TimeOver, 100), Won(25)},
         100,
         0.5 * 0.5 + 0.5 * 1.25 / 2},
        {"a bomb loss counts in full however early", {Ended(Outcome::BombExploded, 3)}, 100, 1},
        {"an unfinished play is a loss", {Ended(Outcome::Unfinished, 3600)}, 0, 1},
        {"no limit: only the losses count", {Won(500), Ended(Outcome::BombExploded, 10)}, 0, 0.25 + 0.25},
        {"past the limit counts as the limit", {Won(150)}, 100, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.difficulty, LevelStats::Difficulty(c.plays, c.timeLimit)) << c.name;
}

TEST(DifficultyTest, StatsTakeTheFinishTimesOfWinsAndTheFirstMomentsWithoutAPair) {
    // The wins took 30, 10 and 20 s, so their median is 20. The counts are averaged over all four
    // plays, losses included: help is 2 hints and 1 shuffle used, 3 / 4 = 0.75.
    std::vector<PlayResult> plays = {Won(30), Won(10), Ended(Outcome::BombExploded, 5), Won(20)};
    plays[0].shuffles = 2;
    plays[0].hintsShown = 4;
    plays[2].bombsExploded = 1;
    plays[0].firstNoPair = 8;
    plays[1].hintsUsed = 2;
    plays[3].shufflesUsed = 1;
    plays[0].refusedPairs = 4;
    plays[2].firstNoPair = 2;
    const LevelStats stats = LevelStats::Of(plays, 60);
    EXPECT_EQ(4, stats.plays);
    EXPECT_EQ(3, stats.wins);
    EXPECT_DOUBLE_EQ(0.75, stats.winRate);
    EXPECT_EQ(20, stats.medianSecondsToFinish) << "the loss's 5 s are no finish";
    EXPECT_DOUBLE_EQ(0.5, stats.shufflesPerPlay);
    EXPECT_DOUBLE_EQ(1, stats.hintsPerPlay);
    EXPECT_DOUBLE_EQ(0.75, stats.helpPerPlay);
    EXPECT_DOUBLE_EQ(1, stats.refusedPerPlay);
    EXPECT_EQ(1, stats.bombsExploded);
    EXPECT_EQ(2, stats.playsWithoutPair);
    // Two plays ran out of pairs, at 8 and 2 s; the median of an even number is the middle of the
    // two, and the lost play counts here.
    EXPECT_EQ(5, stats.medianFirstNoPair);
    EXPECT_DOUBLE_EQ(LevelStats::Difficulty(plays, 60), stats.difficulty);

    const LevelStats lost = LevelStats::Of(std::vector{Ended(Outcome::TimeOver, 60)}, 60);
    EXPECT_FALSE(lost.medianSecondsToFinish.has_value());
    EXPECT_FALSE(lost.medianFirstNoPair.has_value());
}

TEST(DifficultyTest, ADropIsMoreThanTheMarginBelowThePreviousLevel) {
    const struct {
        const char* name;
        std::vector<double> curve;
        double margin;
        std::vector<std::size_t> drops;
    } cases[] = {
        {"no levels", {}, 0.1, {}},
        {"one level", {0.9}, 0.1, {}},
        {"exactly the margin is no drop", {0.3, 0.2}, 0.1, {}},
        {"just past the margin", {0.3, 0.19}, 0.1, {1}},
        {"a rise", {0.1, 0.9}, 0.1, {}},
        {"each against its own predecessor", {0.9, 0.7, 0.5, 0.6, 0.2}, 0.1, {1, 2, 4}},
        {"a slow slide is no drop", {0.5, 0.45, 0.4, 0.35}, 0.1, {}},
        {"margin 0: any fall", {0.5, 0.5, 0.49}, 0, {2}},
    };
    // The slide from 0.5 to 0.35 falls 0.15 in all, more than the margin, but no single step falls
    // more than 0.05, so nothing is reported.
    for (const auto& c : cases)
        EXPECT_EQ(c.drops, DifficultyCurve::FindDrops(c.curve, c.margin)) << c.name;
}

}  // namespace
}  // namespace Korvel::Tools::Level
