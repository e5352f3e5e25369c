/*
 * Calls the solve command in-process and checks its status, its text and the file it writes. The
 * tests cover the three outcomes: 0 with a solution file, 1 with a reason and no file, and 2 with
 * the usage line. Levels and the solution share the fixture's asset folder, and each call clears
 * the captured text, so the checks see the last call only.
 */
#include "tools/level/SolveCommand.h"

#include "game/settings/TestAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

class SolveCommandTest : public ::testing::Test {
protected:
    // The views point into the caller's strings, which live until the command returns.
    int Solve(const std::vector<std::string>& arguments) {
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        out.str("");
        return RunSolve(views, out);
    }
    // Only names the path and creates nothing, so the file's existence shows that the command
    // wrote it.
    std::string Out() const { return (_assets.Folder() / "solution.json").string(); }

    Game::Tests::TestAssets _assets;
    std::ostringstream out;
};

TEST_F(SolveCommandTest, WritesTheSolutionOfAFixedLayout) {
    // Only the outer pair can go first without a margin.
    const std::string level = _assets
                                  .Write("levels/ring", R"({"gridSettings": {"size": [4, 1], "margin": 0},
        "uniqueImages": 2, "matrix": [[1, 0, 0, 1]]})")
                                  .string();
    ASSERT_EQ(0, Solve({level, "--out", Out()}));
    EXPECT_EQ(level + ": solvable in 2 merges, written to " + Out() + "\n", out.str());

    std::ifstream written(Out());
    const nlohmann::json solution = nlohmann::json::parse(written);
    EXPECT_EQ(level, solution["level"]);
    // The two zeros at x 1 and 2 touch and go first. The ones at x 0 and 3 can then connect
    // through the two emptied cells, so this order is the only one.
    EXPECT_EQ(nlohmann::json::parse(R"([{"from": [1, 0], "to": [2, 0]}, {"from": [0, 0], "to": [3, 0]}])"),
              solution["merges"]);
    EXPECT_GE(solution["nodes"].get<int>(), 1);
}

TEST_F(SolveCommandTest, WritesNothingWithoutASolution) {
    // A level can fail in four ways: proven unsolvable, out of budget, without a matrix to solve,
    // or with an icon that cannot be paired off (one 0 and three 1s). All give status 1, and the
    // text tells them apart.
    struct Case {
        const char* level;
        std::vector<std::string> flags;
        const char* said;
        int status;
    };
    const Case cases[] = {
        {R"({"gridSettings": {"size": [2, 2], "margin": 0}, "uniqueImages": 2, "matrix": [[0, 1], [1, 0]]})",
         {},
         ": unsolvable: no order of merges clears the layout",
         1},
        {R"({"gridSettings": {"size": [2, 2]}, "uniqueImages": 2, "matrix": [[0, 1], [0, 1]]})",
         {"--budget", "1"},
         ": undecided after 1 nodes",
         1},
        {R"({"gridSettings": {"size": [2, 2]}})", {}, ": no fixed layout to solve", 1},
        {R"({"gridSettings": {"size": [2, 2]}, "matrix": [[0, 1], [1, 1]]})", {}, "appears an odd number", 1},
    };
    // Each case overwrites the same level file. The solution path is shared and not cleared, so a
    // file written by one case would also fail those after it.
    for (const Case& c : cases) {
        const std::string level = _assets.Write("levels/stuck", c.level).string();
        std::vector<std::string> arguments = {level, "--out", Out()};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        EXPECT_EQ(c.status, Solve(arguments)) << c.level;
        EXPECT_NE(std::string::npos, out.str().find(c.said)) << out.str();
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.level;
    }
}

TEST_F(SolveCommandTest, MalformedArgumentsGetTheUsage) {
    // This level has no matrix, so a command that got past its arguments would answer 1 for it;
    // status 2 shows that the arguments themselves were refused.
    const std::string level = _assets.Write("levels/pair", R"({"gridSettings": {"size": [2, 1]}})").string();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {level},
        {level, "--out"},
        {"--out", Out()},
        {level, "--out", Out(), "--budget", "0"},
        {level, "--out", Out(), "--budget", "many"},
        {level, "--out", Out(), "--seeds", "3"},
        {level, level, "--out", Out()},
    };
    for (const auto& arguments : cases) {
        // The whole output is compared, so nothing may be printed besides the usage.
        EXPECT_EQ(2, Solve(arguments));
        EXPECT_EQ("usage: korvel-level solve FILE --out SOLUTION.json [--budget N]\n", out.str());
    }
}

}  // namespace
}  // namespace Korvel::Tools::Level
