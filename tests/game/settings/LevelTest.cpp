/*
 * Checks how a level is read from JSON, what it reports about bad input, and what its accessors
 * and clones hand out. Most tests pass a JSON text to ReadAsset and look at the resulting level
 * together with the list of problems; those that refer to assets by name first set up a folder
 * with TestAssets. Comparisons of pointers tell shared assets from copied ones: grid settings and
 * rewards are shared between clones, while features that can be copied are made anew.
 */
#include "game/settings/Level.h"

#include "game/features/TestFeatures.h"
#include "game/settings/TestAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Settings {
namespace {

using Tests::ReadAsset;

// The matrix is indexed column first, so a row is gathered by running x with y held fixed.
std::vector<std::int32_t> Row(const IconMatrix& matrix, std::int32_t y) {
    std::vector<std::int32_t> row;
    for (std::int32_t x = 0; x < matrix.Width(); ++x)
        row.push_back(matrix(x, y));
    return row;
}

// Keeps the order of the rewards, so a comparison checks their sequence as well. The pointers must
// not be null.
std::vector<std::int32_t> Scores(const std::vector<const Reward*>& rewards) {
    std::vector<std::int32_t> scores;
    for (const Reward* reward : rewards)
        scores.push_back(reward->Score());
    return scores;
}

TEST(Level, ReadsItsMembersWithTheGameDefaults) {
    // The grid settings are required but may be empty, which makes this the smallest level that
    // reads without a problem.
    const auto defaults = ReadAsset<Level>(R"({"gridSettings": {}})");
    ASSERT_TRUE(defaults.problems.empty());
    EXPECT_EQ(1.0f, defaults.asset.Weight());
    EXPECT_EQ(8, defaults.asset.UniqueImages());
    EXPECT_EQ(120.0f, defaults.asset.Time());
    EXPECT_EQ(Engine::Vector2Int(5, 8), defaults.asset.GridSettings()->Size());
    EXPECT_TRUE(defaults.asset.Matrix().IsEmpty());
    EXPECT_TRUE(defaults.asset.Features().empty());

    // A time of -1 is accepted and kept as it is, whereas a negative weight is refused.
    const auto level = ReadAsset<Level>(R"({"weight": 2.5, "uniqueImages": 6, "time": -1,
        "gridSettings": {"size": [4, 6], "margin": 2, "cellSize": 0.5, "cellOffset": 0}})");
    ASSERT_TRUE(level.problems.empty());
    EXPECT_EQ(2.5f, level.asset.Weight());
    EXPECT_EQ(6, level.asset.UniqueImages());
    EXPECT_EQ(-1.0f, level.asset.Time());
    EXPECT_EQ(Engine::Vector2Int(4, 6), level.asset.GridSettings()->Size());
    EXPECT_EQ(2, level.asset.GridSettings()->Margin());
    EXPECT_EQ(0.5f, level.asset.GridSettings()->CellSize());
}

// What the loader refuses, each at its member; the game then treats the level as missing.
TEST(Level, ReportsWhatAPlayCouldNotWorkWith) {
    // The path must match a reported problem exactly, while the reason need only occur somewhere
    // in its text.
    struct Case {
        const char* json;
        const char* path;
        const char* reason;
    };
    // Paths into the matrix give the line first and then the entry, both from 0, so the -3 is at
    // matrix[1][1]. The width case needs the margin on both sides to exceed the limit: 1000 + 20
    // is still 1020, but 1000 + 2 * 20 is 1040, more than 1024.
    const Case cases[] = {
        {R"({})", "gridSettings", "required member is missing"},
        {R"({"gridSettings": 5})", "gridSettings", "expected an object, found 5"},
        {R"({"gridSettings": {"size": [0, 8]}})", "gridSettings.size", "at least one column and one row"},
        {R"({"gridSettings": {"size": [5, -1]}})", "gridSettings.size", "at least one column and one row"},
        {R"({"gridSettings": {"size": [5]}})", "gridSettings.size", "expected [x, y]"},
        {R"({"gridSettings": {"margin": -1}})", "gridSettings.margin", "cannot be negative"},
        {R"({"gridSettings": {"size": [1000, 5], "margin": 20}})", "gridSettings.size", "wider than 1024"},
        {R"({"gridSettings": {}, "weight": -1})", "weight", "cannot be negative"},
        {R"({"gridSettings": {}, "uniqueImages": 0})", "uniqueImages", "at least one icon"},
        {R"({"gridSettings": {}, "matrix": [[0, 1], [1, -3]]})", "matrix[1][1]", "0 or more, found -3"},
        {R"({"gridSettings": {}, "matrix": [[0, "a"]]})", "matrix[0][1]", "expected a 32-bit integer"},
        {R"({"gridSettings": {}, "rewards": [{"type": "Coins", "score": 3}]})", "rewards[0].type",
         "unknown reward type \"Coins\""},
        {R"({"gridSettings": {}, "rewards": [{"type": "Hint"}]})", "rewards[0].score",
         "required member is missing"},
        {R"({"gridSettings": {}, "rewards": ["rewards/none"]})", "rewards[0]",
         "\"rewards/none\" did not load"},
        {R"({"gridSettings": {}, "rewards": [7]})", "rewards[0]", "expected an asset name or an object"},
        {R"({"gridSettings": {}, "features": [{"type": "NoSuchFeature"}]})", "features[0].type",
         "unknown type \"NoSuchFeature\""},
        {R"({"gridSettings": {}, "features": [{"name": "Bombs"}]})", "features[0].type",
         "required member is missing"},
    };
    // Points Resources at a folder where nothing is written, so the reward named rewards/none
    // cannot load.
    const Tests::TestAssets assets;
    for (const Case& c : cases) {
        const auto result = ReadAsset<Level>(c.json);
        ASSERT_TRUE(result.HasErrors()) << c.json;
        bool found = false;
        // One matching problem is enough, and a case may report others besides it.
        for (const auto& problem : result.problems)
            found = found || (problem.path == c.path && problem.reason.find(c.reason) != std::string::npos);
        EXPECT_TRUE(found) << c.json << " -> " << result.problems.front().ToString();
    }
}

TEST(Level, AMisspeltMemberIsReportedNotDropped) {
    const auto result = ReadAsset<Level>(R"({"gridSettings": {"sise": [4, 4]}, "tme": 30})");
    // Unknown members are reported below the level of an error, so the level is still usable. The
    // problem inside the grid settings comes before the one of the level itself.
    EXPECT_FALSE(result.HasErrors());
    ASSERT_EQ(2u, result.problems.size());
    EXPECT_EQ("gridSettings.sise", result.problems[0].path);
    EXPECT_EQ("tme", result.problems[1].path);
}

TEST(Level, NamedAssetsAreLoadedFromTheAssetsFolderAndShared) {
    const Tests::TestAssets assets;
    // The grid and the level both name rewards/hint, so the same reward is reached by two ways.
    assets.Write("grids/small", R"({"size": [3, 2], "rewards": ["rewards/hint"]})");
    assets.Write("rewards/hint", R"({"type": "Hint", "icon": "💡", "score": 12})");
    const char* text = R"({"gridSettings": "grids/small", "rewards": ["rewards/hint"]})";
    const auto first = ReadAsset<Level>(text);
    const auto second = ReadAsset<Level>(text);
    ASSERT_TRUE(first.problems.empty());
    EXPECT_EQ(Engine::Vector2Int(3, 2), first.asset.GridSettings()->Size());
    // Two separate reads yield the same address, so a named asset is loaded once and then shared.
    EXPECT_EQ(first.asset.GridSettings(), second.asset.GridSettings());
    ASSERT_EQ(1u, first.asset.Rewards().size());
    EXPECT_EQ("💡", first.asset.Rewards()[0]->Icon());
    // Rewards gives the grid's list here, and OwnRewards the level's. Equal addresses show that
    // both names led to one object.
    EXPECT_EQ(first.asset.OwnRewards()[0].get(), first.asset.Rewards()[0]);
}

TEST(Level, MatrixCoversTheGridAndNothingElse) {
    // The expected rows run from y = 0 upwards, each from x = 0, and fix the size of the matrix
    // too.
    struct Case {
        const char* json;
        std::vector<std::vector<std::int32_t>> rows;
    };
    const Case cases[] = {
        // Two lines of three on a 3 × 3 grid: the bottom row stays 0.
        {R"({"gridSettings": {"size": [3, 3]}, "matrix": [[1, 2, 3], [4, 5, 6]]})",
         {{1, 2, 3}, {4, 5, 6}, {0, 0, 0}}},
        // Lines and entries beyond the grid are ignored, short lines leave 0.
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[1, 2, 9], [3], [9, 9]]})", {{1, 2}, {3, 0}}},
    };
    for (const Case& c : cases) {
        const auto result = ReadAsset<Level>(c.json);
        const IconMatrix matrix = result.asset.Matrix();
        // The heights must agree before the loop uses y as an index into the expected rows.
        ASSERT_EQ(static_cast<std::int32_t>(c.rows.size()), matrix.Height()) << c.json;
        for (std::int32_t y = 0; y < matrix.Height(); ++y)
            EXPECT_EQ(c.rows[static_cast<std::size_t>(y)], Row(matrix, y)) << c.json << " row " << y;
    }
}

TEST(Level, RewardsOfTheGridSettingsReplaceTheLevelsOwn) {
    // An empty list in the grid settings replaces nothing, so the level's own rewards stay in
    // force, without the null entry.
    const auto own = ReadAsset<Level>(R"({"gridSettings": {"rewards": []},
        "rewards": [{"type": "Hint", "score": 10}, null, {"type": "Shuffle", "score": 20}, {"type": "Hint", "score": 30}]})");
    EXPECT_EQ((std::vector<std::int32_t>{10, 20, 30}), Scores(own.asset.Rewards()));
    // The score limit is inclusive: 20 brings the rewards at 10 and 20 but not the one at 30, and
    // 9 is below them all.
    EXPECT_EQ((std::vector<std::int32_t>{10, 20}), Scores(own.asset.GetRewards(20)));
    EXPECT_TRUE(own.asset.GetRewards(9).empty());

    const auto shared =
        ReadAsset<Level>(R"({"gridSettings": {"rewards": [null, {"type": "Shuffle", "score": 50}]},
        "rewards": [{"type": "Hint", "score": 10}]})");
    // Once the null is skipped the grid still has one reward, and that is enough to set the
    // level's own aside. At a score of 49 the result is empty, although the level's own Hint would
    // have been due at 10.
    ASSERT_EQ(1u, shared.asset.Rewards().size());
    EXPECT_EQ(RewardType::Shuffle, shared.asset.Rewards()[0]->Type());
    EXPECT_TRUE(shared.asset.GetRewards(49).empty());
}

TEST(Level, TextNamesItsValuesAndItsGrid) {
    const auto level =
        ReadAsset<Level>(R"({"uniqueImages": 6, "time": 90.5, "gridSettings": {"size": [4, 4]}})");
    // The grid's text is taken from the grid itself, so the comparison of the level's text does
    // not depend on its full wording.
    const std::string grid =
        level.asset.GridSettings() != nullptr
            ? static_cast<const GridSettingsAsset*>(level.asset.GridSettings())->ToString()
            : "";
    EXPECT_EQ("(Unique Images: 6; Time: 90.5; Features count: 0 Grid: " + grid + ")", level.asset.ToString());
    // Position 0 means that the text begins this way. The margin of 1 is the default, as the JSON
    // gives only a size.
    EXPECT_EQ(0u, grid.find("(Size: (4, 4); Margin: 1;"));
}

TEST(Level, CloneHasItsOwnListsAndSharesTheAssets) {
    auto result = ReadAsset<Level>(
        R"({"gridSettings": {}, "matrix": [[1, 1]], "rewards": [{"type": "Hint", "score": 5}]})");
    const std::unique_ptr<ILevel> clone = result.asset.Clone();
    // A cast to a reference throws if the clone is of another type, which fails the test at this
    // point.
    auto& copy = dynamic_cast<Level&>(*clone);
    // The copy now has two lines while the original must keep the one it read.
    copy.SetListLines({{{2, 2}}, {{3, 3}}});
    EXPECT_EQ(1u, result.asset.ListLines().size());
    EXPECT_EQ(result.asset.GridSettings(), copy.GridSettings());
    // The lists hold pointers, so equality means the very same reward objects and not just equal
    // scores.
    EXPECT_EQ(result.asset.Rewards(), copy.Rewards());
}

TEST(Level, EveryPlayGetsFreshFeaturesAndEmptyEntriesAreSkipped) {
    // Must come before the read, since a feature of an unregistered type is reported as unknown.
    Tests::RegisterTestFeatures();
    const auto result =
        ReadAsset<Level>(R"({"gridSettings": {}, "features": [{"type": "CounterFeature", "step": 2},
        null, {"type": "StrayFeature"}]})");
    ASSERT_TRUE(result.problems.empty());
    const Level& asset = result.asset;
    // The text counts all three entries of the JSON, the null included, while Features leaves the
    // null out and gives two.
    EXPECT_NE(std::string::npos, asset.ToString().find("; Features count: 3 Grid: "));
    ASSERT_EQ(2u, asset.Features().size());

    const std::unique_ptr<ILevel> first = asset.Clone();
    ASSERT_EQ(2u, first->Features().size());
    auto* counter = dynamic_cast<Tests::CounterFeature*>(first->Features()[0]);
    ASSERT_NE(nullptr, counter);
    EXPECT_NE(asset.Features()[0], counter);
    // Changes the state of the first clone's feature only. The checks that follow would show a
    // count other than 0 if the asset or a later clone shared it.
    counter->Advance();

    // Cloned after the first play has advanced: the step of 2 from the JSON carries over, the
    // count starts again at 0.
    const std::unique_ptr<ILevel> second = asset.Clone();
    const auto* fresh = dynamic_cast<const Tests::CounterFeature*>(second->Features()[0]);
    EXPECT_EQ(2, fresh->Step());
    EXPECT_EQ(0, fresh->Count());
    EXPECT_EQ(0, dynamic_cast<const Tests::CounterFeature*>(asset.Features()[0])->Count());
    // A feature whose copy is no feature asset stays the asset's own entry.
    EXPECT_EQ(asset.Features()[1], first->Features()[1]);
}

}  // namespace
}  // namespace Korvel::Game::Settings
