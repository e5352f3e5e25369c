/*
 * Draws the game scene without a window and checks the board's look from the pixels: card and
 * background colours, merge effects, the refusal flash, the shuffle and the timer's warning. A
 * test calls Load first, because Find can only return components of a loaded scene. Frames
 * advances the game, while Draw pictures the current state without advancing it, so two draws
 * around a single change isolate what that change shows. World positions go through OnScreen to
 * reach the picture's pixels, where the helpers below compare pictures or measure colours in a
 * patch or box.
 */
#include "app/BoardLook.h"

#include "app/BoardArt.h"
#include "app/CountdownWarning.h"
#include "app/GameOptions.h"
#include "app/Scenes.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/MergeBurst.h"
#include "game/effects/MergeCallouts.h"
#include "game/features/FeatureTypes.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/FailMergeFeedback.h"
#include "game/management/LevelManager.h"
#include "game/management/ScoreController.h"
#include "game/management/Timer.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/settings/IconsCollection.h"
#include "support/PngReader.h"
#include "ui/widgets/FloatToTimeString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace Korvel::App {
namespace {

using Engine::Image;
using Engine::Pixel;
using Engine::Vector2;
using Game::Grid::Tile;

// The window is opened at this size, and OnScreen and the timer's box flip y with HEIGHT, so pixel
// positions hold only for pictures of exactly this size.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// The second level: timed, without features.
constexpr int TIMED_LEVEL = 1;

struct Box {
    int left, top, right, bottom;  // pixels, y down, right and bottom excluded

    bool Contains(Vector2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// Pixels that differ between two pictures of the same frame, and where they lie.
struct Difference {
    int count = 0;
    // The box starts inside out, so the first differing pixel sets all four edges through min and
    // max. If nothing differs it contains no point, yet Centre still gives 270, 480, the middle of
    // the screen; check count before using it.
    Box bounds{WIDTH, HEIGHT, 0, 0};
    Vector2 Centre() const {
        return {(bounds.left + bounds.right) / 2.0f, (bounds.top + bounds.bottom) / 2.0f};
    }
};

// Both pictures must have the same size: the loops follow the first one and read the second at the
// same coordinates.
Difference Compare(const Image& a, const Image& b) {
    Difference difference;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Pixel& p = a.At(x, y);
            const Pixel& q = b.At(x, y);
            // Small differences in shade are ignored. The three channel differences are added up:
            // 8 in each makes 24 and counts, while 8, 8 and 7 make 23 and do not.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 24)
                continue;
            ++difference.count;
            // The right and bottom edges are excluded, hence the + 1: a single differing pixel at
            // 10, 20 gives the box 10, 20, 11, 21.
            difference.bounds = {std::min(difference.bounds.left, x), std::min(difference.bounds.top, y),
                                 std::max(difference.bounds.right, x + 1),
                                 std::max(difference.bounds.bottom, y + 1)};
        }
    return difference;
}

// The mean colour of a square patch.
Engine::Color Mean(const Image& image, Vector2 centre, int radius = 2) {
    // The default radius of 2 averages 5 by 5 = 25 pixels around the truncated centre. Nothing is
    // clipped here, so the whole patch must lie inside the picture.
    float r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = int(centre.y) - radius; y <= int(centre.y) + radius; ++y)
        for (int x = int(centre.x) - radius; x <= int(centre.x) + radius; ++x, ++count) {
            const Engine::Color c = image.At(x, y).ToColor();
            r += c.r, g += c.g, b += c.b;
        }
    return {r / count, g / count, b / count, 1};
}

// Adds up the three channel differences and ignores alpha. With channels from 0 to 1 the result
// runs from 0 to 3, which is the scale of the limits in the tests.
float Distance(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// How much redder than grey a box is on average: 0 for greys and whites.
float Redness(const Image& image, const Box& box) {
    // A pixel of 200, 100, 100 adds 100 and a grey one adds 0, while greens and blues add negative
    // amounts and can cancel reds out. An empty box yields 0 instead of a division by zero.
    float sum = 0;
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x, ++count) {
            const Pixel& p = image.At(x, y);
            sum += p.r - (p.g + p.b) / 2.0f;
        }
    return count ? sum / count : 0;
}

// Counts only strong reds: 230, 60, 60 is one, but 230, 120, 60 is not, and white fails on its
// high green and blue. Unlike the mean in Redness, the count is not diluted by the background
// around thin digits.
int RedPixels(const Image& image, const Box& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const Pixel& p = image.At(x, y);
            count += p.r > 200 && p.g < 110 && p.b < 110;
        }
    return count;
}

// The game scene drawn into the software target at a phone's size, with the tutorial seen.
class BoardLookTest : public ::testing::Test {
protected:
    // Opens the application but loads no scene. The feature types, the scenes and the tutorial
    // flag are all in place before a test calls Load, which builds the scene on top of them.
    BoardLookTest() {
        Game::Features::FeatureTypes::Register();
        Engine::ApplicationOptions options;
        options.headless = true;
        options.windowSize = {WIDTH, HEIGHT};
        options.screenshot = _folder.Path() / "frame.png";
        // A screenshot run ends after its frames: more than any test steps.
        options.frames = 1 << 30;
        options.dataDir = _folder.Path().string();
        _application = std::make_unique<Engine::Application>(options);
        EXPECT_TRUE(_application->Open());
        Scenes::Register(*_application, _options);
        Engine::StoredSettings::SetInt("tutorial_showed", 1);
    }

    // The index counts from 0, so TIMED_LEVEL = 1 is the second level. It is stored before the
    // scene loads, as the scene takes its level from the settings, and a few frames then let the
    // scene settle before it is pictured.
    void Load(int levelIndex) {
        Engine::StoredSettings::SetInt("Level_Number", levelIndex);
        _application->LoadFirstScene(Scenes::GAME);
        Frames(3);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            _application->Step();
    }
    // The scene as it stands, drawn again without advancing it.
    Image Draw() {
        // The picture takes a detour through a PNG file that each call overwrites; the returned
        // image is held in memory, so earlier pictures stay usable for comparison. If the file
        // cannot be read, a default image comes back.
        _application->Pass().Render();
        EXPECT_TRUE(_application->SaveScreenshot(_folder.Path() / "frame.png"));
        auto image = Engine::PngReader::Read(_folder.Path() / "frame.png");
        return image ? *image : Image();
    }
    template <class T>
    static T& Find() {
        // A missing component ends the test with an exception instead of a null dereference. The
        // reference points into the scene and must not outlive it.
        T* found = Engine::Object::FindObjectOfType<T>();
        if (!found)
            throw std::logic_error("missing component");
        return *found;
    }
    static Engine::CameraComponent& Camera() { return Find<Engine::CameraComponent>(); }
    // A world point in the picture's pixels (y down).
    static Vector2 OnScreen(Engine::Vector3 world) {
        // The camera measures y upwards from the bottom and the picture downwards from the top: a
        // screen y of 900 becomes row 60.
        const Engine::Vector3 screen = Camera().WorldToScreenPoint(world);
        return {screen.x, HEIGHT - screen.y};
    }
    static float CellPixels() {
        const Game::Grid::GridTiles& grid = Find<Game::Grid::GridTiles>();
        // The distance between the centres of two neighbouring columns, measured on screen so that
        // it follows the camera's zoom.
        return OnScreen(grid.GridToWorldPosition(1, 0)).x - OnScreen(grid.GridToWorldPosition(0, 0)).x;
    }
    static Box CardBox(const Tile& tile) {
        const Vector2 centre = OnScreen(tile.WorldPosition());
        // Covers the middle 80 percent of the cell, which keeps neighbouring cards out of the
        // measurement. A cell of 60 pixels gives a half of 24 and a box 48 pixels wide.
        const int half = int(CellPixels() * 0.4f);
        return {int(centre.x) - half, int(centre.y) - half, int(centre.x) + half, int(centre.y) + half};
    }
    // Press and release are queued together and handled within the one frame stepped here, so each
    // tap advances the game by a frame.
    void TapTile(const Tile& tile) {
        const Vector2 pointer = OnScreen(tile.WorldPosition());
        for (const auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
            _application->Input().Push(
                Engine::InputEvent::Pointer(type, Engine::PointerButton::Left, pointer));
        Frames(1);
    }
    // Two tiles with the same icon that a path joins (or, with joined false, that none does).
    static std::pair<Tile*, Tile*> Pair(bool joined) {
        // The test empty() != joined serves both searches: with joined true it accepts a path that
        // is not empty, with joined false an empty one. The first match in tile order is returned,
        // and a pair of nulls if there is none, so callers must check both pointers.
        auto& pathfinder = Find<Game::Pathfinding::GridTilesPathfinder>();
        const auto& tiles = Find<Game::Grid::GridTiles>().Tiles();
        for (Tile* a : tiles)
            for (Tile* b : tiles)
                if (a != b && !a->IsFree() && !b->IsFree() && a->Id() == b->Id() &&
                    pathfinder.FindPath(a->Position(), b->Position()).empty() != joined)
                    return {a, b};
        return {nullptr, nullptr};
    }

    // Destruction runs in reverse: the application goes first, while the options given to its
    // scenes and the folder with its files still exist.
    Engine::TemporaryFolder _folder{"korvel-board-look"};
    GameOptions _options;
    std::unique_ptr<Engine::Application> _application;
};

TEST_F(BoardLookTest, TwoCollectionsPaintTheBackgroundAndTheCardFacesDifferently) {
    Load(TIMED_LEVEL);
    auto& progression = Find<Game::Management::LevelManager>().Progression();
    const Tile& tile = *Find<Game::Grid::GridTiles>().Tiles().front();
    // Below the icon, inside the frame; and the screen's left edge halfway down, beside the board.
    const Vector2 face = OnScreen(tile.WorldPosition()) + Vector2{0, CellPixels() * 0.4f};
    // Sampled again in the painting at half the coordinates: 12, 480 on screen is 6, 240 in the
    // 270 by 480 picture. The smaller radius there covers roughly the same area.
    const Vector2 beside{12, HEIGHT / 2.0f};
    std::vector<Engine::Color> faces, backgrounds;
    std::vector<Game::Settings::CollectionLook> looks;
    for (const char* name : {"icons/sea", "icons/sweets"}) {
        auto collection = Engine::Resources::Load<Game::Settings::IconsCollection>(name);
        ASSERT_TRUE(collection) << name;
        // The collection is swapped in the running scene, so both looks are measured on the same
        // board at the same points; the frame after it lets the change reach the renderers.
        progression.SetIconsCollection(collection);
        Frames(1);
        const Image frame = Draw();
        faces.push_back(Mean(frame, face));
        backgrounds.push_back(Mean(frame, beside));
        looks.push_back(collection->Look());
        // The background drawn is the collection's painting, scaled up from its half-size picture.
        const Image painted = BoardArt::PaintBackground(collection->Look(), {WIDTH / 2, HEIGHT / 2});
        EXPECT_LT(Distance(backgrounds.back(), Mean(painted, beside * 0.5f, 1)), 0.08f) << name;
    }
    EXPECT_GT(Distance(backgrounds[0], backgrounds[1]), 0.3f);
    EXPECT_GT(Distance(faces[0], faces[1]), 0.15f);
    // Each face is its own collection's: nearer to its card colour than to the other's.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_LT(Distance(faces[i], looks[i].cardBottom), Distance(faces[i], looks[1 - i].cardBottom)) << i;
}

TEST_F(BoardLookTest, AMergeFrameShowsParticlesAroundBothCardsAndThePointsAtThePathsMiddle) {
    Load(TIMED_LEVEL);
    const auto [from, to] = Pair(true);
    ASSERT_TRUE(from && to);
    // Positions and score are taken before the taps, while both cards are still on the board. The
    // points are then the score's difference, whatever the merge was worth.
    const Vector2 fromOnScreen = OnScreen(from->WorldPosition());
    const Vector2 toOnScreen = OnScreen(to->WorldPosition());
    const std::int32_t before = Find<Game::Management::ScoreController>().Score();
    TapTile(*from);
    TapTile(*to);
    Frames(3);
    const std::int32_t points = Find<Game::Management::ScoreController>().Score() - before;
    ASSERT_GT(points, 0);

    auto& burst = Find<Game::Effects::MergeBurst>();
    ASSERT_GT(burst.Alive(), 0u);
    const Image frame = Draw();
    // Switching the burst off and drawing again without a step leaves the particles as the only
    // difference. It is switched back on so that they appear in both pictures of the label
    // comparison below and cancel out.
    burst.SetEnabled(false);
    const Difference particles = Compare(frame, Draw());
    burst.SetEnabled(true);
    EXPECT_GT(particles.count, 300);
    EXPECT_TRUE(particles.bounds.Contains(fromOnScreen));
    EXPECT_TRUE(particles.bounds.Contains(toOnScreen));

    const auto showing = Find<Game::Effects::MergeCallouts>().Showing();
    ASSERT_EQ(1u, showing.size());
    EXPECT_EQ("+" + std::to_string(points), showing[0]->GetText());
    std::vector<Engine::TextRenderer*> texts =
        Find<Game::Effects::MergeCallouts>().GameObject().GetComponentsInChildren<Engine::TextRenderer>();
    for (Engine::TextRenderer* text : texts)
        text->SetEnabled(false);
    const Difference label = Compare(frame, Draw());
    EXPECT_GT(label.count, 100);
    // The path's middle lies between the two cards (a path never leaves the grid's margin by more
    // than a cell), and the label has only begun to rise.
    const Vector2 middle = (fromOnScreen + toOnScreen) * 0.5f;
    const float cell = CellPixels();
    // The tolerance is half the distance between the cards plus a cell for a path that bends
    // outside them. Cards 120 pixels apart with a cell of 60 allow 120 pixels; vertically another
    // half cell covers the label's rise.
    EXPECT_LT(std::abs(label.Centre().x - middle.x), std::abs(fromOnScreen.x - toOnScreen.x) / 2 + cell);
    EXPECT_LT(std::abs(label.Centre().y - middle.y),
              std::abs(fromOnScreen.y - toOnScreen.y) / 2 + 1.5f * cell);
}

TEST_F(BoardLookTest, ARefusedPairFlashesBothCardsRedAndMarksTheGapBetweenThem) {
    Load(TIMED_LEVEL);
    const auto [from, to] = Pair(false);
    ASSERT_TRUE(from && to) << "the board has no pair without a path";
    const Vector2 between = (OnScreen(from->WorldPosition()) + OnScreen(to->WorldPosition())) * 0.5f;
    // Pictured before the first tap, so that selecting a card is not yet part of the reference.
    // Redness is compared with this picture because the icons may be reddish themselves.
    const Image calm = Draw();
    TapTile(*from);
    TapTile(*to);
    Frames(1);
    const Image flashed = Draw();
    for (const Tile* tile : {from, to})
        EXPECT_GT(Redness(flashed, CardBox(*tile)), Redness(calm, CardBox(*tile)) + 30);
    const Engine::SpriteRenderer* mark = Find<Game::Input::FailMergeFeedback>().Mark();
    ASSERT_TRUE(mark && mark->GameObject().ActiveInHierarchy());
    const Vector2 markOnScreen = OnScreen(mark->Transform().Position());
    EXPECT_NEAR(between.x, markOnScreen.x, 2);
    EXPECT_NEAR(between.y, markOnScreen.y, 2);
    // The flash dies away and the cards look as before.
    Frames(60);
    const Image after = Draw();
    for (const Tile* tile : {from, to})
        EXPECT_LT(std::abs(Redness(after, CardBox(*tile)) - Redness(calm, CardBox(*tile))), 3);
    EXPECT_FALSE(mark->GameObject().ActiveInHierarchy());
}

TEST_F(BoardLookTest, AShuffleSwirlsAndTurnsTheCardsOverWhileTheTilesAreAlreadyInTheirNewCells) {
    Load(TIMED_LEVEL);
    const auto& tiles = Find<Game::Grid::GridTiles>().Tiles();
    std::vector<Engine::Vector3> before;
    // Positions are copied by index and compared with the same index after the shuffle, so this
    // relies on the list keeping its order while the tiles change cells.
    for (const Tile* tile : tiles)
        before.push_back(tile->WorldPosition());
    const Image calm = Draw();
    Find<Game::Grid::GridShuffler>().Shuffle();
    int moved = 0;
    // Counted before any frame is stepped: the tiles must have their new cells as soon as Shuffle
    // returns, and only the cards drawn on them are animated afterwards.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        moved += Engine::Vector3::Distance(before[i], tiles[i]->WorldPosition()) > 0.01f;
    EXPECT_GT(moved, 0);
    Frames(6);
    EXPECT_GT(Find<Game::Effects::MergeBurst>().Alive(), 0u);
    // Halfway through the turn the cards are narrow: much of the board shows through.
    EXPECT_GT(Compare(calm, Draw()).count, WIDTH * HEIGHT / 10);
    // The turn is applied to the tile's first child, not to the tile itself. Its x scale is 1 when
    // the card faces the player and shrinks as it turns, so under 0.9 means that every card is in
    // motion.
    for (const Tile* tile : tiles)
        EXPECT_LT(tile->GameObject().Child(0).Transform().LocalScale().x, 0.9f);
    Frames(60);
    for (const Tile* tile : tiles)
        EXPECT_FLOAT_EQ(1, tile->GameObject().Child(0).Transform().LocalScale().x);
}

TEST_F(BoardLookTest, TheTimerTurnsRedInTheLastTenSecondsAndCalmsWhenTimeIsAdded) {
    Load(TIMED_LEVEL);
    const auto& label =
        static_cast<const Engine::RectTransform&>(Find<UI::Widgets::FloatToTimeString>().Text()->Transform());
    // Corner 0 is the lower left and corner 2 the upper right. They are used as screen pixels
    // without the camera, only with y flipped, so corner 2 supplies the box's top.
    const auto corners = label.GetWorldCorners();
    const Box box{int(corners[0].x), HEIGHT - int(corners[2].y), int(corners[2].x),
                  HEIGHT - int(corners[0].y)};
    auto& timer = Find<Game::Management::Timer>();
    // The count before the warning is the baseline, so any red already inside the box does not
    // matter.
    const int calm = RedPixels(Draw(), box);
    const CountdownWarning& warning = Find<CountdownWarning>();
    EXPECT_FALSE(warning.IsWarning());
    // 8 seconds lie within the last ten and 30 outside them, so the two calls switch the warning
    // on and off without waiting for the clock to run down.
    timer.StartTimer(8);
    Frames(2);
    EXPECT_GT(RedPixels(Draw(), box), calm + 100);
    ASSERT_TRUE(warning.Tick());
    EXPECT_TRUE(warning.Tick()->IsPlaying()) << "a tick with the new second";
    timer.StartTimer(30);
    Frames(2);
    EXPECT_FALSE(warning.IsWarning());
    // The digits differ from those of the first picture, so the exact match shows that none of
    // them is still drawn in red.
    EXPECT_EQ(calm, RedPixels(Draw(), box));
}

}  // namespace
}  // namespace Korvel::App
