/*
 * Checks the component that looks for a connectable pair of tiles and shows it by blinking. The
 * tests build a scene from rows of letters, start a search or a hint, and step the frames by hand
 * to see in which frame a result or a blink arrives. A search reports through a callback, possibly
 * within the starting call, or later if it has to wait for frames. The hint tests then follow the
 * tiles' animation state and the event raised at the end of a blink.
 */
#include "game/pathfinding/PairFinder.h"

#include "engine/loop/Time.h"
#include "game/grid/GridSettings.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Pathfinding {
namespace {

using Grid::Tile;
using Testing::GameSceneFixture;

constexpr int FRAMES_PER_SECOND = 64;

struct Outcome {
    bool reported = false;
    Tile* from = nullptr;
    Tile* to = nullptr;
    int frames = -1;  // frames run before the report; 0 within the call that started the search
};

// Starts a search over the grid's tiles and runs frames until it reports.
Outcome Search(GameSceneFixture& scene, std::int32_t tilePerFrame = 30) {
    Outcome outcome;
    int frames = 0;
    // The callback may run before GetPair returns; frames is still 0 then, which is how the tests
    // recognise a result given at once.
    scene.pairFinder->GetPair(scene.grid->Tiles(), tilePerFrame, [&](Tile* from, Tile* to) {
        outcome = {true, from, to, frames};
    });
    // The limit ends the loop for a search that never reports, and the outcome then keeps its
    // initial values.
    while (!outcome.reported && frames < 1000) {
        ++frames;
        scene.driver.Step();
    }
    return outcome;
}

TEST(PairFinder, AGridWithoutRemainingTilesReportsNoneAtOnce) {
    for (const bool removeAll : {false, true}) {
        SCOPED_TRACE(removeAll ? "all tiles removed" : "no tiles");
        GameSceneFixture scene;
        // A row of dots gives a grid without tiles, while the second case starts with four tiles
        // and removes each of them before the search.
        scene.Build(removeAll ? std::vector<std::string>{"AB", "BA"} : std::vector<std::string>{"..."});
        for (Tile* tile : scene.grid->Tiles())
            if (tile)
                tile->Remove();
        const Outcome outcome = Search(scene);
        EXPECT_TRUE(outcome.reported);
        EXPECT_EQ(0, outcome.frames);
        EXPECT_EQ(nullptr, outcome.from);
        EXPECT_EQ(nullptr, outcome.to);
    }
}

TEST(PairFinder, ReportsThePairInTheOrderOfTheTilesList) {
    GameSceneFixture scene;
    scene.settings = std::make_unique<Grid::GridSettings>(Engine::Vector2Int{3, 1}, 1, 1.0f, 0.1f);
    Tile& right = scene.MakeTile(0);
    Tile& left = scene.MakeTile(0);
    right.SetPosition({2, 0});
    left.SetPosition({0, 0});
    // The right tile is put first in the list, against the order of the positions, so the result
    // shows which of the two orders decides.
    const std::vector<Tile*> tiles{&right, &left};
    scene.grid->GenerateGrid(*scene.settings, tiles, true);
    const Outcome outcome = Search(scene);
    EXPECT_EQ(0, outcome.frames) << "a pair is reported in the frame it is found";
    EXPECT_EQ(&right, outcome.from);
    EXPECT_EQ(&left, outcome.to);
}

TEST(PairFinder, SkipsAnUnconnectedPartnerForALaterConnectedOne) {
    GameSceneFixture scene;
    scene.Build({"ABA", ".BB", "AB."}, 0);
    const Outcome outcome = Search(scene);
    // From (0, 0) the way to (2, 0) is blocked by the B tiles at (1, 0) and (1, 1), and with
    // margin 0 there is no way around. The free cell (0, 1) leads straight down to (0, 2).
    EXPECT_EQ(&scene.At(0, 0), outcome.from);
    EXPECT_EQ(&scene.At(0, 2), outcome.to) << "(0, 0) and (2, 0) are tried first and fail";
}

TEST(PairFinder, ASearchWithoutAPairTakesAFramePerTileAndMoreWhenTheBudgetIsSpent) {
    // No two equal icons are connected. Failed searches per starting tile: 3, 2, 2, 1, 1, 0, 0; a tile
    // waits a frame after every failure from its budget's last one on, and once after its partners.
    struct Case {
        std::int32_t budget;
        int frames;
    };
    // Budget 30 is never spent, which leaves one wait for each of the 7 tiles. Budget 2 gives 3 +
    // 2 + 2 + 1 + 1 + 1 + 1 = 11 frames. Budget 1 waits after each of the 9 failures as well: 9 +
    // 7 = 16.
    for (const Case c : {Case{30, 7}, Case{2, 11}, Case{1, 16}}) {
        SCOPED_TRACE(testing::Message() << "budget " << c.budget);
        GameSceneFixture scene;
        scene.Build({"ABABABA"}, 0);
        const Outcome outcome = Search(scene, c.budget);
        EXPECT_TRUE(outcome.reported);
        EXPECT_EQ(nullptr, outcome.from);
        EXPECT_EQ(c.frames, outcome.frames);
    }
}

TEST(PairFinder, TenTilesWithoutAPairReportNoEarlierThanTenFrames) {
    GameSceneFixture scene;
    scene.Build({"ABABABABAB"}, 0);
    int frames = -1;
    bool reported = false;
    scene.pairFinder->GetPair([&](Tile* from, Tile*) {
        reported = from == nullptr;
        frames = Engine::Time::FrameCount();
    });
    // Each starting tile costs at least the wait after its partners, so nine frames cannot finish
    // ten tiles.
    scene.driver.Step(9);
    EXPECT_FALSE(reported);
    scene.driver.Step(1);
    EXPECT_TRUE(reported);
    EXPECT_EQ(10, frames);
}

TEST(PairFinder, ShowPairWithoutAPairBlinksNothing) {
    GameSceneFixture scene;
    scene.Build({"AB"}, 0);
    int endBlinks = 0;
    auto listener = scene.pairFinder->EndBlink.AddListener([&] { ++endBlinks; });
    scene.pairFinder->ShowPair();
    // Five seconds are longer than a whole blink, so a blink started by mistake would have ended
    // and been counted.
    scene.driver.Step(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(0, endBlinks);
    for (Tile* tile : scene.grid->Tiles())
        EXPECT_FALSE(tile->IsAnimated());
}

TEST(PairFinder, ShowPairBlinksBothTilesAndReportsTheEnd) {
    GameSceneFixture scene;
    scene.Build({"ABA", "CBC"}, 1);
    Tile& first = scene.At(0, 0);
    Tile& second = scene.At(2, 0);
    int endBlinks = 0;
    // The checks run inside the event, so they prove that both tiles have stopped by the time it
    // is raised, not merely some frames later.
    auto listener = scene.pairFinder->EndBlink.AddListener([&] {
        ++endBlinks;
        EXPECT_FALSE(first.IsAnimated());
        EXPECT_FALSE(second.IsAnimated());
    });
    scene.pairFinder->ShowPair();
    // No frame has run yet: the pair is found and its blink begun within ShowPair. The A tiles
    // connect through the margin above the B.
    EXPECT_TRUE(first.IsAnimated());
    EXPECT_TRUE(second.IsAnimated());
    EXPECT_FALSE(scene.At(1, 0).IsAnimated());
    // A blink lasts 3 seconds, so the event must be absent after 2 and present after 4.
    scene.driver.Step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(0, endBlinks);
    scene.driver.Step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(1, endBlinks);
}

TEST(PairFinder, BlinkRoutineWithAMissingTileEndsWithoutEndBlink) {
    GameSceneFixture scene;
    scene.Build({"AA"}, 1);
    int endBlinks = 0;
    auto listener = scene.pairFinder->EndBlink.AddListener([&] { ++endBlinks; });
    scene.pairFinder->StartRoutine(scene.pairFinder->BlinkRoutine(&scene.At(0, 0), nullptr));
    // One second lies well within a blink, so the remaining tile would still be animated if it had
    // started without its partner.
    scene.driver.Step(FRAMES_PER_SECOND);
    EXPECT_EQ(0, endBlinks);
    EXPECT_FALSE(scene.At(0, 0).IsAnimated());
}

// The seconds at which the tile's next blinks begin, over the given time.
std::vector<double> BlinkStarts(GameSceneFixture& scene, Tile& tile, double seconds) {
    std::vector<double> starts;
    // Taking the state before the first frame leaves out a blink already under way; only a change
    // from still to animated counts as a start. The times are those of the game clock, not counted
    // from this call.
    bool animated = tile.IsAnimated();
    for (int frame = 0; frame < seconds * FRAMES_PER_SECOND; ++frame) {
        scene.driver.Step();
        if (tile.IsAnimated() && !animated)
            starts.push_back(Engine::Time::GameTimeAsDouble());
        animated = tile.IsAnimated();
    }
    return starts;
}

TEST(PairFinder, TheRepeatingHintKeepsItsFirstWaitTime) {
    GameSceneFixture scene;
    scene.Build({"A.A"}, 1);
    scene.pairFinder->ShowInfiniteHints(3);
    scene.pairFinder->ShowInfiniteHints(5);
    EXPECT_TRUE(scene.pairFinder->IsShowingInfiniteHints());
    EXPECT_TRUE(scene.At(0, 0).IsAnimated()) << "the first cycle blinks at once";
    // A blink lasts 3 seconds; the next cycle starts 3 seconds after it.
    const std::vector<double> starts = BlinkStarts(scene, scene.At(0, 0), 13);
    // With the first wait of 3 s the cycles start at 0, 6 and 12 s, and the one at 0 is already
    // running here. A wait of 5 s would give 8 and 16, only one start within the 13 s.
    ASSERT_EQ(2u, starts.size());
    EXPECT_NEAR(6, starts[0], 0.1);
    EXPECT_NEAR(12, starts[1], 0.1);
}

TEST(PairFinder, HidingTheRepeatingHintStopsItUntilItIsShownAgain) {
    GameSceneFixture scene;
    scene.Build({"A.A"}, 1);
    PairFinder& finder = *scene.pairFinder;
    finder.ShowInfiniteHints();
    // Hides the hint in the middle of its first blink, not in the wait between two cycles.
    scene.driver.Step(FRAMES_PER_SECOND);
    finder.HideInfiniteHints();
    EXPECT_FALSE(finder.IsShowingInfiniteHints());
    EXPECT_EQ(0u, BlinkStarts(scene, scene.At(0, 0), 10).size());
    finder.ShowInfiniteHints(1);
    EXPECT_TRUE(finder.IsShowingInfiniteHints());
    EXPECT_TRUE(scene.At(0, 0).IsAnimated());
}

TEST(PairFinder, EachCycleSearchesAnew) {
    GameSceneFixture scene;
    scene.Build({"A.A", "B.B"}, 1);
    scene.pairFinder->ShowInfiniteHints(1);
    // The first cycle has already chosen the A tiles when they are removed, so a blink of the B
    // tile can only come from a new search.
    scene.At(0, 0).Remove();
    scene.At(2, 0).Remove();
    const std::vector<double> starts = BlinkStarts(scene, scene.At(0, 1), 10);
    EXPECT_FALSE(starts.empty()) << "the next cycle points at the pair that is left";
}

}  // namespace
}  // namespace Korvel::Game::Pathfinding
