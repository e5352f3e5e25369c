#include "tools/level/SimulateCommand.h"

#include "engine/platform/TemporaryFolder.h"
#include "game/features/FeatureTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

// Level files written for the case; the bot plays them through the command as a designer runs it.
class SimulateTest : public ::testing::Test {
protected:
    SimulateTest() { Game::Features::FeatureTypes::Register(); }

    std::string WriteLevel(const std::string& text) {
        const std::string file = (_folder.Path() / "level.json").string();
        std::ofstream(file) << text;
        return file;
    }

    // Runs the command; the output on standard output is kept, as is the exit code.
    int Simulate(std::vector<std::string> arguments) {
        std::vector<std::string_view> views(arguments.begin(), arguments.end());
        out.str({});
        err.str({});
        return RunSimulate(views, out, err, false);
    }

    nlohmann::json SimulateJson(std::vector<std::string> arguments) {
        arguments.push_back("--json");
        EXPECT_EQ(0, Simulate(std::move(arguments))) << err.str();
        return nlohmann::json::parse(out.str());
    }

    std::ostringstream out;
    std::ostringstream err;

private:
    Engine::TemporaryFolder _folder{"korvel-simulate"};
};

// 8 tiles of 2 icons; there is always a connectable pair on so small a grid with its margin.
constexpr const char* SMALL_LEVEL = R"({"gridSettings": {"size": [4, 2]}, "uniqueImages": 2, "time": 60})";

TEST_F(SimulateTest, TheBotWinsASmallLevel) {
    const std::string file = WriteLevel(SMALL_LEVEL);
    ASSERT_EQ(0, Simulate({file, "--seed", "3"})) << err.str();
    EXPECT_EQ("run 1 (seed 3): victory", out.str().substr(0, out.str().find(',')));
    EXPECT_NE(std::string::npos, out.str().find(", 4 merges, ")) << out.str();
    EXPECT_NE(std::string::npos, out.str().find("\nwins 1/1, median time used ")) << out.str();
    EXPECT_EQ("", err.str());
}

TEST_F(SimulateTest, AVeryShortTimeIsLostOnTime) {
    const std::string file =
        WriteLevel(R"({"gridSettings": {"size": [6, 6]}, "uniqueImages": 6, "time": 2})");
    const nlohmann::json result = SimulateJson({file, "--runs", "2"});
    for (const nlohmann::json& run : result["runs"]) {
        EXPECT_EQ("time_over", run["outcome"]);
        // Two seconds at a tap each 0.6 s leave time for a merge or two, never for the 18 of the grid.
        EXPECT_LE(run["merges"].get<int>(), 2);
        EXPECT_GE(run["time_used"].get<double>(), 2.0);
    }
    EXPECT_EQ(0, result["summary"]["wins"]);
}

TEST_F(SimulateTest, ABombTooShortForTwoTapsEndsEveryRun) {
    const std::string file = WriteLevel(R"({"gridSettings": {"size": [6, 6]}, "uniqueImages": 6, "time": 0,
        "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "count": 1, "time": 1}]})");
    // Two taps 0.6 s apart take longer than the bomb's second.
    const nlohmann::json result = SimulateJson({file, "--runs", "3"});
    for (const nlohmann::json& run : result["runs"]) {
        EXPECT_EQ("bomb_exploded", run["outcome"]);
        EXPECT_EQ(1, run["bombs_exploded"]);
        EXPECT_LT(run["time_used"].get<double>(), 2.0);
    }
}

TEST_F(SimulateTest, TheBotClearsEachBombBeforeItGoesOff) {
    // Six bombs in turn, ten seconds each (about eight merges); a bot that ignored them lost most runs.
    const std::string file = WriteLevel(R"({"gridSettings": {"size": [6, 6]}, "uniqueImages": 6, "time": 0,
        "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "count": 6, "time": 10}]})");
    const nlohmann::json result = SimulateJson({file, "--runs", "5", "--model", "fast"});
    for (const nlohmann::json& run : result["runs"])
        EXPECT_EQ("victory", run["outcome"]) << run;
    EXPECT_EQ(0, result["summary"]["bombs_exploded"]);
}

TEST_F(SimulateTest, APlayThatCannotEndStopsAsUnfinished) {
    // Icons 1 and 2 have no partner: once the zeros are gone no shuffle can help, the level flow gives up
    // shuffling, and the play can never end.
    const std::string file = WriteLevel(
        R"({"gridSettings": {"size": [2, 2]}, "uniqueImages": 3, "time": 0, "matrix": [[0, 0], [1, 2]]})");
    const nlohmann::json run = SimulateJson({file})["runs"][0];
    EXPECT_EQ("unfinished", run["outcome"]);
    EXPECT_EQ(1, run["merges"]);
    EXPECT_EQ(0, run["shuffles"]);
}

TEST_F(SimulateTest, JsonHoldsEveryRunAndTheirSummary) {
    const std::string file = WriteLevel(SMALL_LEVEL);
    const nlohmann::json result =
        SimulateJson({file, "--runs", "3", "--seed", "10", "--model", "fast", "--pace", "0.3"});
    EXPECT_EQ(file, result["level"]);
    EXPECT_EQ("fast", result["model"]);
    EXPECT_EQ(0.3, result["pace"]);
    ASSERT_EQ(3u, result["runs"].size());
    int merges = 0;
    std::vector<double> times;
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& run = result["runs"][i];
        EXPECT_EQ(i + 1, run["run"]);
        EXPECT_EQ(10 + i, run["seed"]);
        EXPECT_EQ("victory", run["outcome"]);
        EXPECT_EQ(0, run["bombs_exploded"]);
        EXPECT_GT(run["score"].get<int>(), 0);
        merges += run["merges"].get<int>();
        times.push_back(run["time_used"].get<double>());
    }
    std::sort(times.begin(), times.end());
    const nlohmann::json& summary = result["summary"];
    EXPECT_EQ(3, summary["runs"]);
    EXPECT_EQ(3, summary["wins"]);
    EXPECT_EQ(merges, summary["merges"]);
    EXPECT_DOUBLE_EQ(times[1], summary["median_time_used"].get<double>());
}

TEST_F(SimulateTest, ThePaceSetsTheTimeBetweenTaps) {
    const std::string file = WriteLevel(SMALL_LEVEL);
    const double fast = SimulateJson({file, "--model", "fast", "--pace", "0.2"})["runs"][0]["time_used"];
    const double slow = SimulateJson({file, "--model", "fast", "--pace", "1.2"})["runs"][0]["time_used"];
    // Four merges of two taps each: eight waits, a second longer each.
    EXPECT_NEAR(8.0, slow - fast, 0.3);
}

TEST_F(SimulateTest, EachRunPlaysItsOwnSeedTheSameEveryTime) {
    // Bombs, shuffles and the icons drawn all depend on the engine's generator, the player model's
    // search times on its own generator under the same seed.
    const std::string file = WriteLevel(R"({"gridSettings": {"size": [6, 6]}, "uniqueImages": 9, "time": 120,
        "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "count": 3, "time": 20}]})");
    ASSERT_EQ(0, Simulate({file, "--runs", "3", "--seed", "77", "--json"})) << err.str();
    const std::string first = out.str();
    ASSERT_EQ(0, Simulate({file, "--runs", "3", "--seed", "77", "--json"})) << err.str();
    EXPECT_EQ(first, out.str());

    nlohmann::json second = nlohmann::json::parse(first)["runs"][1];
    nlohmann::json alone = SimulateJson({file, "--seed", "78"})["runs"][0];
    EXPECT_NE(nlohmann::json::parse(first)["runs"][0]["score"], second["score"]);
    second.erase("run");
    alone.erase("run");
    EXPECT_EQ(second, alone);
}

TEST_F(SimulateTest, BadArgumentsAndBadFilesAreReported) {
    const std::string file = WriteLevel(SMALL_LEVEL);
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{}, 2, "no level file"},
        {{file, "--runs", "0"}, 2, "bad value for --runs: \"0\""},
        {{file, "--seed", "-1"}, 2, "bad value for --seed"},
        {{file, "--pace", "fast"}, 2, "bad value for --pace"},
        {{file, "--runs"}, 2, "--runs needs a value"},
        {{file, "--turbo"}, 2, "unexpected argument \"--turbo\""},
        {{file, file}, 2, "unexpected argument"},
        {{file + ".missing"}, 1, ".missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.exitCode, Simulate(c.arguments)) << c.message;
        EXPECT_NE(std::string::npos, err.str().find(c.message)) << err.str();
        EXPECT_EQ("", out.str());
    }
    // A misspelt member is reported and the level is played with the default; errors stop it.
    const struct {
        const char* level;
        int exitCode;
        const char* message;
    } files[] = {
        {R"({"gridSettings": {"size": [4, 2]}, "uniqueImage": 2})", 0, "uniqueImage: unknown member"},
        {R"({"uniqueImages": 2})", 1, "gridSettings: required member is missing"},
        {R"({"uniqueImages": 2)", 1, "malformed JSON"},
        {R"({"uniqueImages": 2, "time": 1e400})", 1, "malformed JSON: number overflow parsing '1e400'"},
    };
    for (const auto& c : files) {
        EXPECT_EQ(c.exitCode, Simulate({WriteLevel(c.level)})) << c.level;
        EXPECT_NE(std::string::npos, err.str().find(c.message)) << err.str();
        EXPECT_EQ(c.exitCode == 0, out.str().find("wins 1/1") != std::string::npos) << out.str();
    }
}

}  // namespace
}  // namespace Korvel::Tools::Level
