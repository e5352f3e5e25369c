/*
 * Runs the report command inside the test process and checks its table, warnings, chart and exit
 * status. A test gets level paths from Shipped or WriteLevel, passes them to Report with the
 * options, and then reads the table from out, often split by Lines, or the complaints from err.
 * Both streams hold the last run only, because Report empties them first. The exit status is 0 for
 * success, 1 when a file or a strict rule fails and 2 for arguments the command rejects.
 */
#include "tools/level/ReportCommand.h"

#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "game/features/FeatureTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

// The command as a designer runs it, on shipped levels from the assets folder and on files of the case.
class ReportTest : public ::testing::Test {
protected:
    // The feature types have to be registered before a level that names one, such as the bomb
    // level below, is loaded.
    ReportTest() { Game::Features::FeatureTypes::Register(); }

    std::string Shipped(const char* name) const {
        return (Engine::Resources::Folder() / "levels" / name).string();
    }

    // Returns the full path to pass to Report; the file is already closed by then, as the stream
    // is a temporary.
    std::string WriteLevel(const std::string& name, const std::string& text) {
        const std::string file = (folder.Path() / name).string();
        std::ofstream(file) << text;
        return file;
    }

    int Report(std::vector<std::string> arguments) {
        // The views point into the strings of arguments, which is a copy owned by this call and so
        // lives until RunReport returns.
        std::vector<std::string_view> views(arguments.begin(), arguments.end());
        out.str({});
        err.str({});
        return RunReport(views, out, err, false);
    }

    // The newline that ends the output adds no empty line, so the last element is the last line
    // printed.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    Engine::TemporaryFolder folder{"korvel-report"};
    std::ostringstream out;
    std::ostringstream err;
};

// Seven merges of 0.6 s taps: easy even with a short limit; and a bomb that goes off before two taps.
constexpr const char* EASY_LEVEL = R"({"gridSettings": {"size": [4, 2]}, "uniqueImages": 2, "time": 60})";
// With the level's own time at 0, it is the bomb that loses the play, after 1 s, less than two
// taps of 0.6 s take.
constexpr const char* SHORT_BOMB_LEVEL = R"({"gridSettings": {"size": [6, 6]}, "uniqueImages": 6, "time": 0,
    "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "count": 1, "time": 1}]})";

TEST_F(ReportTest, ShippedLevelsComeInTheGamesOrderWithAnAlignedRowEach) {
    const std::string svg = (folder.Path() / "curve.svg").string();
    // The files are given as 7, 2, 6 on purpose: the rows must come out as 2, 6, 7 all the same.
    // The status is asserted because the lines read below exist only after a successful run.
    ASSERT_EQ(0, Report({Shipped("level_007.json"), Shipped("level_002.json"), Shipped("level_006.json"),
                         "--runs", "2", "--svg", svg}))
        << err.str();
    const std::vector<std::string> lines = Lines();
    // Guards the fixed positions used below: the header, three rows, the summary at index 4 and
    // the curve line after it.
    ASSERT_GE(lines.size(), 6u) << out.str();
    EXPECT_TRUE(lines[0].starts_with("level  file")) << lines[0];
    const char* files[] = {"level_002.json", "level_006.json", "level_007.json"};
    const char* numbers[] = {"    2", "    6", "    7"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& row = lines[i + 1];
        EXPECT_TRUE(row.starts_with(numbers[i])) << row;
        EXPECT_NE(std::string::npos, row.find(files[i])) << row;
        // Wins out of plays: both plays of each level are won.
        EXPECT_NE(std::string::npos, row.find("2/2")) << row;
        // Columns line up: every row is as long as the header.
        EXPECT_EQ(lines[0].size(), row.size()) << row;
    }
    // Level 6 carries the hint feature: its blinks are seen.
    EXPECT_EQ(std::string::npos, lines[2].find("0.00        0")) << lines[2];
    // Three levels of two plays make the 6 of 6 won.
    EXPECT_EQ("3 levels, 2 plays each (seed 0): 6/6 won, 0 drops of more than 0.10", lines[4]);
    // The line about the chart comes last when --svg is given, which puts the curve line second
    // from the end.
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("curve: ")) << out.str();
    EXPECT_EQ("chart written to " + svg, lines.back());

    // The chart is well-formed XML with a label for each level.
    const std::string check =
        "python3 -c \"import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); "
        "sys.exit(d.documentElement.tagName != 'svg')\" '" +
        svg + "'";
    EXPECT_EQ(0, std::system(check.c_str()));
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* label : {">2</text>", ">6</text>", ">7</text>"})
        EXPECT_NE(std::string::npos, text.find(label)) << label;
}

// Every play of the bomb level is lost, which makes its difficulty 1.000, the top of the scale;
// the easy level after it is won each time and falls far below.
TEST_F(ReportTest, AnEasyLevelAfterAnImpossibleOneIsAWarnedDrop) {
    const std::string bomb = WriteLevel("a_bomb.json", SHORT_BOMB_LEVEL);
    const std::string easy = WriteLevel("b_easy.json", EASY_LEVEL);
    const std::string svg = (folder.Path() / "curve.svg").string();
    // Passes the folder instead of single files, so the command has to find the two levels itself.
    ASSERT_EQ(0, Report({folder.Path().string(), "--runs", "3", "--svg", svg})) << err.str();
    const std::vector<std::string> lines = Lines();
    // The header, two rows, the summary and one warning.
    ASSERT_GE(lines.size(), 5u) << out.str();
    // Unlisted files keep the directory's name order and are labelled by name. The bomb goes off before
    // the bot's second tap in every play.
    EXPECT_TRUE(lines[1].starts_with("a_bomb  a_bomb.json   0/3")) << lines[1];
    EXPECT_NE(std::string::npos, lines[1].find("  3  ")) << "three bombs exploded: " << lines[1];
    EXPECT_TRUE(lines[1].ends_with("1.000")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("b_easy  b_easy.json   3/3")) << lines[2];
    EXPECT_NE(std::string::npos, lines[3].find("1 drops of more than 0.10")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("warning: level b_easy (b_easy.json): difficulty ")) << lines[4];
    EXPECT_NE(std::string::npos, lines[4].find("below level a_bomb (1.000)")) << lines[4];

    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The chart marks the same drop that the table warns about.
    EXPECT_NE(std::string::npos, text.find("drop at b_easy")) << text;

    // A margin wider than the fall: no drop.
    ASSERT_EQ(0, Report({bomb, easy, "--runs", "3", "--margin", "1"})) << err.str();
    EXPECT_EQ(std::string::npos, out.str().find("warning:")) << out.str();
}

// The findings are printed with or without --strict; the option only turns a broken rule into exit
// status 1.
TEST_F(ReportTest, StrictFailsOnABrokenCurveRule) {
    const std::string bomb = WriteLevel("a_bomb.json", SHORT_BOMB_LEVEL);
    const std::string easy = WriteLevel("b_easy.json", EASY_LEVEL);
    // The fall from the bomb level to the easy one counts as broken because no design table marks
    // the easy level as a breather.
    EXPECT_EQ(1, Report({bomb, easy, "--runs", "2", "--strict"})) << err.str();
    EXPECT_NE(std::string::npos, out.str().find("curve: 1 drops without a breather, 0 breathers too close"))
        << out.str();
    // The other way round the bomb level is a jump.
    EXPECT_EQ(1, Report({easy, bomb, "--runs", "2", "--strict"})) << err.str();
    EXPECT_NE(std::string::npos, out.str().find("0 drops without a breather, 0 breathers too close, 1 jumps"))
        << out.str();
    EXPECT_EQ(0, Report({easy, bomb, "--runs", "2"})) << "warnings alone keep the exit status";
    // The same level twice gives a flat curve, which breaks no rule, so even --strict passes.
    EXPECT_EQ(0, Report({easy, easy, "--runs", "2", "--strict"})) << out.str();
    // A design file that cannot be read fails the run without --strict too.
    EXPECT_EQ(1, Report({easy, "--runs", "1", "--design", (folder.Path() / "none.md").string()}));
    EXPECT_NE(std::string::npos, err.str().find("cannot read")) << err.str();
}

TEST_F(ReportTest, ParallelJobsReportTheSameAsOne) {
    const std::vector<std::string> levels = {Shipped("level_002.json"), Shipped("level_020.json"),
                                             WriteLevel("easy.json", EASY_LEVEL)};
    // Both runs share the levels, the number of plays and the seed, so --jobs is the only
    // difference between them.
    std::vector<std::string> arguments = levels;
    arguments.insert(arguments.end(), {"--runs", "2", "--seed", "5"});
    ASSERT_EQ(0, Report(arguments)) << err.str();
    // Copied now, since the next Report empties out.
    const std::string alone = out.str();
    arguments.insert(arguments.end(), {"--jobs", "3"});
    ASSERT_EQ(0, Report(arguments)) << err.str();
    // The whole text must match, so neither the order of the rows nor a figure may depend on which
    // job finishes first.
    EXPECT_EQ(alone, out.str());
}

TEST_F(ReportTest, BadArgumentsAndBadFilesAreReported) {
    const std::string easy = WriteLevel("easy.json", EASY_LEVEL);
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{}, 2, "no level files"},
        {{easy, "--runs", "0"}, 2, "bad value for --runs: \"0\""},
        {{easy, "--margin", "-0.1"}, 2, "bad value for --margin"},
        {{easy, "--jobs", "0"}, 2, "bad value for --jobs"},
        {{easy, "--svg"}, 2, "--svg needs a value"},
        {{easy, "--fast"}, 2, "unexpected argument \"--fast\""},
        {{easy, "--model", "robot"}, 2, "bad value for --model: \"robot\""},
        {{easy + ".missing"}, 2, "no such level file or directory"},
    };
    // Each of these is refused before anything is played: the status is 2, the message goes to err
    // and out stays empty.
    for (const auto& c : cases) {
        EXPECT_EQ(c.exitCode, Report(c.arguments)) << c.message;
        EXPECT_NE(std::string::npos, err.str().find(c.message)) << err.str();
        EXPECT_EQ("", out.str());
    }

    // A broken level is reported and left out; the others are still played.
    const std::string broken = WriteLevel("broken.json", R"({"uniqueImages": 2})");
    // The status is 1 because of the broken file, although the table for the easy level is still
    // printed.
    EXPECT_EQ(1, Report({broken, easy, "--runs", "1"}));
    EXPECT_NE(std::string::npos, err.str().find("gridSettings: required member is missing")) << err.str();
    EXPECT_NE(std::string::npos, out.str().find("easy.json")) << out.str();
    EXPECT_EQ(std::string::npos, out.str().find("broken.json")) << out.str();

    // The folder "no" does not exist, so the chart cannot be created and the run fails with status
    // 1.
    EXPECT_EQ(1, Report({easy, "--runs", "1", "--svg", (folder.Path() / "no" / "such.svg").string()}));
    EXPECT_NE(std::string::npos, err.str().find("cannot write")) << err.str();
}

}  // namespace
}  // namespace Korvel::Tools::Level
