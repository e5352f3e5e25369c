#include "app/support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

using Korvel::Testing::GameRun;

// What a run of the bot printed at its end.
struct RunEnd {
    int level = 0;
    std::string screen;
};

std::optional<RunEnd> EndOf(const std::string& log) {
    const std::string marker = "[Autoplay] Reached level ";
    const std::size_t at = log.rfind(marker);
    if (at == std::string::npos)
        return std::nullopt;
    RunEnd end;
    end.level = std::stoi(log.substr(at + marker.size()));
    const std::size_t line = log.find('\n', at);
    const std::size_t quit = log.find("; quit on ", at);
    if (quit != std::string::npos && quit < line)
        end.screen = log.substr(quit + 10, line - quit - 10);
    return end;
}

std::string Around(const std::string& log, const std::string& text) {
    const std::size_t at = log.find(text);
    return at == std::string::npos ? std::string() : log.substr(at < 400 ? 0 : at - 400, 1600);
}

// Whether a run began on a fresh play of LEVEL: the first level it started is that one, and the game scene
// found no saved play for it (the stored record it read was empty).
bool StartsAfresh(const std::string& log, int level) {
    const std::string started = "Name: kv_level_started; Key: level_number; Value: ";
    const std::size_t event = log.find(started);
    if (event == std::string::npos || std::stoi(log.substr(event + started.size())) != level)
        return false;
    const std::size_t board = log.find("[Level Manager] Level = ");
    const std::size_t record = log.rfind("[LevelSaver]: Level:\n", board);
    if (board == std::string::npos || record == std::string::npos)
        return false;
    const std::size_t text = record + std::string("[LevelSaver]: Level:\n").size();
    return log.find_first_not_of(" \n", text) == board;
}

// The played game over a long while, as a new player meets it: the bot plays the real game from a fresh
// data folder with the default ads simulator, in runs of random length (each ends as a quit does, at any
// moment, mid-board or on a popup), in the three languages. Within each run the window changes shape
// several times (phone, desktop, very tall, very wide), some levels are played slowly enough for the
// clock to run out, and a loss popup may end the run at once (--soak). Every frame keeps the game's
// invariants (the bot's checks log "[Invariants]"), and between runs: progress never goes back (a won
// level is not played again), and a level quit on its loss popup is not handed back as a saved play: the
// next run plays it again from its start.
TEST_F(GameRun, SoakRunKeepsThePlayedGameWholeOverQuitsWindowsAndLanguages) {
    const std::vector<const char*> windows = {"540x960", "1280x720", "300x2400", "2400x600", "1080x1920"};
    const std::vector<const char*> languages = {"en", "ru", "ar"};
    std::mt19937 random(13);
    // Longer than the soak's longest wait between two resizes (3000 frames): every run sees one.
    std::uniform_int_distribution<int> frames(4000, 24000);
    int reached = 0;
    int lossQuits = 0;
    int lostLevel = 0;
    // Two dozen runs at least, and more (up to 40) until level 60 is reached: slow levels and quits on
    // loss popups make the progress of a run vary.
    for (int run = 0; run < 40 && (run < 24 || reached < 60); ++run) {
        const char* window = windows[static_cast<std::size_t>(run) % windows.size()];
        const char* language = languages[static_cast<std::size_t>(run) % languages.size()];
        const int length = frames(random);
        SCOPED_TRACE(testing::Message()
                     << "run " << run << ", " << window << ", " << language << ", " << length << " frames");
        const std::size_t before = Log().size();
        ASSERT_EQ(0, Run({"--headless", "--autoplay", "--soak", std::to_string(run), "--frames",
                          std::to_string(length), "--window", window, "--language", language}));
        const std::string log = Log().substr(before);
        EXPECT_EQ(std::string::npos, log.find("[Invariants]")) << Around(log, "[Invariants]");
        if (log.find("[Soak] Quit on ") == std::string::npos) {
            EXPECT_NE(std::string::npos, log.find("[Soak] Window ")) << "the window never changed";
        }
        if (lostLevel != 0) {
            EXPECT_TRUE(StartsAfresh(log, lostLevel))
                << "level " << lostLevel << " was lost; the run after it must start it over\n"
                << Around(log, "[Level Manager] Level = ");
        }
        const std::optional<RunEnd> end = EndOf(log);
        ASSERT_TRUE(end) << "the run printed no result";
        EXPECT_GE(end->level, reached) << "progress went back";
        reached = end->level;

        const std::string saved = Settings()->GetString("Saved_Level", "");
        lostLevel = 0;
        if (end->screen == "Time is over" || end->screen == "Bomb exploded") {
            ++lossQuits;
            lostLevel = end->level;
            EXPECT_TRUE(saved.empty()) << "a lost level came back as a saved play: " << saved;
        } else if (!saved.empty()) {
            const auto record = nlohmann::json::parse(saved, nullptr, false);
            ASSERT_FALSE(record.is_discarded()) << saved;
            EXPECT_NE(0.0, record.value("time", -1.0)) << "a saved play without time left: " << saved;
        }
    }
    EXPECT_GE(reached, 60);
    EXPECT_GE(lossQuits, 1) << "no run quit on a loss popup";
    RecordProperty("loss_quits", lossQuits);
}

}  // namespace
