#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/support/GameRun.h"

namespace {

using Korvel::Engine::StoredSettings;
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

// The played game over a long while, as a new player meets it: the bot plays the real game from a fresh
// data folder with the default ads simulator, in runs of random length (each ends as a quit does, at any
// moment, on a popup or mid-board), on a phone, a desktop, a very tall and a very wide window, in the
// three languages. Every frame keeps the game's invariants (the bot's checks log "[Invariants]"), and
// between runs: progress never goes back (a won level is not played again), and a level quit on its
// loss popup is not handed back as a saved play.
TEST_F(GameRun, SoakRunKeepsThePlayedGameWholeOverQuitsWindowsAndLanguages) {
    const std::vector<const char*> windows = {"540x960", "1280x720", "300x2400", "2400x600", "1080x1920"};
    const std::vector<const char*> languages = {"en", "ru", "ar"};
    std::mt19937 random(13);
    std::uniform_int_distribution<int> frames(2000, 16000);
    int reached = 0;
    int lossQuits = 0;
    for (int run = 0; run < 24; ++run) {
        const char* window = windows[static_cast<std::size_t>(run) % windows.size()];
        const char* language = languages[static_cast<std::size_t>(run) % languages.size()];
        const int length = frames(random);
        SCOPED_TRACE(testing::Message() << "run " << run << ", " << window << ", " << language << ", "
                                        << length << " frames");
        const std::size_t before = Log().size();
        ASSERT_EQ(0, Run({"--headless", "--autoplay", "--frames", std::to_string(length), "--window", window,
                          "--language", language}));
        const std::string log = Log().substr(before);
        EXPECT_EQ(std::string::npos, log.find("[Invariants]")) << Around(log, "[Invariants]");
        const std::optional<RunEnd> end = EndOf(log);
        ASSERT_TRUE(end) << "the run printed no result";
        EXPECT_GE(end->level, reached) << "progress went back";
        reached = end->level;

        StoredSettings::Open(_folder.Path());
        const std::string saved = StoredSettings::GetString("Saved_Level", "");
        StoredSettings::Close();
        if (end->screen == "Time is over" || end->screen == "Bomb exploded") {
            ++lossQuits;
            EXPECT_TRUE(saved.empty()) << "a lost level came back as a saved play: " << saved;
        } else if (!saved.empty()) {
            const auto record = nlohmann::json::parse(saved, nullptr, false);
            ASSERT_FALSE(record.is_discarded()) << saved;
            EXPECT_NE(0.0, record.value("time", -1.0)) << "a saved play without time left: " << saved;
        }
    }
    EXPECT_GE(reached, 60);
    RecordProperty("loss_quits", lossQuits);
}

}  // namespace
