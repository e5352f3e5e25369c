/*
 * Checks how a replay is recorded, stored and refused, without playing one back, and how the grid
 * digest is computed. The file and JSON tests start from Sample, a small valid replay: they
 * compare it whole after a round trip, or change its JSON and read that again. FromJson gives an
 * empty optional on refusal and puts the reasons in an AssetReport, so both are examined. The
 * digest tests build real grids through the scene fixture.
 */
#include "game/replay/Replay.h"

#include "engine/platform/TemporaryFolder.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/replay/GridDigest.h"
#include "game/replay/ReplayRecorder.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Korvel::Game::Replay {
namespace {

// The values depend on each other: four frames fall into three runs, and the taps lie on frames 1,
// 2 and 3 in rising order. A fifth frame here would break the lookup test and the case of a tap
// after the last frame.
Replay Sample() {
    Replay replay;
    replay.level = 3;
    replay.random = {1, 2, 3, 0xFFFFFFFFu};
    replay.storedInts = {{"Level_Number", 3}, {"tutorial_showed", 1}};
    replay.storedStrings = {{"Saved_Level", "{\"levelIndex\": 3}"}};
    replay.screen = {540, 960};
    replay.safeArea = {0, 44.5f, 0, 20};
    replay.tiles = {{0, {0, 0}}, {0, {1, 0}}, {1, {0, 1}}};
    replay.AddFrame(1.0 / 60.0);
    replay.AddFrame(1.0 / 60.0);
    replay.AddFrame(0.0213);
    replay.AddFrame(0.0213, true);
    replay.taps = {{1, 0, {0, 0}, {}}, {2, 0, {}, "Hud/BottomPanel/Hint"}, {3, 1, {1, 0}, {}}};
    replay.score = 2;
    replay.digest = "0123456789abcdef";
    return replay;
}

TEST(ReplayTest, FramesOfOneLengthShareARun) {
    const Replay replay = Sample();
    // Frames 3 and 4 both last 0.0213, yet the paused one opens its own run: a frame joins the run
    // before it only when length and pause state both match.
    ASSERT_EQ((std::vector<FrameRun>{{2, 1.0 / 60.0}, {1, 0.0213}, {1, 0.0213, true}}), replay.frames);
    EXPECT_EQ(4, replay.FrameCount());
    // Frame numbers count from 1: the first run holds frames 1 and 2, and numbers outside 1 to 4
    // give null.
    EXPECT_EQ(&replay.frames[0], replay.Frame(2));
    EXPECT_EQ(&replay.frames[1], replay.Frame(3));
    EXPECT_EQ(&replay.frames[2], replay.Frame(4));
    EXPECT_EQ(nullptr, replay.Frame(5));
    EXPECT_EQ(nullptr, replay.Frame(0));
}

// A long play (an hour of a window's frames, each of its own length) is not carried into the next
// level, which begins a new recording: the record stays bounded.
TEST(ReplayTest, OnlyAPlayWithAShortRecordIsCarriedIntoTheNextLevel) {
    Replay replay;
    // The lengths alternate so that no frame joins the run before it, which leaves one run fewer
    // than half the limit. With half the limit in taps, an even limit is missed by one entry, and
    // the record is still carried.
    for (std::size_t i = 0; i + 1 < ReplayRecorder::MAX_CARRIED_RECORD / 2; ++i)
        replay.AddFrame(i % 2 == 0 ? 0.0166 : 0.0167, false);
    replay.taps.resize(ReplayRecorder::MAX_CARRIED_RECORD / 2);
    EXPECT_TRUE(ReplayRecorder::Carries(replay));
    // This takes the length the last run does not have, so a run is added and the limit reached;
    // the same length would only raise that run's count.
    replay.AddFrame(replay.frames.back().seconds == 0.0166 ? 0.0167 : 0.0166, false);
    EXPECT_FALSE(ReplayRecorder::Carries(replay));
}

TEST(ReplayTest, AFileReadsBackAsTheSameReplay) {
    const Engine::TemporaryFolder folder("korvel-replay");
    const auto file = folder.Path() / "replays" / "play.json";
    ASSERT_TRUE(Sample().Save(file));
    const std::optional<Replay> loaded = Replay::Load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Sample(), *loaded) << "frame lengths and the random state come back exactly";
    EXPECT_FALSE(Replay::Load(folder.Path() / "missing.json"));
}

struct Malformed {
    const char* what;
    std::string path;
    nlohmann::json value;
    const char* reason;
};

// Each case spoils one member of a good replay; the report names it.
TEST(ReplayTest, AMalformedReplayIsRefusedWithTheMemberAndTheReason) {
    // nlohmann reads a braced list as an object when every element is a pair beginning with a
    // string, otherwise as an array, so the extra braces around a single run or tap make an array
    // of one object. In the overflow case 2 + 9223372036854775807 exceeds a signed 64-bit count,
    // so a limit tested on the plain sum could be passed by wrapping.
    const std::vector<Malformed> cases = {
        {"a later version", "version", 3, "versions 1 to 2 only"},
        {"a control of no name", "taps", {{{"frame", 1}, {"control", ""}}}, "taps[0].control"},
        {"a random word too large", "random", {1, 2, 3, 4294967296}, "32-bit unsigned"},
        {"an all-zero random state", "random", {0, 0, 0, 0}, "not all 0"},
        {"a stored value of the wrong kind", "stored", {{"Level_Number", "three"}}, "stored.Level_Number"},
        {"a screen of no width",
         "screen",
         {{"width", 0}, {"height", 960}, {"safeArea", {0, 0, 0, 0}}},
         "screen.width"},
        {"a safe area of three insets",
         "screen",
         {{"width", 540}, {"height", 960}, {"safeArea", {0, 0, 0}}},
         "four insets"},
        {"a negative icon", "tiles", {{{"id", -1}, {"x", 0}, {"y", 0}}}, "tiles[0].id"},
        {"a frame of negative length", "frames", {{{"count", 3}, {"seconds", -0.01}}}, "frames[0].seconds"},
        {"no frames in a run", "frames", {{{"count", 0}, {"seconds", 0.01}}}, "frames[0].count"},
        {"more frames than a play lasts",
         "frames",
         {{{"count", 1000000000000}, {"seconds", 0.01}}},
         "frames[0].count: a replay holds at most 864000 frames"},
        {"runs whose sum overflows",
         "frames",
         {{{"count", 2}, {"seconds", 0.01}}, {{"count", 9223372036854775807}, {"seconds", 0.02}}},
         "frames[1].count"},
        {"taps out of frame order",
         "taps",
         {{{"frame", 3}, {"tile", 0}, {"x", 0}, {"y", 0}}, {{"frame", 1}, {"tile", 0}, {"x", 0}, {"y", 0}}},
         "taps[1].frame"},
        {"a tap after the last frame",
         "taps",
         {{{"frame", 5}, {"tile", 0}, {"x", 0}, {"y", 0}}},
         "taps[0].frame"},
        {"a digest of another form", "digest", "0123456789ABCDEF", "hexadecimal"},
        {"a missing member", "score", nullptr, "score"},
    };
    for (const Malformed& c : cases) {
        nlohmann::json json = nlohmann::json::parse(Sample().ToJson());
        if (c.value.is_null())
            json.erase(c.path);
        else
            json[c.path] = c.value;
        Engine::AssetReport report("replay.json");
        EXPECT_FALSE(Replay::FromJson(json.dump(), report)) << c.what;
        // All problems are joined before the search, so a case also passes when the report lists
        // others beside the expected one.
        std::string problems;
        for (const Engine::AssetProblem& problem : report.Problems())
            problems += problem.ToString() + "\n";
        EXPECT_NE(std::string::npos, problems.find(c.reason)) << c.what << ":\n" << problems;
    }
    // These fail before single members matter: text that does not parse, a document that is not an
    // object, and a number beyond the range of a double, which nlohmann refuses while parsing.
    for (const char* text : {"", "[1, 2]", "{\"version\": 1", "{\"version\": 1e400}"}) {
        Engine::AssetReport report("replay.json");
        EXPECT_FALSE(Replay::FromJson(text, report)) << text;
        EXPECT_TRUE(report.HasErrors()) << text;
    }
}

// Files of the first version, before control presses were recorded, still play.
TEST(ReplayTest, AFileOfTheFirstVersionReads) {
    Replay tilesOnly = Sample();
    std::erase_if(tilesOnly.taps, [](const ReplayTap& tap) { return tap.IsControl(); });
    nlohmann::json json = nlohmann::json::parse(tilesOnly.ToJson());
    json["version"] = 1;
    Engine::AssetReport report("replay.json");
    EXPECT_EQ(tilesOnly, Replay::FromJson(json.dump(), report));
}

// An unknown stored key is never written on replay: it is reported and left out.
TEST(ReplayTest, AnUnknownStoredKeyIsLeftOut) {
    nlohmann::json json = nlohmann::json::parse(Sample().ToJson());
    json["stored"]["Reward_Coins"] = 99;
    Engine::AssetReport report("replay.json");
    const std::optional<Replay> replay = Replay::FromJson(json.dump(), report);
    ASSERT_TRUE(replay);
    EXPECT_EQ(Sample().storedInts, replay->storedInts);
    ASSERT_EQ(1u, report.Problems().size());
    EXPECT_NE(std::string::npos, report.Problems()[0].ToString().find("Reward_Coins"));
}

// Known answers of 64-bit FNV-1a, so the digest stays the same across builds and machines.
std::uint64_t DigestOf(const std::vector<std::string>& rows) {
    Game::Testing::GameSceneFixture scene;
    scene.Build(rows);
    return GridDigest::Of(*scene.grid);
}

// Known answers of 64-bit FNV-1a, so the digest stays the same across builds and machines.
TEST(GridDigestTest, HashesTheCellsOfTheGridInRowOrder) {
    {
        Game::Testing::GameSceneFixture scene;
        scene.Build({"C"});
        // The expected digests are fixed text, so a change to the order or form in which cells are
        // hashed shows here; it would also stop digests in saved replays from matching.
        EXPECT_EQ("be144c53799cef27", GridDigest::ToHex(GridDigest::Of(*scene.grid)));
        scene.At(0, 0).Remove();
        EXPECT_EQ("06ae331f7a94eb61", GridDigest::ToHex(GridDigest::Of(*scene.grid)))
            << "a free tile is no tile";
    }
    EXPECT_NE(DigestOf({"AB", "BA"}), DigestOf({"AB", "AB"}));
    // Read row by row, both grids give A and then B; only the size, 2 by 1 against 1 by 2, tells
    // them apart.
    EXPECT_NE(DigestOf({"AB"}), DigestOf({"A", "B"})) << "the size counts";
}

}  // namespace
}  // namespace Korvel::Game::Replay
