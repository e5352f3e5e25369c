/*
 * Checks the model of a human player, first by its formulas and random draws, then in whole plays.
 * The first tests hand PlayerModel a described board and compare search times and chances. The
 * later ones go through PlayWith, which writes a level to a file, loads it and plays it with a
 * BotStyle; the style carries a model that a test can tune or remove.
 */
#include "tools/level/PlayerModel.h"

#include "engine/platform/TemporaryFolder.h"
#include "game/features/FeatureTypes.h"
#include "game/settings/Level.h"
#include "tools/level/LevelFile.h"
#include "tools/level/LevelPlays.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Korvel::Tools::Level {
namespace {

TEST(PlayerModel, SpottingTakesLongerAsTheSearchGetsHarder) {
    const PlayerModel model;
    // The members are, in order, tiles, icons, connectable pairs, turns in the path and whether a
    // bomb's partner is being looked for. Each case below changes one of them, so a failure points
    // at one term of the model.
    const BoardView small{24, 5, 6, 0, false};
    struct Case {
        const char* change;
        BoardView harder;
    };
    const Case cases[] = {
        {"more tiles", {48, 5, 6, 0, false}},
        {"more icons", {24, 10, 6, 0, false}},
        {"fewer connectable pairs", {24, 5, 2, 0, false}},
        {"a turning path", {24, 5, 6, 1, false}},
        {"a second turn", {24, 5, 6, 2, false}},
    };
    for (const Case& c : cases)
        EXPECT_GT(model.MeanSpotSeconds(c.harder), model.MeanSpotSeconds(small)) << c.change;
    // The loop compares both turning paths with a straight one; this shows that the second turn
    // costs more than the first.
    EXPECT_GT(model.MeanSpotSeconds({24, 5, 6, 2, false}), model.MeanSpotSeconds({24, 5, 6, 1, false}));
    // A bomb's partner is one known icon to look for.
    EXPECT_LT(model.MeanSpotSeconds({24, 5, 6, 0, true}), model.MeanSpotSeconds(small));
    EXPECT_GT(model.WrongPairChance({24, 10, 6, 0, false}), model.WrongPairChance(small));
}

TEST(PlayerModel, SecondsPerPairArePlausibleForAPerson) {
    // About two seconds a pair on a small board at the start, about twice as long on the largest.
    const PlayerModel model;
    // A pair costs the search for it plus the tap on the second tile.
    const double small = model.MeanSpotSeconds({24, 5, 6, 1, false}) + model.secondTapSeconds;
    const double large = model.MeanSpotSeconds({96, 18, 8, 1, false}) + model.secondTapSeconds;
    EXPECT_GT(small, 1.2);
    EXPECT_LT(small, 3.0);
    EXPECT_GT(large, 2 * small);
    EXPECT_LT(large, 8.0);
}

TEST(PlayerModel, OneSearchVariesAroundTheMeanWithTheSeed) {
    const PlayerModel model;
    const BoardView board{24, 5, 6, 0, false};
    // The fixed seed gives the same draws on each run, so the limits below do not fail by chance.
    std::mt19937 random(5);
    double sum = 0;
    double lowest = 1e9;
    double highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const double seconds = model.SpotSeconds(board, random);
        sum += seconds;
        lowest = std::min(lowest, seconds);
        highest = std::max(highest, seconds);
    }
    // The log-normal factor has median 1 and a mean a little above it.
    EXPECT_NEAR(model.MeanSpotSeconds(board) * 1.06, sum / 2000, 0.05);
    // A log-normal factor with median 1 and mean 1.06 has a sigma of about 0.34, as the mean is
    // exp(sigma² / 2). Factors of 0.6 and 1.6 lie about one and a half sigmas out, well within
    // reach of 2000 draws.
    EXPECT_LT(lowest, model.MeanSpotSeconds(board) * 0.6);
    EXPECT_GT(highest, model.MeanSpotSeconds(board) * 1.6);
}

// Plays of a level through the game scene with a model changed for the case.
class PlayerModelPlayTest : public ::testing::Test {
protected:
    PlayerModelPlayTest() { Game::Features::FeatureTypes::Register(); }

    // A level that does not load fails the test with the loader's messages and yields no plays, so
    // loops over the result do nothing.
    std::vector<Play> PlayWith(const std::string& text, const BotStyle& style, std::int32_t runs = 3) {
        std::ostringstream problems;
        const std::filesystem::path file = _folder.Path() / "level.json";
        std::ofstream(file) << text;
        const auto level = LoadLevelFile(file, problems);
        EXPECT_NE(nullptr, level) << problems.str();
        return level ? LevelPlays::Run(level, runs, 1, style) : std::vector<Play>{};
    }

    Engine::TemporaryFolder _folder{"korvel-model"};
};

// 36 tiles with 8 icons and no time limit, so a slow or clumsy player can still finish.
constexpr const char* BOARD = R"({"gridSettings": {"size": [6, 6]}, "uniqueImages": 8, "time": 0})";

TEST_F(PlayerModelPlayTest, APersonIsSlowerThanTheFastBotAndStillClears) {
    BotStyle fast;
    // Without a model the bot does not act as a person: it needs no hints and taps no wrong pairs.
    fast.model.reset();
    const std::vector<Play> person = PlayWith(BOARD, BotStyle{});
    const std::vector<Play> bot = PlayWith(BOARD, fast);
    ASSERT_EQ(person.size(), bot.size());
    for (std::size_t i = 0; i < person.size(); ++i) {
        EXPECT_EQ(Outcome::Victory, person[i].result.outcome);
        EXPECT_GT(person[i].result.timeUsed, bot[i].result.timeUsed) << "play " << i + 1;
        EXPECT_EQ(0, bot[i].result.hintsUsed + bot[i].result.refusedPairs);
    }
}

TEST_F(PlayerModelPlayTest, AStuckPlayerSpendsHintsThenShufflesAndFollowsTheBlink) {
    BotStyle style;
    // With no patience at all the player counts as stuck at once, so each play is sure to use up
    // the charges set below.
    style.model->stuckSeconds = 0;
    style.model->hintCharges = 2;
    style.model->shuffleCharges = 1;
    for (const Play& play : PlayWith(BOARD, style)) {
        EXPECT_EQ(Outcome::Victory, play.result.outcome);
        EXPECT_EQ(2, play.result.hintsUsed);
        // Only a lower bound, unlike the exact count of hints used: more hints may be shown than
        // the player asks for.
        EXPECT_GE(play.result.hintsShown, 2);
        EXPECT_EQ(1, play.result.shufflesUsed);
        EXPECT_GE(play.result.shuffles, 1);
    }
}

TEST_F(PlayerModelPlayTest, RefusedPairsCostTimeButNotTheLevel) {
    BotStyle careful;
    // Both parts of the chance have to be 0, as the one that grows with the icons would still
    // cause wrong pairs by itself.
    careful.model->wrongPairChance = 0;
    careful.model->wrongPairPerIcon = 0;
    BotStyle hasty;
    hasty.model->wrongPairChance = 0.5;
    const std::vector<Play> good = PlayWith(BOARD, careful);
    const std::vector<Play> bad = PlayWith(BOARD, hasty);
    double goodTime = 0;
    double badTime = 0;
    for (std::size_t i = 0; i < good.size(); ++i) {
        EXPECT_EQ(0, good[i].result.refusedPairs);
        EXPECT_GT(bad[i].result.refusedPairs, 0);
        EXPECT_EQ(Outcome::Victory, bad[i].result.outcome);
        goodTime += good[i].result.timeUsed;
        badTime += bad[i].result.timeUsed;
    }
    // The times are compared in total, not play by play.
    EXPECT_GT(badTime, goodTime);
}

}  // namespace
}  // namespace Korvel::Tools::Level
