/*
 * Drives a single tile through taps, highlights, blinks, removal and slides, stepping the frame
 * loop by hand and checking the state between steps. The fixture class builds the tile as a
 * member; its constructor then listens to the tile's signal on the bus and to its Click event.
 * Both write to one list, so a test can check order as well as count. Times are given in seconds
 * and turned into whole frames, which lets a test catch an animation halfway and at its end.
 */
#include "game/grid/Tile.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridSettings.h"
#include "game/grid/GridTiles.h"
#include "game/grid/TileClickSignal.h"
#include "game/input/Input.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Grid {
namespace {

using Engine::Color;
using Engine::PointerButton;
using Engine::Vector3;
using Testing::GameSceneFixture;

constexpr Color SELECTION{1, 0.8196079f, 0, 1};
constexpr Color BLINK{0.8313726f, 0.5529412f, 0.8627451f, 1};

// Compares each channel with a small tolerance, since a faded colour is computed in floats and can
// miss its target by a rounding error.
void ExpectColor(Color expected, Color actual) {
    EXPECT_NEAR(expected.r, actual.r, 1e-5f);
    EXPECT_NEAR(expected.g, actual.g, 1e-5f);
    EXPECT_NEAR(expected.b, actual.b, 1e-5f);
    EXPECT_NEAR(expected.a, actual.a, 1e-5f);
}

// Seconds as whole frames of the test scene.
int Frames(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, where the cast alone would cut 7.999
    // down to 7. At 64 frames a second 0.125 s gives 8 frames and 0.0625 s gives 4.
    return static_cast<int>(seconds / GameSceneFixture::FRAME_TIME + 0.5);
}

// One tile on a 1 × 1 grid; the selection is switched off so that only the tile's own behaviour shows.
Tile& BuildOneTile(GameSceneFixture& scene) {
    scene.input->SetEnabled(false);
    scene.Build({"A"});
    return scene.At(0, 0);
}

class TileTest : public ::testing::Test {
protected:
    TileTest() {
        // A signal with another id is recorded as "?", so it would fail a comparison of the whole
        // list instead of passing as this tile's signal.
        clicks = scene.bus->Subscribe<TileClickSignal>([this](const TileClickSignal& signal) {
            events.push_back(signal.Tile().Id() == tile.Id() ? "signal" : "?");
        });
        clickEvent = tile.Click.AddListener([this] { events.push_back("Click"); });
    }

    float Scale() const { return tile.Transform().LocalScale().x; }
    Engine::GameObject& OverlayObject() const { return GameSceneFixture::Overlay(tile).GameObject(); }

    GameSceneFixture scene;
    // Needs scene declared above it. The constructor body runs after all members are set up, so
    // the listeners attach to a tile that is already built.
    Tile& tile = BuildOneTile(scene);
    std::vector<std::string> events;
    Engine::Connection clicks;
    Engine::Connection clickEvent;
};

TEST_F(TileTest, TheFactoryGivesTheTileItsPictureAndIcon) {
    const Engine::Sprite sprite = Testing::MakeSprite();
    Tile& made = scene.tileFactory->Create(sprite, 7);
    EXPECT_EQ(7, made.Id());
    EXPECT_EQ(sprite.GetTexture(), made.Image().GetTexture());
    EXPECT_EQ(sprite.GetTexture(), GameSceneFixture::Icon(made).GetSprite().GetTexture());
}

TEST_F(TileTest, AnAcceptedTapAnimatesThenSignalsThenRaisesClick) {
    Testing::Click(tile, PointerButton::Left);
    // Both entries are there before a frame is stepped, so the events are raised inside the click
    // call and do not wait for the animation. That takes 16 frames: 8 down to 0.95 and 8 back to
    // 1.
    EXPECT_EQ((std::vector<std::string>{"signal", "Click"}), events);
    EXPECT_TRUE(tile.IsAnimated());
    scene.driver.Step(Frames(0.125));
    EXPECT_NEAR(0.95f, Scale(), 1e-4f) << "half way the tile is pressed in";
    scene.driver.Step(Frames(0.125));
    EXPECT_NEAR(1, Scale(), 1e-4f);
    EXPECT_FALSE(tile.IsAnimated());
}

TEST_F(TileTest, RefusedTapsFireNothing) {
    struct Case {
        const char* name;
        bool block;
        bool active;
        PointerButton button;
    };
    const Case cases[] = {
        {"blocked", true, true, PointerButton::Left},
        {"hidden", false, false, PointerButton::Left},
        {"secondary button", false, true, PointerButton::Right},
        {"middle button", false, true, PointerButton::Middle},
    };
    // The cases share one tile, so each sets both flags again; otherwise the block from the first
    // would also explain the refusals after it. In the two button cases the tile is unblocked and
    // active, which leaves the button as the only reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tile.SetBlock(c.block);
        tile.GameObject().SetActive(c.active);
        Testing::Click(tile, c.button);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(tile.IsAnimated());
    }
}

TEST_F(TileTest, ASecondTapDuringTheAnimationSignalsAgainWithoutRestartingIt) {
    Testing::Click(tile, PointerButton::Left);
    scene.driver.Step(Frames(0.0625));
    const float pressed = Scale();
    // If the scale were still 1 here, the comparison after the second tap could not tell a restart
    // from an animation that goes on.
    ASSERT_LT(pressed, 1);
    Testing::Click(tile, PointerButton::Left);
    EXPECT_EQ(4u, events.size());
    EXPECT_EQ(pressed, Scale()) << "the scale was not reset to the start";
    // 4 frames have passed and 12 follow, which makes the 16 of one animation. Had the second tap
    // restarted it, it would still be running now.
    scene.driver.Step(Frames(0.1875));
    EXPECT_FALSE(tile.IsAnimated()) << "the first animation ends on time";
}

TEST_F(TileTest, SelectionHighlightFadesInAndOut) {
    tile.ClickHighlighting(true);
    EXPECT_TRUE(OverlayObject().ActiveSelf());
    scene.driver.Step(Frames(0.125));
    ExpectColor(SELECTION, GameSceneFixture::Overlay(tile).GetColor());
    EXPECT_TRUE(OverlayObject().ActiveSelf());
    EXPECT_TRUE(tile.IsClickHighlighting());

    // Switching the highlight off returns the tween of the fade, and the overlay object goes
    // inactive only once that has run its 8 frames.
    const Engine::Tween fade = tile.ClickHighlighting(false);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_TRUE(OverlayObject().ActiveSelf()) << "the overlay stays on while it fades";
    scene.driver.Step(Frames(0.125));
    EXPECT_FALSE(OverlayObject().ActiveSelf());
    EXPECT_NEAR(0, GameSceneFixture::Overlay(tile).GetColor().a, 1e-5f);
}

TEST_F(TileTest, ANewHighlightReplacesAFadeStillRunning) {
    tile.ClickHighlighting(true);
    scene.driver.Step(Frames(0.125));
    tile.ClickHighlighting(false);
    // Two frames leave the 8-frame fade-out unfinished. The 16 frames after the new highlight
    // reach past the moment when that fade would have switched the overlay off.
    scene.driver.Step(2);
    tile.ClickHighlighting(true);
    scene.driver.Step(Frames(0.25));
    EXPECT_TRUE(OverlayObject().ActiveSelf()) << "the earlier fade-out must not switch the overlay off";
    EXPECT_NEAR(1, GameSceneFixture::Overlay(tile).GetColor().a, 1e-5f);
}

TEST_F(TileTest, BlinkPulsesInItsColourAndClearsItsHighlightAfterwards) {
    const Engine::Tween pulse = tile.Blink();
    ASSERT_TRUE(pulse.IsActive());
    EXPECT_TRUE(tile.IsBlinkHighlighting());
    // Checked before any frame is stepped: the blink colour is set at once, not faded in.
    ExpectColor(BLINK, GameSceneFixture::Overlay(tile).GetColor());
    // One pulse takes a second, 32 frames down to 0.75 and 32 back to 1. The 2.0 s further down
    // cover the other two pulses, and the last 8 frames the fade of the overlay.
    scene.driver.Step(Frames(0.5));
    EXPECT_NEAR(0.75f, Scale(), 1e-4f);
    scene.driver.Step(Frames(0.5));
    EXPECT_NEAR(1, Scale(), 1e-4f);
    // Three pulses in all, after which the tile is back at its full size.
    scene.driver.Step(Frames(2.0));
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_NEAR(1, Scale(), 1e-4f);
    EXPECT_FALSE(tile.IsAnimated());
    scene.driver.Step(Frames(0.125));
    EXPECT_FALSE(OverlayObject().ActiveSelf());
}

TEST_F(TileTest, BlinkOnASelectedTileKeepsTheSelectionHighlight) {
    tile.ClickHighlighting(true);
    scene.driver.Step(Frames(0.125));
    const Engine::Tween pulse = tile.Blink();
    ExpectColor(SELECTION, GameSceneFixture::Overlay(tile).GetColor());
    // Stepping until the tween reports its end keeps the test independent of how long a blink
    // lasts.
    while (pulse.IsActive())
        scene.driver.Step();
    // 16 frames would be enough for a blink's own highlight to fade out, so an overlay still lit
    // shows that the end of the blink left the selection alone.
    scene.driver.Step(Frames(0.25));
    EXPECT_TRUE(OverlayObject().ActiveSelf());
    ExpectColor(SELECTION, GameSceneFixture::Overlay(tile).GetColor());
}

TEST_F(TileTest, ATapDuringTheBlinkKeepsTheSelectionAfterIt) {
    const Engine::Tween pulse = tile.Blink();
    scene.driver.Step(Frames(0.5));
    // Here the blink comes first and lights its own highlight, and the selection takes over in the
    // middle of the first pulse. The end of the blink must not clear a highlight that has been
    // replaced since.
    tile.ClickHighlighting(true);  // as the selection does on a tap
    while (pulse.IsActive())
        scene.driver.Step();
    scene.driver.Step(Frames(0.25));
    EXPECT_TRUE(OverlayObject().ActiveSelf());
    ExpectColor(SELECTION, GameSceneFixture::Overlay(tile).GetColor());
}

TEST_F(TileTest, BlinkDuringATapAnimationOnlyHighlights) {
    Testing::Click(tile, PointerButton::Left);
    const Engine::Tween pulse = tile.Blink();
    // While a tap animation runs, Blink starts no pulse and returns an inactive tween, but still
    // colours the overlay. Without a pulse there is no end at which the highlight would be
    // cleared.
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(tile.IsBlinkHighlighting());
    ExpectColor(BLINK, GameSceneFixture::Overlay(tile).GetColor());
    scene.driver.Step(Frames(1.0));
    EXPECT_TRUE(OverlayObject().ActiveSelf()) << "the highlight stays until something replaces it";
}

TEST_F(TileTest, RemovalFreesAtOnceAndHidesWhenItsAnimationEnds) {
    tile.ClickHighlighting(true);
    scene.driver.Step(Frames(0.125));
    tile.Remove();
    // The state changes inside the call: the tile is free and its cell open before a frame passes.
    // Only the object itself waits for the animation to end before it goes inactive.
    EXPECT_TRUE(tile.IsFree());
    EXPECT_TRUE(tile.IsRemoved());
    EXPECT_TRUE(tile.GameObject().ActiveSelf()) << "still visible while it shrinks";
    EXPECT_TRUE(scene.grid->IsFreeCell({0, 0}));

    Testing::Click(tile, PointerButton::Left);
    EXPECT_EQ(2u, events.size()) << "a tile still shrinking answers taps";

    scene.driver.Step(Frames(0.25));
    EXPECT_FALSE(tile.GameObject().ActiveSelf());
    // The cell still holds the removed tile, so a non-null GetCell does not mean that the cell is
    // taken; IsFree or IsFreeCell tells that.
    EXPECT_EQ(&tile, scene.grid->GetCell({0, 0}));
    EXPECT_EQ(1u, scene.grid->Tiles().size());
    EXPECT_NEAR(0, GameSceneFixture::Card(tile).GetColor().a, 1e-5f);
    EXPECT_NEAR(0, GameSceneFixture::Icon(tile).GetColor().a, 1e-5f);
    EXPECT_NEAR(0, GameSceneFixture::Overlay(tile).GetColor().a, 1e-5f);
}

TEST_F(TileTest, ASlideMovesAtTheConfiguredSpeedAndLeavesThePosition) {
    const Vector3 start = tile.WorldPosition();
    const Engine::Tween slide = tile.Move(start + Vector3{5, 0, 0});
    scene.driver.Step(Frames(0.5));
    EXPECT_TRUE(slide.IsActive()) << "5 units at 5 units a second take a second";
    // The extra frame leaves room for a slide that rounding makes end just after frame 64.
    scene.driver.Step(Frames(0.5) + 1);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_NEAR(start.x + 5, tile.WorldPosition().x, 1e-4f);
    // Position is the cell in the grid, not the place in the world, and a slide does not change
    // it.
    EXPECT_EQ((Engine::Vector2Int{0, 0}), tile.Position());
}

// A window resized mid-slide refits the grid: the tile goes on to its cell as the grid now lies.
TEST_F(TileTest, ASlideEndsOnItsCellWhenTheGridIsRefittedHalfway) {
    Engine::Transform& grid = scene.grid->Transform();
    grid.SetLocalScale({2, 2, 1});
    const Vector3 start = tile.Transform().LocalPosition();
    // Move takes its target in world space. At scale 2 the local offset of 2.5 becomes 5 world
    // units, while the checks at the end are made in local space.
    const Engine::Tween slide = tile.Move(grid.TransformPoint(start + Vector3{2.5f, 0, 0}));
    scene.driver.Step(Frames(0.5));
    EXPECT_TRUE(slide.IsActive()) << "5 world units at 5 units a second take a second";
    // Both scale and position change under the running slide. A target held in world space would
    // now match another local place, and the tile would miss start.x + 2.5.
    grid.SetLocalScale({0.5f, 0.5f, 1});
    grid.SetPosition({-3, 1, 0});
    scene.driver.Step(Frames(0.5) + 1);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_NEAR(start.x + 2.5f, tile.Transform().LocalPosition().x, 1e-4f);
    EXPECT_NEAR(start.y, tile.Transform().LocalPosition().y, 1e-4f);
}

TEST_F(TileTest, AnimationsScaleWithTheCellSize) {
    auto settings = GridSettings({1, 1}, 1, 0.5f, 0.1f);
    Tile& small = scene.MakeTile(0);
    const std::vector<Tile*> cells{&small};
    scene.grid->GenerateGrid(settings, cells, false);
    Testing::Click(small, PointerButton::Left);
    // The tile rests at 0.5 here, and the tap must start from that size, not from 1. The press is
    // a share of it: 0.5 × 0.95 = 0.475.
    EXPECT_NEAR(0.5f, small.Transform().LocalScale().x, 1e-5f);
    scene.driver.Step(Frames(0.125));
    EXPECT_NEAR(0.475f, small.Transform().LocalScale().x, 1e-4f);
    scene.driver.Step(Frames(0.125));
    EXPECT_NEAR(0.5f, small.Transform().LocalScale().x, 1e-4f);
}

TEST(TileWithoutRenderers, KeepsWorking) {
    GameSceneFixture scene;
    Engine::GameObject& object = Engine::GameObject::Create("Bare tile");
    Tile& tile = object.AddComponent<Tile>();
    scene.container.Inject(tile, Testing::MakeSprite(), std::int32_t{2});
    // With no renderer to hold it, the picture stays invalid even after SetImage, and a highlight
    // has nothing to fade. The blink still runs, because it scales the transform.
    EXPECT_FALSE(tile.Image().IsValid());
    tile.SetImage(Testing::MakeSprite());
    EXPECT_FALSE(tile.Image().IsValid());
    EXPECT_FALSE(tile.ClickHighlighting(true).IsActive());
    EXPECT_TRUE(tile.Blink().IsActive());
    tile.Remove();
    // Removal begins while the blink is running. 3.5 s outlast the three-second blink and the
    // quarter-second removal together, so the object must be hidden even if one followed the
    // other.
    scene.driver.Step(Frames(3.5));
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace Korvel::Game::Grid
