#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "engine/settings/StoredSettings.h"

extern char** environ;

namespace {

using Korvel::Engine::Image;
using Korvel::Engine::Pixel;

// Runs the game binary headless in its own data folder, its output in a log file; returns the exit code.
class GameRun : public ::testing::Test {
protected:
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), KORVEL_PAIRS_EXE);
        arguments.push_back("--data-dir");
        arguments.push_back(_folder.Path().string());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string log = LogFile();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string LogFile() const { return (_folder.Path() / "run.log").string(); }
    std::string Log() const {
        std::ifstream file(LogFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string Shot(const std::string& name) const { return (_folder.Path() / (name + ".png")).string(); }
    std::int32_t Stored(const char* key) {
        Korvel::Engine::StoredSettings::Open(_folder.Path());
        const std::int32_t value = Korvel::Engine::StoredSettings::GetInt(key, -1);
        Korvel::Engine::StoredSettings::Close();
        return value;
    }

    Korvel::Engine::TemporaryFolder _folder{"korvel-e2e"};
};

// Pixels of a tile's card face inside the grid band: the face shades from white to a cool grey-blue,
// which tells it from an icon's white (the icon collection is chosen at random for every play).
int CardPixels(const Image& image) {
    int count = 0;
    for (int y = image.Height() / 6; y < image.Height() * 5 / 6; ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel& p = image.At(x, y);
            count += p.r > 200 && p.g > 205 && p.b > 225 && p.b >= p.r + 8;
        }
    return count;
}

int PixelsUnlike(const Image& image, Pixel background) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += !(image.At(x, y) == background);
    return count;
}

// The bot answers the first level's tutorial and the victory popup by tapping their controls.
TEST_F(GameRun, AutoplayWinsLevelsFromAFreshDataFolder) {
    ASSERT_EQ(0, Run({"--headless", "--autoplay", "--frames", "1500"})) << Log();
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Tutorial after 0 merges")) << log;
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Victory")) << log;
    EXPECT_NE(std::string::npos, log.find("[GameHud] Victory")) << log;
    EXPECT_NE(std::string::npos, log.find("kv_level_finished"));
    EXPECT_GE(Stored("Level_Number"), 1);
    EXPECT_GE(Stored("Unique_Levels_Count"), 1);
}

// The analytics SDK's desktop layer writes every event it receives: a played level shows up as its start
// and then its finish, each with the configured parameters, the finish with its score, duration and rewards.
TEST_F(GameRun, APlayedLevelReachesTheAnalyticsEventsFile) {
    ASSERT_EQ(0, Run({"--headless", "--autoplay", "--frames", "400"})) << Log();
    std::ifstream file(_folder.Path() / "analytics_sdk.jsonl");
    ASSERT_TRUE(file) << "no events file";
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(file, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_discarded() && record.value("call", "") == "LogEvent")
            events.push_back(record);
    }
    auto named = [&](const std::string& name, std::size_t from) {
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i]["name"] == name)
                return i;
        return events.size();
    };
    auto names = [](const nlohmann::json& event) {
        std::vector<std::string> keys;
        for (const auto& parameter : event["parameters"])
            keys.push_back(parameter["name"]);
        return keys;
    };
    const std::size_t started = named("kv_level_started", 0);
    ASSERT_LT(started, events.size());
    const std::size_t finished = named("kv_level_finished", started + 1);
    ASSERT_LT(finished, events.size());

    for (const std::size_t index : {started, finished}) {
        const auto keys = names(events[index]);
        for (const char* configured : {"session_id", "timestamp", "level_number", "tile_set", "no_internet"})
            EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), configured)) << configured;
    }
    const auto keys = names(events[finished]);
    const std::vector<std::string> expected = {"level_score", "level_duration", "level_reward_1",
                                               "level_reward_amount_1"};
    auto at = keys.begin();
    for (const std::string& key : expected) {
        at = std::find(at, keys.end(), key);
        EXPECT_NE(keys.end(), at) << key << " missing or out of order";
    }
}

TEST_F(GameRun, LeavingInTheMiddleOfALevelKeepsItForTheNextRun) {
    ASSERT_EQ(0, Run({"--headless", "--autoplay", "--frames", "110"}));
    Korvel::Engine::StoredSettings::Open(_folder.Path());
    const std::string saved = Korvel::Engine::StoredSettings::GetString("Saved_Level", "");
    Korvel::Engine::StoredSettings::Close();
    EXPECT_NE(std::string::npos, saved.find("\"levelIndex\": 0")) << saved;
}

TEST_F(GameRun, ScreenshotsShowTheScreensAndMergesRemoveTiles) {
    ASSERT_EQ(0, Run({"--screenshot", Shot("start"), "--frames", "20", "--window", "1080x1920"}));
    ASSERT_EQ(0, Run({"--screenshot", Shot("game"), "--frames", "100", "--window", "1080x1920"}));
    // Afresh, so that the bot plays the first level: once the tutorial was shown a run opens the menu.
    Korvel::Engine::StoredSettings::Open(_folder.Path());
    Korvel::Engine::StoredSettings::DeleteAll();
    Korvel::Engine::StoredSettings::Close();
    ASSERT_EQ(
        0, Run({"--screenshot", Shot("merged"), "--autoplay", "--frames", "140", "--window", "1080x1920"}));
    const auto start = Korvel::Engine::PngReader::Read(Shot("start"));
    const auto game = Korvel::Engine::PngReader::Read(Shot("game"));
    const auto merged = Korvel::Engine::PngReader::Read(Shot("merged"));
    ASSERT_TRUE(start && game && merged);
    const Pixel background = start->At(2, 2);
    // The splash carries its title; the game shows its cards; merges take some away.
    EXPECT_GT(PixelsUnlike(*start, background), 1000);
    EXPECT_GT(CardPixels(*game), 50000);
    EXPECT_LT(CardPixels(*merged), CardPixels(*game));
}

}  // namespace
