#include "game/management/GameManager.h"

#include "engine/objects/GameObject.h"
#include "engine/routines/Wait.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "game/features/BaseFeature.h"
#include "game/features/BombFeature.h"
#include "game/features/GravityFeature.h"
#include "game/features/TestOverlay.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/management/LevelManager.h"
#include "game/management/ScoreController.h"
#include "game/management/Timer.h"
#include "game/pathfinding/PairFinder.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Management {
namespace {

using Game::Testing::GameSceneFixture;
using Game::Testing::LevelFlow;
using Rows = std::vector<std::string>;

// What the probe features of a play did, in order: "<name> start" and "<name> end".
std::vector<std::string> probeLog;

// A feature that takes `seconds` to apply and writes its start and end to probeLog.
class ProbeFeature final : public Features::Feature<ProbeFeature> {
public:
    // The registry key, and the value of "type" by which a level's JSON asks for this feature.
    static constexpr const char* TYPE = "ProbeFeature";

    // Runs before every fixture test, while the registry is reached through a static call and
    // keeps its entries from one test to the next. The Contains check makes the second and later
    // calls do nothing.
    static void Register() {
        if (!Features::BaseFeature::Types().Contains(TYPE))
            Features::BaseFeature::Types().Register<ProbeFeature>(TYPE);
    }
    // The base reads its own members first. "seconds" may be absent, as for the feature named
    // "fast", and then stays 0.
    void Read(Engine::JsonReader& reader) override {
        BaseFeature::Read(reader);
        reader.Optional("seconds", _seconds);
    }
    // A coroutine that the play waits on before it goes to the next feature. With 0 seconds it
    // never suspends, so its start and end land in the log within the same frame; with 0.5 seconds
    // other frames run between the two entries.
    Engine::Routine Append() override {
        probeLog.push_back(Name() + " start");
        if (_seconds > 0)
            co_await Engine::Seconds(_seconds);
        probeLog.push_back(Name() + " end");
    }

private:
    float _seconds = 0;
};

class GameManagerTest : public testing::Test {
protected:
    // The scene member is already built when this body runs, but no level is loaded yet. That is
    // early enough, because the feature type has to be known by the time a test calls Load.
    // Clearing the log drops entries left by the previous test in the same process.
    GameManagerTest() {
        ProbeFeature::Register();
        probeLog.clear();
    }

    // Taps two tiles one after the other.
    void Merge(int x1, int y1, int x2, int y2) {
        // Each tap runs one frame, so a merge moves the play on by two frames, about 0.03 seconds,
        // and the pair goes with the second tap.
        _scene.Tap(x1, y1);
        _scene.Tap(x2, y2);
    }
    // Runs until the after-merge routine has released the taps.
    void Settle() {
        // A failed ASSERT leaves only this helper, not the calling test, so after a timeout the
        // test goes on and its later checks may fail as well.
        ASSERT_TRUE(_scene.RunUntil([this] { return !_scene.IsBlocked(); }));
    }

    GameSceneFixture _scene{LevelFlow()};
};

TEST_F(GameManagerTest, AScriptedPlayRunsTheFeaturesInOrderAndEndsInVictory) {
    // Both rows are equal, so each icon's two tiles stand one above the other and connect
    // directly. The null between the features has to be skipped without disturbing the order of
    // the other two.
    _scene.Load(R"({"gridSettings": {"size": [3, 2]}, "uniqueImages": 3, "time": 60,
                    "matrix": [[0, 1, 2], [0, 1, 2]],
                    "features": [{"type": "ProbeFeature", "name": "slow", "seconds": 0.5},
                                 null,
                                 {"type": "ProbeFeature", "name": "fast"}]})");
    const Rows level = {"ABC", "ABC"};
    EXPECT_EQ(level, _scene.Rows());
    EXPECT_TRUE(probeLog.empty()) << "nothing runs before the first frame";

    // Level start: the second feature begins only once the first has ended; taps stay free meanwhile.
    _scene.driver.Step();
    EXPECT_EQ(std::vector<std::string>{"slow start"}, probeLog);
    EXPECT_FALSE(_scene.IsBlocked());
    // Four entries are a start and an end for each of the two probes.
    ASSERT_TRUE(_scene.RunUntil([] { return probeLog.size() == 4; }));
    EXPECT_EQ((std::vector<std::string>{"slow start", "slow end", "fast start", "fast end"}), probeLog);

    // A merge that leaves tiles: taps are blocked from that moment until the features and the pair check
    // are done, and the features run again in order.
    probeLog.clear();
    // Every merge here is worth 2 points, which gives the totals 2, 4 and 6 checked along the way.
    Merge(0, 0, 0, 1);
    EXPECT_EQ(2, _scene.score->Score());
    EXPECT_TRUE(_scene.IsBlocked());
    _scene.Tap(1, 0);
    EXPECT_EQ(nullptr, _scene.input->CurrentTile()) << "a tap while blocked selects nothing";
    Settle();
    EXPECT_EQ((std::vector<std::string>{"slow start", "slow end", "fast start", "fast end"}), probeLog);

    Merge(1, 0, 1, 1);
    Settle();
    EXPECT_EQ(4, _scene.score->Score());

    // The last pair: the countdown stops at once, no feature runs, and victory comes once the stars and
    // the line have played.
    probeLog.clear();
    // Read before the last merge, because the victory has to report this very value. The two taps
    // take too little time for another step of the countdown.
    const float left = _scene.timer->CurrentTime();
    Merge(2, 0, 2, 1);
    EXPECT_TRUE(_scene.timer->IsPaused());
    EXPECT_FALSE(_scene.IsBlocked());
    EXPECT_TRUE(_scene.victories.empty());
    // A quarter of a second is 16 frames, short enough to fall inside the effects. The wait that
    // follows allows two more seconds for the signal.
    _scene.driver.RunFor(0.25);
    EXPECT_TRUE(_scene.victories.empty()) << "the effects are still playing";
    ASSERT_TRUE(_scene.RunUntil([this] { return !_scene.victories.empty(); }, 64 * 2));
    EXPECT_TRUE(probeLog.empty());
    ASSERT_EQ(1u, _scene.victories.size());
    const VictorySignal& victory = _scene.victories[0];
    EXPECT_EQ(6, victory.Score());
    EXPECT_FLOAT_EQ(left, victory.Time());
    EXPECT_FLOAT_EQ(left, _scene.timer->CurrentTime());
    EXPECT_EQ(_scene.levelManager->Level(), victory.Level());
    // Three further seconds would reveal a second victory, or a countdown that went on and ran out
    // after the level was won.
    _scene.driver.RunFor(3);
    EXPECT_EQ(1u, _scene.victories.size());
    EXPECT_EQ(0, _scene.timeIsOver);
}

// The tiles left after the top pair has gone cannot be connected without a margin unless the two of an
// icon stand side by side: diagonal placements block each other.
constexpr const char* DEAD_END_LEVEL = R"({"gridSettings": {"size": [2, 3], "margin": 0}, "uniqueImages": 3,
                                           "time": 0, "matrix": [[2, 2], [0, 1], [1, 0]]})";

// Looks only at the two lower rows and takes for granted that the four tiles left stay there. With
// two tiles of each icon, the neighbours of one corner decide it: "AB" over "AB" matches downwards
// and "AA" over "BB" sideways, while "AB" over "BA" matches neither way.
bool IsConnectable(const Rows& rows) {
    return rows[1][0] == rows[1][1] || rows[1][0] == rows[2][0];
}

TEST(GameManagerShuffle, AMergeLeavingNoPairShufflesUntilOneExistsWithTapsBlocked) {
    int runsWithSeveralShuffles = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        GameSceneFixture scene{LevelFlow(seed)};
        scene.Load(DEAD_END_LEVEL);
        scene.driver.Step();
        struct Shuffle {
            bool blocked;
            bool connectable;
        };
        std::vector<Shuffle> shuffles;
        auto listener = scene.shuffler->ShuffleEvent.AddListener([&] {
            shuffles.push_back({scene.IsBlocked(), IsConnectable(scene.Rows())});
        });
        scene.Tap(0, 0);
        scene.Tap(1, 0);
        ASSERT_EQ((Rows{"..", "AB", "BA"}), scene.Rows());
        EXPECT_TRUE(scene.IsBlocked());
        ASSERT_TRUE(scene.RunUntil([&] { return !scene.IsBlocked(); }, 64 * 10));

        // Shuffled after every search that found nothing, and released only after one that found a pair.
        ASSERT_FALSE(shuffles.empty());
        for (std::size_t i = 0; i < shuffles.size(); ++i) {
            EXPECT_TRUE(shuffles[i].blocked);
            EXPECT_EQ(i + 1 == shuffles.size(), shuffles[i].connectable) << "shuffle " << i;
        }
        EXPECT_TRUE(IsConnectable(scene.Rows()));
        if (shuffles.size() > 1)
            ++runsWithSeveralShuffles;
    }
    EXPECT_GT(runsWithSeveralShuffles, 0) << "no run needed a second shuffle; try more seeds";
}

// Tiles that can never pair end the check with an error and the Unpairable event (which the screen
// turns into a notice with a restart) instead of shuffling for good: after a merge, or at once on a
// board that starts without any pair (a bad layout, a restored record with odd icon counts).
struct UnpairableCase {
    const char* name;
    const char* matrix;
    bool mergeFirst;
};

class GameManagerUnpairable : public GameManagerTest, public testing::WithParamInterface<UnpairableCase> {};

TEST_P(GameManagerUnpairable, TheCheckEndsWithAnErrorAndTheEvent) {
    Engine::LogCapture log;
    _scene.Load(Engine::Format(R"({{"gridSettings": {{"size": [3, 2], "margin": 0}}, "uniqueImages": 6,
                                   "time": 0, "matrix": {0}}})",
                               GetParam().matrix));
    int unpairable = 0;
    auto onUnpairable = _scene.gameManager->Unpairable.AddListener([&unpairable] { ++unpairable; });
    _scene.driver.Step();
    if (GetParam().mergeFirst) {
        EXPECT_EQ(0, unpairable);
        Merge(0, 0, 1, 0);
        Settle();
    }
    ASSERT_TRUE(_scene.RunUntil([&unpairable] { return unpairable > 0; }));
    EXPECT_EQ(1, unpairable);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the level cannot be finished"));
}

INSTANTIATE_TEST_SUITE_P(Boards, GameManagerUnpairable,
                         testing::Values(UnpairableCase{"AfterAMerge", "[[4, 4, 5], [0, 1, 2]]", true},
                                         UnpairableCase{"FromTheStart", "[[3, 4, 5], [0, 1, 2]]", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs side by side in every row; a merge in the middle of the second row leaves a gap of two.
constexpr const char* GRAVITY_LEVEL = R"({{"gridSettings": {{"size": [4, 4]}}, "uniqueImages": 8, "time": 0,
    "matrix": [[0, 1, 2, 3], [6, 4, 4, 7], [0, 1, 2, 3], [6, 5, 5, 7]],
    "features": [{{"type": "GravityFeature", "direction": "{0}", "rotation": {1}, "clockwise": true}}]}})";

// One slide: where the tiles are pulled, whether the direction turns after use, and the whole grid
// expected once taps are free again.
struct GravityCase {
    const char* direction;
    bool rotation;
    Rows after;
};

class GameManagerGravity : public GameManagerTest, public testing::WithParamInterface<GravityCase> {};

TEST_P(GameManagerGravity, SlidesTheTilesAfterAMergeBeforeTapsAreReleased) {
    const GravityCase& c = GetParam();
    // Format fills the numbered places and turns doubled braces into single ones. The flag is
    // passed as a word because the JSON needs true or false there.
    _scene.Load(Engine::Format(GRAVITY_LEVEL, c.direction, c.rotation ? "true" : "false"));
    _scene.driver.Step();  // the level start finds a full grid: nothing moves
    EXPECT_EQ((Rows{"ABCD", "GEEH", "ABCD", "GFFH"}), _scene.Rows());
    // Removes the two E tiles and leaves "G..H" in the second row, so a sideways pull changes that
    // row alone and a vertical pull changes the two middle columns.
    Merge(1, 1, 2, 1);
    EXPECT_TRUE(_scene.IsBlocked()) << "blocked while the tiles slide";
    Settle();
    EXPECT_EQ(c.after, _scene.Rows());
}

// For "Up", the second column reads B, gap, B, F from the top and closes to B, B, F, gap. For
// "Right", "G..H" becomes "..GH". The turning case starts at Left, and one clockwise step makes it
// Up, hence the same grid as the first case.
INSTANTIATE_TEST_SUITE_P(Directions, GameManagerGravity,
                         testing::Values(GravityCase{"Up", false, {"ABCD", "GBCH", "AFFD", "G..H"}},
                                         GravityCase{"Right", false, {"ABCD", "..GH", "ABCD", "GFFH"}},
                                         GravityCase{"Down", false, {"A..D", "GBCH", "ABCD", "GFFH"}},
                                         GravityCase{"Left", false, {"ABCD", "GH..", "ABCD", "GFFH"}},
                                         // The level start pulls left, so the first merge already pulls up.
                                         GravityCase{"Left", true, {"ABCD", "GBCH", "AFFD", "G..H"}}),
                         [](const auto& info) {
                             // Test names within a suite must be unique, and "Left" occurs twice,
                             // so the turning case gets a suffix.
                             return std::string(info.param.direction) +
                                    (info.param.rotation ? "Turning" : "");
                         });

// Two pairs side by side in every row, so that every tile's partner is its neighbour in the row.
constexpr const char* BOMB_LEVEL = R"({{"gridSettings": {{"size": [4, 4]}}, "uniqueImages": 8, "time": 0,
    "matrix": [[0, 0, 1, 1], [2, 2, 3, 3], [4, 4, 5, 5], [6, 6, 7, 7]],
    "features": [{{"type": "BombFeature", "bombTemplate": "Bomb", "count": {0}, "time": {1}}}]}})";

// One bomb with a fuse of 2 seconds: nothing may happen in the first 1.5, and the explosion has to
// come within the following second. The last two seconds would show a repeated signal or a
// replacement bomb.
TEST_F(GameManagerTest, ABombThatRunsOutStopsThePlayWithItsSignal) {
    _scene.Load(Engine::Format(BOMB_LEVEL, 1, 2));
    _scene.driver.Step();
    auto& bombs = _scene.Feature<Features::BombFeature>();
    ASSERT_NE(nullptr, bombs.CurrentBomb()) << "a bomb from the level start";
    _scene.driver.RunFor(1.5);
    EXPECT_TRUE(_scene.explosions.empty());
    ASSERT_TRUE(_scene.RunUntil([this] { return !_scene.explosions.empty(); }, 64));
    EXPECT_EQ(&bombs, _scene.explosions[0]);
    _scene.driver.RunFor(2);
    EXPECT_EQ(1u, _scene.explosions.size());
}

TEST_F(GameManagerTest, MergingTheBombsTileDefusesItAndTheMergePlacesTheNext) {
    _scene.Load(Engine::Format(BOMB_LEVEL, 2, 2));
    _scene.driver.Step();
    auto& bombs = _scene.Feature<Features::BombFeature>();
    // Taken before the merge, since CurrentBomb() answers with the second bomb afterwards. The
    // cell is copied for the same reason.
    const Engine::ObjectRef<Features::Bomb> first(bombs.CurrentBomb());
    ASSERT_TRUE(first);
    const Engine::Vector2Int cell = bombs.BombTile()->Position();
    // Partners sit in columns 0 and 1 or 2 and 3, so flipping the lowest bit of x gives the other
    // one: 0 becomes 1 and 3 becomes 2.
    Merge(cell.x, cell.y, cell.x ^ 1, cell.y);
    EXPECT_EQ(2, bombs.Counter()) << "the merge's features placed the second bomb";
    EXPECT_NE(first.Get(), bombs.CurrentBomb());
    Settle();
    _scene.driver.RunFor(1.5);
    EXPECT_FALSE(first->GameObject().ActiveInHierarchy()) << "gone with its tile";
    ASSERT_TRUE(_scene.RunUntil([this] { return !_scene.explosions.empty(); }, 64));
    EXPECT_EQ(1u, _scene.explosions.size()) << "only the second bomb exploded";
}

// The level allows three bombs, and a merge would normally place the next. After the call two
// merges must place none, and the counter is expected at the full count of 3 although a single
// bomb went off.
TEST_F(GameManagerTest, AfterWithoutBombNoBombComesBackInThatPlay) {
    _scene.Load(Engine::Format(BOMB_LEVEL, 3, 1));
    _scene.driver.Step();
    ASSERT_TRUE(_scene.RunUntil([this] { return !_scene.explosions.empty(); }, 64 * 2));
    auto& bombs = _scene.Feature<Features::BombFeature>();
    bombs.WithoutBomb();  // the popup's completed rewarded video
    Merge(0, 0, 1, 0);
    Settle();
    Merge(2, 0, 3, 0);
    Settle();
    EXPECT_EQ(nullptr, bombs.CurrentBomb());
    EXPECT_EQ(3, bombs.Counter());
    _scene.driver.RunFor(3);
    EXPECT_EQ(1u, _scene.explosions.size());
}

TEST_F(GameManagerTest, PauseStopsTheCountdownAndTheBombsUntilResume) {
    _scene.Load(R"({"gridSettings": {"size": [4, 4]}, "uniqueImages": 8, "time": 30,
        "matrix": [[0, 0, 1, 1], [2, 2, 3, 3], [4, 4, 5, 5], [6, 6, 7, 7]],
        "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "time": 5}]})");
    int paused = 0;
    int resumed = 0;
    auto onPaused = _scene.gameManager->Paused.AddListener([&paused] { ++paused; });
    auto onResumed = _scene.gameManager->Resumed.AddListener([&resumed] { ++resumed; });
    _scene.driver.Step();
    Features::Bomb& bomb = *_scene.Feature<Features::BombFeature>().CurrentBomb();
    // Leaves about 3 of the bomb's 5 seconds. The 10 seconds spent paused below are well beyond
    // that, so a fuse that kept burning would show up as an explosion.
    _scene.driver.RunFor(2);

    _scene.gameManager->Pause();
    EXPECT_EQ(1, paused);
    const float countdown = _scene.timer->CurrentTime();
    const float fuse = bomb.CurrentTime();
    _scene.driver.RunFor(10);
    EXPECT_FLOAT_EQ(countdown, _scene.timer->CurrentTime());
    EXPECT_FLOAT_EQ(fuse, bomb.CurrentTime());
    EXPECT_TRUE(_scene.explosions.empty());
    EXPECT_FALSE(_scene.IsBlocked()) << "pausing does not block taps";

    _scene.gameManager->Resume();
    EXPECT_EQ(1, resumed);
    _scene.driver.RunFor(1);
    // The countdown falls in whole seconds, so its tolerance is tiny. The fuse gets 0.02, slightly
    // more than one frame of 1/64 second, or about 0.0156.
    EXPECT_NEAR(countdown - 1, _scene.timer->CurrentTime(), 1e-4f);
    EXPECT_NEAR(fuse - 1, bomb.CurrentTime(), 0.02f);
}

// Two popups can pause on the same frame (the rate prompt and the bomb explanation): answering one
// must not start the clock behind the other.
TEST_F(GameManagerTest, PausesAreCountedAndThePlayGoesOnWhenTheLastEnds) {
    _scene.Load(R"({"gridSettings": {"size": [4, 4]}, "uniqueImages": 8, "time": 30,
        "matrix": [[0, 0, 1, 1], [2, 2, 3, 3], [4, 4, 5, 5], [6, 6, 7, 7]],
        "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "time": 20}]})");
    int paused = 0;
    int resumed = 0;
    auto onPaused = _scene.gameManager->Paused.AddListener([&paused] { ++paused; });
    auto onResumed = _scene.gameManager->Resumed.AddListener([&resumed] { ++resumed; });
    _scene.driver.Step();
    Features::Bomb& bomb = *_scene.Feature<Features::BombFeature>().CurrentBomb();

    _scene.gameManager->Pause();
    _scene.gameManager->Pause();
    _scene.gameManager->Resume();
    const float countdown = _scene.timer->CurrentTime();
    const float fuse = bomb.CurrentTime();
    _scene.driver.RunFor(5);
    EXPECT_TRUE(_scene.gameManager->IsPaused());
    EXPECT_FLOAT_EQ(countdown, _scene.timer->CurrentTime()) << "one reason to pause is still open";
    EXPECT_FLOAT_EQ(fuse, bomb.CurrentTime());
    EXPECT_EQ(1, paused);
    EXPECT_EQ(0, resumed);

    _scene.gameManager->Resume();
    EXPECT_FALSE(_scene.gameManager->IsPaused());
    EXPECT_EQ(1, resumed);
    // A stray resume is no reason to count below zero: the next pause still pauses.
    _scene.gameManager->Resume();
    _scene.gameManager->Pause();
    EXPECT_TRUE(_scene.gameManager->IsPaused());
    EXPECT_EQ(2, paused);
}

// The tutorial level: (0, 1) and (0, 5) are the first pair, (1, 5) and (0, 4) the second.
constexpr const char* TUTORIAL_LEVEL = R"({"gridSettings": {"size": [2, 6]}, "uniqueImages": 6, "time": 0,
    "matrix": [[1, 1], [0, 2], [2, 3], [3, 4], [5, 4], [0, 5]],
    "features": [{"type": "TutorialFeature"}]})";

// Adds what the tutorial tests ask repeatedly: which tiles accept taps, which steps the overlay
// was told to play, and whether the endless hint is running.
class GameManagerTutorial : public GameManagerTest {
protected:
    // The cells whose tiles accept taps.
    std::vector<Engine::Vector2Int> Tappable() const {
        // Cells come in the order of the grid's tile list. Merged tiles are left out, so the count
        // falls by two with each pair.
        std::vector<Engine::Vector2Int> cells;
        for (const Grid::Tile* tile : _scene.grid->Tiles())
            if (!tile->IsFree() && !tile->Block())
                cells.push_back(tile->Position());
        return cells;
    }
    const std::vector<std::int32_t>& Played() const { return _scene.overlay->played; }
    bool HintsRun() const { return _scene.pairFinder->IsShowingInfiniteHints(); }
};

TEST_F(GameManagerTutorial, TheFirstPlayWalksThroughFiveStepsOneTileAtATime) {
    using Cells = std::vector<Engine::Vector2Int>;
    _scene.Load(TUTORIAL_LEVEL);
    _scene.driver.Step();
    EXPECT_EQ(0, Engine::StoredSettings::GetInt("tutorial_showed")) << "recorded when the guide ends";
    ASSERT_TRUE(_scene.RunUntil([this] { return !Played().empty(); }));
    EXPECT_EQ(std::vector<std::int32_t>{0}, Played());
    EXPECT_EQ((Cells{{0, 1}}), Tappable());

    _scene.Tap(1, 0);  // not the designated tile
    EXPECT_EQ(nullptr, _scene.input->CurrentTile());
    _scene.Tap(0, 1);
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), Played());
    EXPECT_EQ((Cells{{0, 5}}), Tappable());

    _scene.Tap(0, 5);  // the first pair merges; step 2 follows a second later, with taps blocked
    EXPECT_TRUE(_scene.grid->GetCell({0, 5})->IsFree());
    EXPECT_TRUE(_scene.IsBlocked());
    _scene.driver.RunFor(0.9);
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), Played());
    Settle();
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2}), Played());
    EXPECT_EQ((Cells{{1, 5}}), Tappable());

    _scene.Tap(1, 5);
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2, 3}), Played());
    EXPECT_EQ((Cells{{0, 4}}), Tappable());
    _scene.Tap(0, 4);  // the second pair merges; step 4 closes the guide
    Settle();
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2, 3, 4}), Played());
    EXPECT_FALSE(HintsRun());

    // The overlay ends with Skip: every tile can be tapped and the hint starts.
    _scene.overlay->skip.Invoke();
    EXPECT_EQ(1, Engine::StoredSettings::GetInt("tutorial_showed"));
    EXPECT_EQ(8u, Tappable().size());
    EXPECT_TRUE(HintsRun());
    Merge(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(5u, Played().size()) << "no more steps";
}

TEST_F(GameManagerTutorial, SkipAtTheFirstStepFreesEveryTileAndALaterPlayOnlyHints) {
    _scene.Load(TUTORIAL_LEVEL);
    ASSERT_TRUE(_scene.RunUntil([this] { return !Played().empty(); }));
    _scene.overlay->skip.Invoke();
    EXPECT_EQ(12u, Tappable().size());
    EXPECT_TRUE(HintsRun());
    // Takes the pair that the guide would have led through. The list of played steps must stay at
    // step 0, which shows that Skip ended the guide and did not merely hide it.
    Merge(0, 1, 0, 5);
    Settle();
    EXPECT_EQ(std::vector<std::int32_t>{0}, Played());
}

TEST(GameManagerTutorialReplay, ALaterPlayOfTheTutorialLevelOnlyStartsTheHint) {
    GameSceneFixture scene{LevelFlow()};
    Engine::StoredSettings::SetInt("tutorial_showed", 1);
    scene.Load(TUTORIAL_LEVEL);
    scene.driver.Step(2);
    EXPECT_TRUE(scene.pairFinder->IsShowingInfiniteHints());
    EXPECT_EQ(0, scene.overlay->shows);
    for (const Grid::Tile* tile : scene.grid->Tiles())
        EXPECT_FALSE(tile->Block());
}

// The grid is fitted to the screen it is shown on: taps through the pointer dispatch find every tile and
// win the level whatever the screen's shape.
TEST(GameManagerScreens, TapsOnTheFittedGridWinTheLevelOnEveryScreenShape) {
    const std::vector<Engine::Vector2Int> screens = {{1080, 1920}, {540, 960}, {1280, 720}, {2560, 1080}};
    for (const Engine::Vector2Int screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        Game::Testing::GameSceneOptions options = LevelFlow();
        options.screen = screen;
        GameSceneFixture scene{options};
        scene.Load(R"({"gridSettings": {"size": [6, 4]}, "uniqueImages": 12, "time": 90,
                       "matrix": [[0, 1, 2, 3, 4, 5], [0, 1, 2, 3, 4, 5],
                                  [6, 7, 8, 9, 10, 11], [6, 7, 8, 9, 10, 11]]})");
        scene.driver.Step();
        EXPECT_TRUE(scene.PlayToTheEnd());
        // Victory comes once the last merge's effects have played.
        EXPECT_TRUE(scene.RunUntil([&scene] { return !scene.victories.empty(); }, 64 * 2));
    }
}

}  // namespace
}  // namespace Korvel::Game::Management
