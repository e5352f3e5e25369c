#include "app/support/GameRun.h"

#include "engine/render/Image.h"
#include "support/PngReader.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Korvel::Engine::Image;
using Korvel::Engine::Pixel;
using Korvel::Testing::GameRun;
using Korvel::Tools::Standin::StandinConfig;
using Korvel::Tools::Standin::StandinServer;

// Pixels of the tiles' cards inside the grid band: every collection paints its faces in light tints,
// far above its board's background (the collection is chosen at random for every play).
int CardPixels(const Image& image) {
    int count = 0;
    for (int y = image.Height() / 6; y < image.Height() * 5 / 6; ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel& p = image.At(x, y);
            count += std::min({p.r, p.g, p.b}) >= 160;
        }
    return count;
}

// Part of an image in fractions of its size, y down.
struct Region {
    float left, top, right, bottom;
};
constexpr Region CENTRE{0.2f, 0.3f, 0.8f, 0.7f};
constexpr Region TOP_BAND{0, 0, 1, 0.1f};
constexpr Region AD_HEADER{0.2f, 0.19f, 0.8f, 0.28f};

template <class Predicate>
double Share(const Image& image, Region region, Predicate predicate) {
    int count = 0;
    int all = 0;
    for (int y = int(region.top * image.Height()); y < int(region.bottom * image.Height()); ++y)
        for (int x = int(region.left * image.Width()); x < int(region.right * image.Width()); ++x, ++all)
            count += predicate(image.At(x, y));
    return all == 0 ? 0 : double(count) / all;
}

bool Light(const Pixel& p) {
    return p.r > 225 && p.g > 225 && p.b > 225;
}

// The violet header of the simulator's test ad.
bool AdAccent(const Pixel& p) {
    return std::abs(p.r - 0x5B) < 24 && std::abs(p.g - 0x3D) < 24 && std::abs(p.b - 0xF5) < 24;
}

int PixelsUnlike(const Image& image, Pixel background) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += !(image.At(x, y) == background);
    return count;
}

// The tiles the run logged on the board when it saved the picture of the screen.
int TilesAtShot(const std::string& log, const std::string& screen) {
    const std::size_t shot = log.find("/" + screen + ".png");
    const std::size_t line = log.find(" tiles on the board", shot);
    if (shot == std::string::npos || line == std::string::npos)
        return -1;
    const std::size_t start = log.rfind(' ', line - 1) + 1;
    return std::stoi(log.substr(start, line - start));
}

// The log around the first line that holds the text.
std::string Around(const std::string& log, const std::string& text) {
    const std::size_t at = log.find(text);
    return at == std::string::npos ? std::string() : log.substr(at < 400 ? 0 : at - 400, 1600);
}

// The bot answers the first level's tutorial and the victory popup by tapping their controls.
TEST_F(GameRun, AutoplayWinsLevelsFromAFreshDataFolder) {
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--autoplay", "--frames", "1500"})) << Log();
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
// The bot from a fresh data folder with the default ads simulator (consent offline, interstitials,
// test ads closed as a player would) plays on without a stall, and every frame of the played game keeps
// its invariants: no tile under a control or the banner, no input behind a popup, paused exactly while a
// pausing popup is open.
TEST_F(GameRun, AutoplayReachesLevelSixtyKeepingThePlayedGamesInvariants) {
    Korvel::Tools::Standin::StandinRoute install;
    install.method = "POST";
    install.path = StandinConfig::INSTALL_PATH;
    install.body = R"({"ccpa_applies": false, "gdpr_applies": true})";
    _standin.SetRoute(install);
    ASSERT_EQ(0, Run({"--headless", "--autoplay", "--frames", "200000"})) << Log();
    const std::string log = Log();
    EXPECT_EQ(std::string::npos, log.find("[Invariants]")) << Around(log, "[Invariants]");
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Consent after 0 merges"));
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Test ad"));
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Bomb explanation"));
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Reached level ")) << "the run ends with its result";
    EXPECT_GE(Stored("Level_Number") + 1, 60);
}

// The development tools' on-screen log shows its newest lines cut to its band: that is no label that
// outgrows its control, so a run with the tools (every Debug build) keeps the invariants too.
TEST_F(GameRun, AutoplayWithTheDevelopmentToolsKeepsTheInvariants) {
    ASSERT_EQ(0, Run({"--headless", "--autoplay", "--dev-tools", "--ads=none", "--frames", "3000"})) << Log();
    const std::string log = Log();
    EXPECT_EQ(std::string::npos, log.find("[Invariants]")) << Around(log, "[Invariants]");
    EXPECT_NE(std::string::npos, log.find("[Autoplay] Reached level "));
}

// Tall levels on the shapes players use and on extreme windows: the board stays clear of the display's
// controls and of the banner on every frame, in portrait and in landscape.
class GameRunWindow : public GameRun, public testing::WithParamInterface<const char*> {};

TEST_P(GameRunWindow, TallLevelsStayClearOfTheControlsAndTheBanner) {
    for (const int level : {18, 39}) {
        SCOPED_TRACE(level);
        {
            const auto settings = Settings();
            settings->SetInt("tutorial_showed", 1);
            settings->SetInt("Level_Number", level);
        }
        const std::size_t before = Log().size();
        ASSERT_EQ(0, Run({"--headless", "--autoplay", "--window", GetParam(), "--frames", "4000"})) << Log();
        const std::string log = Log().substr(before);
        EXPECT_EQ(std::string::npos, log.find("[Invariants]")) << Around(log, "[Invariants]");
        EXPECT_NE(std::string::npos, log.find("[Autoplay] Merge 10")) << "the bot plays the board";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GameRunWindow,
                         testing::Values("540x960", "1080x1920", "1280x720", "300x2400", "2400x600"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "w" + name;
                         });

TEST_F(GameRun, APlayedLevelReachesTheAnalyticsEventsFile) {
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--autoplay", "--frames", "400"})) << Log();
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
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--autoplay", "--frames", "110"}));
    const std::string saved = Settings()->GetString("Saved_Level", "");
    EXPECT_NE(std::string::npos, saved.find("\"levelIndex\": 0")) << saved;
}

TEST_F(GameRun, ScreenshotsShowTheScreensAndMergesRemoveTiles) {
    ASSERT_EQ(0,
              Run({"--ads=none", "--screenshot", Shot("start"), "--frames", "20", "--window", "1080x1920"}));
    ASSERT_EQ(0,
              Run({"--ads=none", "--screenshot", Shot("game"), "--frames", "100", "--window", "1080x1920"}));
    // Afresh, so that the bot plays the first level: once the tutorial was shown a run opens the menu.
    Settings()->DeleteAll();
    ASSERT_EQ(0, Run({"--ads=none", "--screenshot", Shot("merged"), "--autoplay", "--frames", "140",
                      "--window", "1080x1920"}));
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

// The first level on a window wider than tall and on a portrait one of the same height: the landscape
// layout puts the display's chips beside the board, not above it (pixels of the shots), and the board's
// cards come out larger (the size the fitter laid them out at: the collections' palettes differ).
TEST_F(GameRun, ALandscapeWindowPutsTheDisplayBesideALargerBoard) {
    const auto shoot = [this](const char* window, const std::string& name) {
        Settings()->DeleteAll();
        const std::size_t before = Log().size();
        EXPECT_EQ(0, Run({"--ads=none", "--screenshot", Shot(name), "--frames", "100", "--window", window}));
        const std::string log = Log().substr(before);
        const std::string marker = "[GridFitter] Cards of ";
        const std::size_t at = log.rfind(marker);
        return std::pair{Korvel::Engine::PngReader::Read(Shot(name)),
                         at == std::string::npos ? 0 : std::stoi(log.substr(at + marker.size()))};
    };
    const auto [landscape, landscapeCard] = shoot("1280x720", "landscape");
    const auto [portrait, portraitCard] = shoot("405x720", "portrait");
    ASSERT_TRUE(landscape && portrait);
    ASSERT_GT(portraitCard, 0);
    EXPECT_GT(landscapeCard, portraitCard * 1.3) << landscapeCard << " px vs " << portraitCard << " px";
    EXPECT_GT(Share(*landscape, {0, 0.3f, 0.18f, 0.7f}, Light), 0.05) << "the chips stand on the left";
    EXPECT_LT(Share(*landscape, {0.3f, 0, 0.7f, 0.06f}, Light), 0.01) << "no bar above the board";
    EXPECT_GT(Share(*portrait, TOP_BAND, Light), 0.05) << "the phone layout keeps its top bar";
}

// A first run with the ads simulator, played through the real binary with scripted taps: the consent
// step, the five tutorial steps and the rest of level 1, a doubled claim through a rewarded video, level 2
// left for the menu and resumed, its time running out, a video for extra time, the time running out
// again and a restart. Each screen is saved and checked.
TEST_F(GameRun, AFirstRunWithAdsFromConsentToARestartedLevel) {
    Korvel::Tools::Standin::StandinRoute install;
    install.method = "POST";
    install.path = StandinConfig::INSTALL_PATH;
    install.body = R"({"ccpa_applies": false, "gdpr_applies": true})";
    _standin.SetRoute(install);

    const std::vector<std::string> screens = {
        "consent",     "tutorial",  "tutorial-done",      "victory",  "video",
        "claimed",     "level2",    "level2-merged",      "menu",     "time-is-over",
        "extra-video", "continued", "time-is-over-again", "restarted"};
    std::map<std::string, std::string> shot;
    for (const std::string& screen : screens)
        shot[screen] = "shot " + Shot(screen) + "\n";
    // Every scene change comes within the SDK's 30-second hold after a rewarded video (the stand-in's
    // configuration), so no interstitial comes between the steps.
    const std::string script =
        "until Show consent dialog\nwait 1\n" + shot["consent"] + "tap Accept\nuntil Level = (\nwait 2\n" +
        shot["tutorial"] +
        // The five guided steps: two pairs, tile by tile, then the closing step.
        "cell 0 1\nwait 1\ncell 0 3\nwait 4\ncell 1 3\nwait 1\ncell 0 2\nwait 4\n" + shot["tutorial-done"] +
        "merge 6\nuntil Victory\nwait 2\n" + shot["victory"] + "tap ClaimX2\nwait 3\n" + shot["video"] +
        "wait 8\ntap Test Ad Close\nuntil ad_rewarded_closed\nwait 1\n" + shot["claimed"] +
        "tap Next\nuntil Level = (\nwait 2\n" + shot["level2"] + "merge 2\nwait 1\n" + shot["level2-merged"] +
        "tap Menu\nuntil Load scene transition 'Menu'\nwait 2\n" + shot["menu"] +
        "tap Play\nuntil Level = (\ntimescale 40\nuntil kv_rewarded_suggested\ntimescale 1\nwait 1\n" +
        shot["time-is-over"] + "tap Watch\nwait 2\n" + shot["extra-video"] +
        "wait 9\ntap Test Ad Close\nuntil ad_rewarded_closed\nwait 1\n" + shot["continued"] +
        "timescale 40\nuntil kv_rewarded_suggested\ntimescale 1\nwait 1\n" + shot["time-is-over-again"] +
        "tap Other\nuntil Level = (\nwait 2\n" + shot["restarted"] + "quit\n";
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << script;

    // The script counts on the stand-in's ads configuration (its 30-second hold) arriving within the
    // network's 2 s of real time. On a loaded machine it may come later: the game then rightly goes on
    // with the shipped defaults and shows an interstitial the script does not expect. Such a run is no
    // answer either way, so it is run again from a fresh data folder (twice at most).
    const std::string late = "[Watchdog] ConfigNewRequest: no answer within";
    std::string log;
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            if (entry.path() != AddressesFile() && entry.path() != scriptFile)
                std::filesystem::remove_all(entry.path());
        ASSERT_EQ(0, Run({"--ads=simulator", "--script", scriptFile, "--screenshot", Shot("last"), "--frames",
                          "20000", "--window", "540x960"}));
        log = Log();
        if (log.find(late) == std::string::npos)
            break;
    }
    ASSERT_EQ(std::string::npos, log.find(late)) << "the ads configuration came late three times";
    ASSERT_NE(std::string::npos, log.find("[ScriptPlayer] quit")) << "the script did not finish:\n" << log;
    std::map<std::string, Image> image;
    for (const std::string& screen : screens) {
        auto read = Korvel::Engine::PngReader::Read(Shot(screen));
        ASSERT_TRUE(read) << screen;
        image.emplace(screen, std::move(*read));
    }
    const Pixel background = image.at("menu").At(2, 2);
    for (const std::string& screen : screens)
        EXPECT_GT(PixelsUnlike(image.at(screen), background), 5000) << screen << " is blank";

    // The popups stand in the middle of the screen, over a dimmed top band.
    for (const char* popup : {"consent", "victory", "claimed", "time-is-over", "time-is-over-again"}) {
        EXPECT_GT(Share(image.at(popup), CENTRE, Light), 0.4) << popup;
        EXPECT_LT(Share(image.at(popup), TOP_BAND, Light), 0.01) << popup;
    }
    // The test ads cover everything, their violet header near the top of the panel.
    for (const char* ad : {"video", "extra-video"}) {
        EXPECT_GT(Share(image.at(ad), AD_HEADER, AdAccent), 0.8) << ad;
        EXPECT_LT(Share(image.at(ad), CENTRE, Light), 0.05) << ad;
    }
    // Merges take tiles away; the extra time leaves the level as it was. (A restart may draw another
    // icon collection, whose cards have other colours, so its deal is told by the logged tiles below.)
    EXPECT_LT(CardPixels(image.at("tutorial-done")), CardPixels(image.at("tutorial")));
    EXPECT_LT(CardPixels(image.at("level2-merged")), CardPixels(image.at("level2")));
    EXPECT_LT(CardPixels(image.at("continued")), CardPixels(image.at("time-is-over")));
    // The board's tiles at each picture, as the run logged them: a resumed level draws its icons anew and
    // the banner may refit the board, so pixels cannot tell these exactly.
    const auto tiles = [&log](const std::string& screen) { return TilesAtShot(log, screen); };
    EXPECT_EQ(tiles("level2") - 4, tiles("level2-merged"));
    EXPECT_EQ(tiles("level2-merged"), tiles("continued")) << "the extra time keeps the board";
    EXPECT_GT(tiles("restarted"), tiles("continued")) << "a restart deals the level anew";

    EXPECT_NE(std::string::npos, log.find("[TimeIsOverPopup]: Rewarded complete"));
    EXPECT_NE(std::string::npos, log.find("[GameHud] Restart"));
    EXPECT_EQ(1, Stored("consent_confirm"));
    EXPECT_EQ(1, Stored("tutorial_showed"));
    EXPECT_EQ(1, Stored("Level_Number"));
    EXPECT_EQ(2, Stored("rewarded_count"));
    EXPECT_EQ(1u, _standin.RequestsTo(StandinConfig::CONFIRM_PATH).size());
}

// Without any of the services (nothing listens at their addresses) the start-up still ends at once: the
// consent step, since no server said that no rules apply, and then the tutorial.
TEST_F(GameRun, WithoutServicesTheStartUpStillRoutesToTheTutorial) {
    _standin.Stop();
    // The consent is given by a tap, or without a pointer: Shift+Tab rings the last control, Accept.
    for (const char* answer : {"tap Accept\n", "key Shift+Tab\nwait 0.5\nkey Enter\n"}) {
        SCOPED_TRACE(answer);
        for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"})
            std::filesystem::remove(_folder.Path() / file);
        const std::size_t before = Log().size();
        const std::string scriptFile = (_folder.Path() / "script.txt").string();
        std::ofstream(scriptFile) << "until Show consent dialog\nwait 1\n"
                                  << answer << "until Level = (\nquit\n";
        ASSERT_EQ(0, Run({"--ads=simulator", "--headless", "--script", scriptFile, "--frames", "3000"}));
        const std::string log = Log().substr(before);
        EXPECT_NE(std::string::npos, log.find("[ScriptPlayer] quit")) << log;
        EXPECT_NE(std::string::npos, log.find("Load scene 'Game'")) << log;
    }
}

// The consent popup comes after the first frame (built then, not before it) over the start screen,
// whose scenery then holds still under it: frames a second apart are the same picture.
TEST_F(GameRun, TheStartScreenHoldsStillUnderTheConsentPopup) {
    _standin.Stop();
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until Show consent dialog\nwait 1\nshot " << Shot("first")
                              << "\nwait 1\nshot " << Shot("second") << "\nquit\n";
    ASSERT_EQ(0, Run({"--ads=simulator", "--script", scriptFile, "--screenshot", Shot("last"), "--frames",
                      "3000", "--window", "540x960"}))
        << Log();
    const auto first = Korvel::Engine::PngReader::Read(Shot("first"));
    const auto second = Korvel::Engine::PngReader::Read(Shot("second"));
    ASSERT_TRUE(first && second) << Log();
    EXPECT_GT(Share(*first, CENTRE, Light), 0.4) << "the popup shows";
    // Above the bottom fifth, where a Debug build's on-screen log adds the script's lines.
    int differing = 0;
    for (int y = 0; y < first->Height() * 4 / 5; ++y)
        for (int x = 0; x < first->Width(); ++x)
            differing += !(first->At(x, y) == second->At(x, y));
    EXPECT_EQ(0, differing);
}

// Skipping the tutorial at once, while its overlay is still coming in, leaves the board to the player:
// the scripted merges go on to the end.
TEST_F(GameRun, MergesGoOnAfterTheTutorialIsSkippedAtOnce) {
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until Level = (\ntap Skip\nmerge 4\nquit\n";
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--script", scriptFile, "--frames", "3000"}));
    EXPECT_NE(std::string::npos, Log().find("[ScriptPlayer] quit")) << Log();
}

// --help lists every option of the binary and --version names it; both exit 0 before anything runs, even
// beside options they would otherwise refuse. An unknown option still exits 2 and names the options.
TEST_F(GameRun, HelpAndVersionExitZeroBeforeAnythingRuns) {
    ASSERT_EQ(0, Run({"--help"}));
    const std::string help = Log();
    for (const char* option :
         {"--headless", "--screenshot FILE", "--frames N", "--window WxH", "--data-dir DIR",
          "--language CODE", "--safe-area L,T,R,B", "--autoplay", "--ads=simulator|editor|none",
          "--script FILE", "--replay FILE", "--from-notification ID", "--show-reminder ID", "--dev-tools",
          "--soak SEED", "--demo", "--help", "--version"})
        EXPECT_NE(std::string::npos, help.find(std::string("\n  ") + option)) << option;
    EXPECT_EQ(std::string::npos, help.find("Load scene")) << "nothing started";

    std::filesystem::remove(LogFile());
    ASSERT_EQ(0, Run({"--autoplay", "--no-such-option", "--version"}));
    EXPECT_EQ("korvel-pairs 0.", Log().substr(0, 15));

    std::filesystem::remove(LogFile());
    ASSERT_EQ(2, Run({"--no-such-option"}));
    EXPECT_NE(std::string::npos, Log().find("--from-notification ID")) << Log();
}

// A headless run steps its frames without sleeping; services that answer in a tenth of a second still
// decide the start-up: no rules apply, so no consent step, and the install is reported once.
TEST_F(GameRun, AHeadlessRunWaitsForServicesThatAnswerInATenthOfASecond) {
    const StandinConfig defaults = StandinConfig::Defaults();
    for (Korvel::Tools::Standin::StandinRoute route : defaults.Routes()) {
        route.delay = std::chrono::milliseconds(100);
        if (route.path == StandinConfig::INSTALL_PATH)
            route.body = R"({"ccpa_applies": false, "gdpr_applies": false})";
        _standin.SetRoute(route);
    }
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until consent not applied\nquit\n";
    ASSERT_EQ(0, Run({"--ads=simulator", "--headless", "--script", scriptFile, "--frames", "200000"}));
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("[ScriptPlayer] quit")) << log;
    EXPECT_EQ(std::string::npos, log.find("should open consent dialog")) << log;
    EXPECT_EQ(1u, _standin.RequestsTo(StandinConfig::INSTALL_PATH).size());
}

// A level file that does not parse leaves the first play without a level: the error is logged, the board
// says so instead of staying silently empty, and the menu control still leads to a working menu.
TEST_F(GameRun, ABrokenLevelFileIsLoggedAndTheMenuStillWorks) {
    const std::string shipped = std::getenv("KORVEL_ASSETS_DIR");
    const std::filesystem::path assets = _folder.Path() / "assets";
    std::filesystem::copy(shipped, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "levels" / "level_001.json", std::ios::trunc) << "{ \"gridSettings\": ";
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until Level cannot be null\nwait 1\nshot " << Shot("game") << "\ntap Menu\n"
                              << "until Load scene transition 'Menu'\nwait 2\nshot " << Shot("menu")
                              << "\nquit\n";

    setenv("KORVEL_ASSETS_DIR", assets.c_str(), 1);
    const int status = Run({"--ads=none", "--script", scriptFile, "--screenshot", Shot("last"), "--frames",
                            "3000", "--window", "540x960"});
    setenv("KORVEL_ASSETS_DIR", shipped.c_str(), 1);
    ASSERT_EQ(0, status);
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("level_001.json: malformed JSON")) << log;
    ASSERT_NE(std::string::npos, log.find("[ScriptPlayer] quit")) << "the menu was not reached:\n" << log;
    const auto game = Korvel::Engine::PngReader::Read(Shot("game"));
    const auto menu = Korvel::Engine::PngReader::Read(Shot("menu"));
    ASSERT_TRUE(game && menu);
    // The notice card in the middle of the empty board; the menu is drawn.
    EXPECT_GT(Share(*game, {0.15f, 0.45f, 0.85f, 0.55f}, Light), 0.5);
    EXPECT_GT(PixelsUnlike(*menu, menu->At(2, 2)), 5000);
}

}  // namespace

// A won level replayed from the level map through the real binary: the win stores the level's stars but
// leaves the stored level, the reward charges and the level events alone, and its next control goes back
// to the menu.
TEST_F(GameRun, AWonLevelReplayedFromTheMapEarnsStarsOnly) {
    {
        const auto settings = Settings();
        settings->SetInt("tutorial_showed", 1);
        settings->SetInt("Level_Number", 3);
        settings->SetInt("Unique_Levels_Count", 3);
        settings->SetInt("Reward_Hint", 2);
        settings->SetInt("Reward_Shuffle", 1);
    }
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until Load scene 'Menu'\nwait 2\ntap Levels\nwait 1\ntap Node1\n"
                                 "until Level = (\nwait 1\nmerge 12\nuntil Victory\nwait 2\ntap Next\n"
                                 "until Load scene transition 'Menu'\nwait 1\nquit\n";
    ASSERT_EQ(0, Run({"--ads=none", "--script", scriptFile, "--headless", "--frames", "6000", "--window",
                      "540x960"}))
        << Log();
    const std::string log = Log();
    ASSERT_NE(std::string::npos, log.find("[ScriptPlayer] quit")) << "the script did not finish:\n" << log;
    EXPECT_EQ(std::string::npos, log.find("kv_level_finished"));
    EXPECT_EQ(std::string::npos, log.find("kv_level_started"));
    EXPECT_EQ(3, Stored("Level_Number"));
    EXPECT_EQ(3, Stored("Unique_Levels_Count"));
    EXPECT_EQ(2, Stored("Reward_Hint"));
    EXPECT_EQ(1, Stored("Reward_Shuffle"));
    EXPECT_GE(Stored("Level_Stars_2"), 1);
    EXPECT_GT(Stored("Level_Best_Score_2"), 0);
}
