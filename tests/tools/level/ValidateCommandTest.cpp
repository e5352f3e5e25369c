/*
 * Feeds small level texts to the level validator and checks which problems, solver verdicts and
 * exit statuses come back. The fixture writes each text into an assets folder, and a level that
 * names a grid finds it there, so the grid must be written first. Most of the tests look at the
 * returned problem list by member path and part of the reason. Those of the command compare its
 * printed lines and status instead, and the last test deals a puzzle from a checked level. Cells
 * are written (x, y), while a matrix is indexed by row first, so matrix[2] is row y = 2.
 */
#include "tools/level/ValidateCommand.h"

#include "engine/platform/Random.h"
#include "game/settings/TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

// The problems of one level text, written to a file of the test's assets folder.
class ValidateTest : public ::testing::Test {
protected:
    // Each call writes under the same name, so a level text counts only for the call that wrote
    // it. Grids written under other names stay in place between calls.
    std::vector<Engine::AssetProblem> Validate(const std::string& text) {
        return ValidateLevelFile(_assets.Write("levels/test", text));
    }

    // Whether some problem sits at the path and gives the reason (a part of it).
    static bool Has(const std::vector<Engine::AssetProblem>& problems, const std::string& path,
                    const std::string& reason) {
        // The path must match in full but the reason only in part. An empty reason therefore
        // matches whatever problem sits at the path, which lets a test assert that a member has
        // none at all.
        for (const auto& problem : problems)
            if (problem.path == path && problem.reason.find(reason) != std::string::npos)
                return true;
        return false;
    }

    // Problems of a feature entry other than its type, which the loader checks against the registered
    // feature classes.
    static std::vector<Engine::AssetProblem> FeatureProblems(
        const std::vector<Engine::AssetProblem>& problems, const std::string& feature) {
        std::vector<Engine::AssetProblem> found;
        // rfind with position 0 is a prefix test: "features[0]" takes in the entry itself and
        // members such as "features[0].time". The closing bracket keeps "features[1]" from also
        // matching "features[10]".
        for (const auto& problem : problems)
            if (problem.path.rfind(feature, 0) == 0 && problem.path != feature + ".type")
                found.push_back(problem);
        return found;
    }

    // Shared by the helpers and the test bodies, so a level's "grids/g" resolves to a file the
    // test wrote itself.
    Game::Tests::TestAssets _assets;
};

TEST_F(ValidateTest, AProblemFreeLevelHasNoProblems) {
    // The grid's threshold of 5 is higher than the level's first one of 1. That is no problem,
    // because thresholds have to rise within one list, not from the grid's list to the level's.
    _assets.Write("grids/g", R"({"size": [2, 2], "rewards": [{"type": "Hint", "score": 5}]})");
    EXPECT_TRUE(Validate(R"({"gridSettings": "grids/g", "uniqueImages": 2, "matrix": [[0, 1], [1, 0]],
        "rewards": [{"type": "Hint", "score": 1}, {"type": "Shuffle", "score": 2}]})")
                    .empty());
}

TEST_F(ValidateTest, ReportsEachProblemWithItsMemberAndReason) {
    _assets.Write("grids/one", R"({"size": [1, 1]})");
    // Two equal thresholds are enough to fail: 9 after 9 does not rise.
    _assets.Write("grids/falling",
                  R"({"rewards": [{"type": "Hint", "score": 9}, {"type": "Hint", "score": 9}]})");
    struct Case {
        const char* json;
        const char* path;
        const char* reason;
    };
    // In [[1, 1], [2]] the cell (1, 1) is left out and filled with icon 0, so icons 0 and 2 each
    // appear once. That one level gives two problems at "matrix", hence its two rows here. Null
    // entries keep their index but carry no threshold: rewards[2] is compared with rewards[0]
    // across the null between them. A fault inside a named grid is reported at the level's own
    // "gridSettings", with the inner path moved into the reason.
    const Case cases[] = {
        {R"({"time": 10})", "gridSettings", "required member is missing"},
        {R"({"gridSettings": {"size": [0, 3]}})", "gridSettings.size", "at least one column and one row"},
        {R"({"gridSettings": {"size": [1, 1]}})", "gridSettings.size", "at least two cells"},
        {R"({"gridSettings": "grids/one"})", "gridSettings", "at least two cells"},
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[0, 0], [1, 1], [2, 2]]})", "matrix[2]",
         "a line beyond the grid's 2 rows"},
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[0, 0, 3], [1, 1]]})", "matrix[0]",
         "3 entries, more than the grid's 2 columns"},
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[0, 1], [1, 1]]})", "matrix",
         "icon 1 appears an odd number of times (3)"},
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[1, 1], [2]]})", "matrix",
         "icon 0 appears an odd number of times (1); every tile needs a partner (icon 0 fills the 1 cell(s) "
         "the matrix leaves out)"},
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[1, 1], [2]]})", "matrix",
         "icon 2 appears an odd number of times (1); every tile needs a partner"},
        {R"({"gridSettings": {}, "matrix": [[0, -1]]})", "matrix[0][1]", "0 or more"},
        {R"({"gridSettings": {}, "features": [{"type": "BombFeature", "time": 0}]})", "features[0].time",
         "a bomb needs a time above 0 seconds, found 0"},
        {R"({"gridSettings": {}, "features": [null, {"type": "BombFeature", "time": -2.5}]})",
         "features[1].time", "found -2.5"},
        {R"({"gridSettings": {}, "rewards": [{"type": "Hint", "score": 20}, {"type": "Hint", "score": 10}]})",
         "rewards[1]", "threshold 10 after 20; thresholds must rise"},
        {R"({"gridSettings": {"rewards": [{"type": "Hint", "score": 5}, null, {"type": "Shuffle", "score": 5}]}})",
         "gridSettings.rewards[2]", "threshold 5 after 5"},
        {R"({"gridSettings": "grids/falling"})", "gridSettings",
         "rewards[1] of the named asset: threshold 9 after 9"},
        {R"({"gridSettings": {}, "tme": 5})", "tme", "unknown member"},
    };
    for (const Case& c : cases) {
        const auto problems = Validate(c.json);
        // Other problems may be present too; the case only needs the expected one among them. The
        // message shows the first problem found, and the check for an empty list keeps front()
        // from being called on nothing.
        EXPECT_TRUE(Has(problems, c.path, c.reason))
            << c.json << " -> " << (problems.empty() ? "no problem" : problems.front().ToString());
        // This holds for faults in a named grid as well: the file reported is the level that was
        // validated, not the grid's.
        for (const auto& problem : problems)
            EXPECT_NE(std::string::npos, problem.file.find("levels/test.json"));
    }
}

TEST_F(ValidateTest, BombsWithATimeAboveZeroOrTheDefaultPass) {
    const auto problems = Validate(R"({"gridSettings": {}, "features": [{"type": "BombFeature", "time": 3},
        {"type": "BombFeature"}]})");
    // The type is filtered out because the outcome for it depends on which feature classes are
    // registered, which is not what this test is about. The second bomb has no time and must pass
    // on its default.
    EXPECT_TRUE(FeatureProblems(problems, "features[0]").empty());
    EXPECT_TRUE(FeatureProblems(problems, "features[1]").empty());
}

// The taught pairs: the tiles at positions 1 and 2 carry one icon and connect, and so do those at 3 and
// 4 once the first pair has gone. Without margin, a pair connects only through empty cells.
TEST_F(ValidateTest, TutorialPositionsMustHoldTheTaughtPairs) {
    struct Case {
        const char* row;  // the layout: one row, no margin
        const char* positions;
        const char* reason;  // nullptr: no problem
    };
    // In 1 0 0 1 the inner zeros touch, and once they are gone the outer ones meet through two
    // empty cells. Teaching the outer pair first fails, as the zeros still block the row. In 1 0 0
    // 2 2 1 the outer ones stay blocked by the twos even after the zeros have gone.
    const Case cases[] = {
        {"[1, 0, 0, 1]",
         R"("tile1Position": [1, 0], "tile2Position": [2, 0], "tile3Position": [0, 0], "tile4Position": [3, 0])",
         nullptr},
        {"[1, 0, 0, 1]",
         R"("tile1Position": [0, 0], "tile2Position": [3, 0], "tile3Position": [1, 0], "tile4Position": [2, 0])",
         "tile1Position (0, 0) and tile2Position (3, 0) are not connectable"},
        {"[1, 0, 0, 1]",
         R"("tile1Position": [0, 0], "tile2Position": [1, 0], "tile3Position": [2, 0], "tile4Position": [3, 0])",
         "hold icons 1 and 0; a taught pair needs one icon"},
        {"[1, 0, 0, 2, 2, 1]",
         R"("tile1Position": [1, 0], "tile2Position": [2, 0], "tile3Position": [0, 0], "tile4Position": [5, 0])",
         "are not connectable once the first pair is gone"},
        {"[1, 0, 0, 1]",
         R"("tile1Position": [1, 0], "tile2Position": [2, 0], "tile3Position": [1, 0], "tile4Position": [3, 0])",
         "the second pair uses a cell of the first"},
        {"[1, 0, 0, 1]",
         R"("tile1Position": [1, 0], "tile2Position": [1, 0], "tile3Position": [0, 0], "tile4Position": [3, 0])",
         "are the same cell"},
    };
    for (const Case& c : cases) {
        const std::string row = c.row;
        // The grid's width comes from the commas in the row: "[1, 0, 0, 1]" has three, so four
        // columns. The size then fits the layout without being repeated in each case.
        const auto width = std::count(row.begin(), row.end(), ',') + 1;
        // One row and a margin of 0 leave no way round a tile, so whether a pair connects depends
        // only on the cells between its two ends.
        const auto problems = Validate(
            R"({"gridSettings": {"size": [)" + std::to_string(width) + R"(, 1], "margin": 0}, "matrix": [)" +
            row + R"(], "features": [{"type": "TutorialFeature", )" + c.positions + "}]}");
        const auto found = FeatureProblems(problems, "features[0]");
        // The null reason has to be handled first, because Has takes a std::string and one cannot
        // be built from a null pointer. front() is evaluated only when the expectation fails, and
        // then the list is not empty.
        if (c.reason == nullptr)
            EXPECT_TRUE(found.empty()) << c.positions << " -> " << found.front().ToString();
        else
            EXPECT_TRUE(Has(found, "features[0]", c.reason))
                << c.positions << " -> " << (found.empty() ? "no problem" : found.front().ToString());
    }
}

TEST_F(ValidateTest, TutorialPositionsDefaultToTheFirstLevelsCellsAndNeedAFixedLayout) {
    // Icon 0 at (0, 1) and (0, 5), joined through the left margin; icon 1 at (1, 5) and (0, 4), joined
    // through (0, 5) once the first pair has gone. Every other cell holds icon 2.
    std::string rows;
    // Of the 40 cells, two hold icon 0, two hold icon 1 and 36 hold icon 2. All counts are even,
    // so the layout raises no problem about tiles without a partner.
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 5; ++x) {
            const int icon = (x == 0 && (y == 1 || y == 5))               ? 0
                             : ((x == 1 && y == 5) || (x == 0 && y == 4)) ? 1
                                                                          : 2;
            row += (x > 0 ? ", " : "") + std::to_string(icon);
        }
        rows += (y > 0 ? ", [" : "[") + row + "]";
    }
    // The feature names no positions, so the defaults are what gets checked against this layout.
    const auto fitting = Validate(R"({"gridSettings": {"size": [5, 8]}, "matrix": [)" + rows +
                                  R"(], "features": [{"type": "TutorialFeature"}]})");
    EXPECT_TRUE(FeatureProblems(fitting, "features[0]").empty());
    // Used here with "matrix" as the prefix, the filter covers the layout as a whole and its
    // single lines and cells.
    EXPECT_TRUE(FeatureProblems(fitting, "matrix").empty());

    // Four rows end at y = 3, so the default cells (0, 5) and (1, 5) fall outside the grid, while
    // the first tile's (0, 1) lies inside and must not be reported.
    const auto small = Validate(R"({"gridSettings": {"size": [4, 4]}, "matrix": [[0]],
        "features": [{"type": "TutorialFeature"}]})");
    EXPECT_TRUE(Has(small, "features[0].tile2Position", "(0, 5) holds no tile: the grid is 4 × 4"));
    EXPECT_TRUE(Has(small, "features[0].tile3Position", "(1, 5) holds no tile"));
    EXPECT_FALSE(Has(small, "features[0].tile1Position", ""));

    // Without a matrix the icons are dealt anew, so no fixed position can be relied on to hold a
    // given pair.
    const auto generated = Validate(R"({"gridSettings": {}, "features": [{"type": "TutorialFeature"}]})");
    EXPECT_TRUE(Has(generated, "features[0]", "a tutorial needs a fixed layout"));
}

TEST_F(ValidateTest, TheCommandListsEveryProblemAndExitsWithOneWhenThereIsAny) {
    const std::string good =
        _assets.Write("levels/good", R"({"gridSettings": {"size": [2, 1]}, "matrix": [[3, 3]]})").string();
    const std::string bad =
        _assets.Write("levels/bad", R"({"gridSettings": {"size": [1, 1]}, "weight": -1})").string();
    // Only the path is built and nothing is written there, so reading it has to fail.
    const std::string missing = (_assets.Folder() / "levels/missing.json").string();

    std::ostringstream out;
    // The views point into the three strings above, which must outlive the call.
    const std::vector<std::string_view> files = {good, bad, missing};
    // One bad file is enough for status 1, yet the files after it are still handled, as the line
    // for the missing one shows.
    EXPECT_EQ(1, RunValidate(files, out));
    // The whole output is compared, so the order counts: files in the order given, and the weight
    // before the grid size. The bad level gets neither a solver line nor "valid". One merge clears
    // the good level, so its only position with tiles left is the starting one.
    EXPECT_EQ(good + ": solvable in 1 merge: (0, 0)-(1, 0)\n" + good + ": every play clears (1 positions)\n" +
                  good + ": valid\n" + bad + ": weight: a weight cannot be negative, found -1\n" + bad +
                  ": gridSettings.size: a level needs at least two cells, for one pair of tiles\n" + missing +
                  ": cannot read " + missing + "\n",
              out.str());

    std::ostringstream clean;
    const std::vector<std::string_view> goodOnly = {good};
    EXPECT_EQ(0, RunValidate(goodOnly, clean));
    std::ostringstream usage;
    // No files at all is a usage error with its own status, 2, apart from the 1 for problems in a
    // level.
    EXPECT_EQ(2, RunValidate({}, usage));
    EXPECT_EQ("usage: korvel-level validate [--budget N] [--seeds K] FILE...\n", usage.str());
}

// What validate says about clearing a level: fixed layouts get a verdict and one solution, levels
// without one the share of solvable deals. Only "unsolvable" is a problem.
TEST_F(ValidateTest, TheCommandSaysWhetherALevelCanBeCleared) {
    struct Case {
        const char* level;
        std::vector<std::string> flags;
        const char* said;  // the line after the file's name
        // -1 leaves the exact status unchecked. It is used by the cases with features, where a
        // problem with the feature's type could change the status.
        int status;
    };
    // In the 2 × 2 layout 0 1 / 1 0 without margin, each pair sits on a diagonal behind the
    // other's tiles, so the search ends at the first position. Running out of budget is no problem
    // and keeps status 0. For 0 0 1 / 1 2 2 the three pairs can go in several orders that pass
    // through six boards with tiles left. With gravity, 1 _ _ 1 slides to 1 1, so the second merge
    // names (1, 0) rather than (3, 0).
    const Case cases[] = {
        {R"({"gridSettings": {"size": [4, 1], "margin": 0}, "uniqueImages": 2, "matrix": [[1, 0, 0, 1]]})",
         {},
         "solvable in 2 merges: (1, 0)-(2, 0) (0, 0)-(3, 0)",
         0},
        {R"({"gridSettings": {"size": [2, 2], "margin": 0}, "uniqueImages": 2, "matrix": [[0, 1], [1, 0]]})",
         {},
         "matrix: unsolvable: no order of merges clears the layout without a shuffle (1 positions searched)",
         1},
        {R"({"gridSettings": {"size": [2, 2]}, "uniqueImages": 2, "matrix": [[0, 1], [0, 1]]})",
         {"--budget", "1"},
         "undecided after 1 nodes; --budget raises the limit",
         0},
        {R"({"gridSettings": {"size": [2, 1]}, "uniqueImages": 1})",
         {"--seeds", "3"},
         "solvable without shuffle in 3 of 3 deals",
         0},
        {R"({"gridSettings": {"size": [2, 2]}, "uniqueImages": 1})",
         {"--seeds", "2", "--budget", "1"},
         "solvable without shuffle in 0 of 2 deals (2 undecided after 1 nodes)",
         0},
        // The tutorial's pairs open the solution, before the pair the search would take first.
        {R"({"gridSettings": {"size": [4, 1], "margin": 0}, "uniqueImages": 2, "matrix": [[1, 1, 0, 0]],
            "features": [{"type": "TutorialFeature", "tile1Position": [0, 0], "tile2Position": [1, 0],
                          "tile3Position": [2, 0], "tile4Position": [3, 0]}]})",
         {},
         "solvable in 2 merges: (0, 0)-(1, 0) (2, 0)-(3, 0)",
         -1},
        // A tutorial level must never dead-end: merging the left column first strands two A tiles.
        {R"({"gridSettings": {"size": [3, 2], "margin": 0}, "uniqueImages": 2, "matrix": [[0, 1, 0], [0, 0, 1]],
            "features": [{"type": "TutorialFeature", "tile1Position": [0, 1], "tile2Position": [1, 1],
                          "tile3Position": [1, 0], "tile4Position": [2, 1]}]})",
         {},
         "matrix: can dead-end: (0, 0)-(0, 1) leaves no connectable pair",
         -1},
        {R"({"gridSettings": {"size": [3, 2], "margin": 0}, "uniqueImages": 3, "matrix": [[0, 0, 1], [1, 2, 2]],
            "features": [{"type": "TutorialFeature", "tile1Position": [0, 0], "tile2Position": [1, 0],
                          "tile3Position": [1, 1], "tile4Position": [2, 1]}]})",
         {},
         "every play clears (6 positions)",
         -1},
        // Without a tutorial a dead end is for the designer to know, not a problem.
        {R"({"gridSettings": {"size": [3, 2], "margin": 0}, "uniqueImages": 2, "matrix": [[0, 1, 0], [0, 0, 1]]})",
         {},
         "can dead-end: (0, 0)-(0, 1) leaves no connectable pair",
         0},
        // Gravity to the left after the first merge closes the gap, and the outer pair meets.
        {R"({"gridSettings": {"size": [4, 1], "margin": 0}, "uniqueImages": 2, "matrix": [[1, 0, 0, 1]],
            "features": [{"type": "GravityFeature", "direction": "Left"}]})",
         {},
         "solvable in 2 merges: (1, 0)-(2, 0) (0, 0)-(1, 0)",
         -1},
    };
    for (const Case& c : cases) {
        const std::string file = _assets.Write("levels/clear", c.level).string();
        // The flags come first and the file last, as in the usage line. The arguments are views,
        // so the case and the file string have to live until RunValidate returns.
        std::vector<std::string_view> arguments(c.flags.begin(), c.flags.end());
        arguments.push_back(file);
        std::ostringstream out;
        const int status = RunValidate(arguments, out);
        if (c.status >= 0) {
            EXPECT_EQ(c.status, status) << c.level << "\n" << out.str();
        }
        // The file name in front and the line break behind make this a match of a whole line. A
        // verdict that is only noted and one reported as a problem at "matrix" are thus told
        // apart.
        EXPECT_NE(std::string::npos, out.str().find(file + ": " + c.said + "\n")) << out.str();
        // Checked for the -1 cases too: "valid" is printed exactly when the status is 0, whichever
        // of the two it turns out to be.
        EXPECT_EQ(status == 0, out.str().find(file + ": valid\n") != std::string::npos) << out.str();
    }
}

TEST_F(ValidateTest, GravityMembersMustBeADirectionAndBooleans) {
    // Neither the string "yes" nor the number 1 is taken as a boolean, and one bad member does not
    // hide the others.
    const auto problems = Validate(R"({"gridSettings": {},
        "features": [{"type": "GravityFeature", "direction": "Sideways", "rotation": "yes", "clockwise": 1}]})");
    EXPECT_TRUE(
        Has(problems, "features[0].direction", "unknown direction \"Sideways\" (Up, Right, Down or Left)"));
    EXPECT_TRUE(Has(problems, "features[0].rotation", "must be true or false"));
    EXPECT_TRUE(Has(problems, "features[0].clockwise", "must be true or false"));
}

TEST_F(ValidateTest, DealsFollowTheGamesTileGenerationUnderTheSeed) {
    const CheckedLevel level = CheckLevelFile(
        _assets.Write("levels/deal", R"({"gridSettings": {"size": [5, 3]}, "uniqueImages": 3})"));
    // The puzzle is dereferenced below, so the test has to stop here if the level gave none.
    ASSERT_TRUE(level.puzzle);
    Engine::Random::InitState(99);
    // Seed 99 fixes which number comes next. After seeding again and dealing, the same number must
    // follow, which it would not if the deal had used up or reseeded the shared generator.
    const std::uint32_t before = Engine::Random::NextUInt();
    Engine::Random::InitState(99);
    const Puzzle first = level.puzzle->Deal(4);
    EXPECT_EQ(before, Engine::Random::NextUInt()) << "the game's generator is left as it was";
    EXPECT_EQ(first.Cells(), level.puzzle->Deal(4).Cells());
    // Shows that the seed reaches the deal at all; a deal that ignored it would pass the line
    // above.
    EXPECT_NE(first.Cells(), level.puzzle->Deal(5).Cells());
    // Seven pairs with the icons in turn (three of icon 0, two each of 1 and 2), the last cell empty.
    std::vector<std::int32_t> sorted = first.Cells();
    // Sorting removes the dealt order, so only the number of tiles of each icon is compared. The
    // 15 cells give 14 tiles and one -1, which sorts to the front.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<std::int32_t>{-1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}), sorted);
    EXPECT_EQ(Puzzle::EMPTY, first.Icon({4, 2}));
}

}  // namespace
}  // namespace Korvel::Tools::Level
