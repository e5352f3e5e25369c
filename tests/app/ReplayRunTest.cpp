#include "app/support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <signal.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Korvel::Testing::GameRun;

// Runs of the binary that record a scripted play, save it from the debug console and play it back with
// --replay. The script first loads a level from the console (the first run would start the tutorial).
class ReplayRun : public GameRun {
protected:
    struct Saved {
        int taps = 0;
        std::string score;
        std::string digest;
    };

    std::filesystem::path ReplayFile() const { return _folder.Path() / "replays" / "e2e.json"; }
    std::string LogSince(std::size_t length) const {
        const std::string log = Log();
        return log.substr(std::min(length, log.size()));
    }
    // Plays the script on the level, then saves the play as e2e; what the recording run logged.
    Saved Record(int levelIndex, const std::string& play) {
        const std::string scriptFile = (_folder.Path() / "script.txt").string();
        std::ofstream(scriptFile) << "until Level = (\nwait 1\nconsole LoadLevel " << levelIndex
                                  << "\nuntil Level = (\nwait 2\n"
                                  << play << "console SaveReplay e2e\nuntil Saved\nquit\n";
        EXPECT_EQ(
            0, Run({"--ads=none", "--dev-tools", "--headless", "--script", scriptFile, "--frames", "20000"}));
        const std::string log = Log();
        std::smatch saved;
        const std::regex line(
            R"(Saved \d+ frames and (\d+) taps to (.+): score (\d+), digest ([0-9a-f]{16}))");
        if (!std::regex_search(log, saved, line)) {
            ADD_FAILURE() << "no replay saved:\n" << log;
            return {};
        }
        EXPECT_EQ(ReplayFile().string(), saved[2].str());
        return {std::stoi(saved[1].str()), saved[3].str(), saved[4].str()};
    }
    // The replay run's exit code and its log.
    std::pair<int, std::string> Replay(const std::filesystem::path& file) {
        const std::size_t before = Log().size();
        const int status = Run({"--replay", file.string(), "--headless"});
        return {status, LogSince(before)};
    }
    nlohmann::json Recording() const {
        nlohmann::json json;
        std::ifstream(ReplayFile()) >> json;
        return json;
    }
    static std::vector<std::string> ControlPresses(const nlohmann::json& json) {
        std::vector<std::string> presses;
        for (const auto& tap : json["taps"])
            if (tap.contains("control"))
                presses.push_back(tap["control"]);
        return presses;
    }
    static std::string Result(const Saved& saved) {
        return "Score: " + saved.score + "\nGrid digest: " + saved.digest;
    }
};

// Merges on a level with bombs and gravity (index 26); the replay run ends on the logged score and
// digest. A damaged copy of the file is refused with the file and the reason.
TEST_F(ReplayRun, APlayWithBombsAndGravityReplaysToTheLoggedScoreAndDigest) {
    const Saved saved = Record(26, "merge 3\n");
    ASSERT_GT(saved.taps, 0);
    EXPECT_NE("0", saved.score) << "merges score";
    const nlohmann::json json = Recording();
    EXPECT_EQ(26, json["level"]);
    EXPECT_EQ(saved.taps, static_cast<int>(json["taps"].size()));

    // The player's own progress in the data folder the run was pointed at is left as it was.
    Settings()->SetInt("Level_Number", 7);
    const auto [status, log] = Replay(ReplayFile());
    EXPECT_EQ(0, status) << log;
    EXPECT_NE(std::string::npos, log.find(Result(saved))) << log;
    EXPECT_EQ(7, Stored("Level_Number"));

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
        {"cut short", whole.str().substr(0, whole.str().size() / 2), "malformed JSON: parse error"},
        {"with a number no double holds", "1e400", "malformed JSON: number overflow parsing '1e400'"},
        {"of an unknown version", later.dump(), "versions 1 to 2 only"}};
    for (const Damage& damage : damages) {
        const std::filesystem::path copy = _folder.Path() / "damaged.json";
        std::ofstream(copy, std::ios::trunc) << damage.text;
        const auto [damagedStatus, answer] = Replay(copy);
        EXPECT_EQ(2, damagedStatus) << damage.what;
        EXPECT_NE(std::string::npos, answer.find(copy.string())) << damage.what << ": " << answer;
        EXPECT_NE(std::string::npos, answer.find(damage.message)) << damage.what << ": " << answer;
    }
}

// A timed level (index 1, 150 seconds) played with a hint, a shuffle, the time running out and the
// popup's restart, then a merge in the restarted level: the presses are recorded with the tile taps, and
// the replay goes through the restart to the same end. Without the presses it would not.
TEST_F(ReplayRun, HintShuffleAndATimeOutRestartReplayToTheSameEnd) {
    const Saved saved = Record(1,
                               "merge 2\ntap Hint\nwait 1\ntap Shuffle\nwait 3\nmerge 1\ntap Other\n"
                               "until Level = (\nwait 2\nmerge 1\n");
    const nlohmann::json json = Recording();
    const std::vector<std::string> presses = ControlPresses(json);
    ASSERT_EQ(3u, presses.size()) << json["taps"].dump();
    EXPECT_EQ("Hud/BottomPanel/Hint", presses[0]);
    EXPECT_EQ("Hud/BottomPanel/Shuffle", presses[1]);
    EXPECT_NE(std::string::npos, presses[2].find("Other")) << presses[2];

    const auto [status, log] = Replay(ReplayFile());
    EXPECT_EQ(0, status) << log;
    EXPECT_NE(std::string::npos, log.find(Result(saved))) << log;
    EXPECT_NE(std::string::npos, log.find("[GameHud] Restart")) << log;

    nlohmann::json tilesOnly = json;
    tilesOnly["taps"] = nlohmann::json::array();
    for (const auto& tap : json["taps"])
        if (!tap.contains("control"))
            tilesOnly["taps"].push_back(tap);
    const std::filesystem::path copy = _folder.Path() / "tiles-only.json";
    std::ofstream(copy) << tilesOnly.dump();
    EXPECT_EQ(1, Replay(copy).first) << "the shuffle and the restart change the play";
}

// A replay stopped from outside (SIGTERM) before its last frame is no play "as recorded".
TEST_F(ReplayRun, AReplayStoppedBeforeItsLastFrameIsNotReportedAsRecorded) {
    ASSERT_GT(Record(2, "merge 1\n").taps, 0);
    nlohmann::json json = Recording();
    json["frames"].push_back({{"count", 800000}, {"seconds", 0.02}});
    const std::filesystem::path longer = _folder.Path() / "longer.json";
    std::ofstream(longer) << json.dump();
    const std::size_t before = Log().size();
    const pid_t run = Start({"--replay", longer.string(), "--headless"});
    ASSERT_GT(run, 0);
    usleep(1500000);  // well into the added frames, which take far longer to step
    kill(run, SIGTERM);
    const int status = Wait(run);
    const std::string log = LogSince(before);
    EXPECT_EQ(1, status) << log;
    EXPECT_NE(std::string::npos, log.find("Stopped after")) << log;
    EXPECT_EQ(std::string::npos, log.find("replayed as recorded")) << log;
}

}  // namespace
