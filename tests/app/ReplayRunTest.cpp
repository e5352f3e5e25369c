#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/support/GameRun.h"

namespace {

using Korvel::Testing::GameRun;

// A level with bombs and gravity (index 26, the 27th level), loaded from the debug console.
constexpr int BOMB_GRAVITY_LEVEL = 26;

class ReplayRun : public GameRun {
protected:
    std::filesystem::path ReplayFile() const { return _folder.Path() / "replays" / "e2e.json"; }
    // The log written since the given length.
    std::string LogSince(std::size_t length) const { return Log().substr(std::min(length, Log().size())); }
};

// A scripted play records merges and a hint press and saves them from the console; the binary's replay
// run ends on the score and grid digest the recording run logged. A damaged copy of the file is refused.
TEST_F(ReplayRun, AScriptedPlayReplaysToTheLoggedScoreAndDigest) {
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until Level = (\nwait 1\nconsole LoadLevel " << BOMB_GRAVITY_LEVEL
                              << "\nuntil Add bomb\nwait 2\nmerge 3\ntap Hint\nwait 1\nmerge 1\n"
                                 "console SaveReplay e2e\nuntil Saved\nquit\n";
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--script", scriptFile, "--frames", "6000"})) << Log();
    const std::string recording = Log();
    std::smatch saved;
    ASSERT_TRUE(std::regex_search(
        recording, saved,
        std::regex(R"(Saved \d+ frames and (\d+) taps to (.+): score (\d+), digest ([0-9a-f]{16}))")))
        << recording;
    EXPECT_EQ(ReplayFile().string(), saved[2].str());
    EXPECT_GT(std::stoi(saved[3].str()), 0) << "merges score";

    nlohmann::json json;
    std::ifstream(ReplayFile()) >> json;
    EXPECT_EQ(BOMB_GRAVITY_LEVEL, json["level"]);
    int presses = 0;
    for (const auto& tap : json["taps"])
        presses += tap.value("control", "") == "Hud/BottomPanel/Hint";
    EXPECT_EQ(1, presses) << "the hint's press is recorded with the tile taps";
    EXPECT_EQ(std::to_string(json["taps"].size()), saved[1].str());

    ASSERT_EQ(0, Run({"--replay", ReplayFile().string(), "--headless"})) << LogSince(recording.size());
    const std::string replayed = LogSince(recording.size());
    EXPECT_NE(std::string::npos,
              replayed.find("Score: " + saved[3].str() + "\nGrid digest: " + saved[4].str()))
        << replayed;

    struct Damage {
        const char* what;
        std::string text;
        const char* message;
    };
    std::stringstream whole;
    whole << std::ifstream(ReplayFile()).rdbuf();
    nlohmann::json later = json;
    later["version"] = 99;
    const std::vector<Damage> damages = {
        {"cut short", whole.str().substr(0, whole.str().size() / 2), "not JSON"},
        {"of an unknown version", later.dump(), "versions 1 to 2 only"}};
    for (const Damage& damage : damages) {
        const std::filesystem::path copy = _folder.Path() / "damaged.json";
        std::ofstream(copy, std::ios::trunc) << damage.text;
        const std::size_t before = Log().size();
        EXPECT_EQ(2, Run({"--replay", copy.string(), "--headless"})) << damage.what;
        const std::string answer = LogSince(before);
        EXPECT_NE(std::string::npos, answer.find(copy.string())) << damage.what << ": " << answer;
        EXPECT_NE(std::string::npos, answer.find(damage.message)) << damage.what << ": " << answer;
    }
}

}  // namespace
