/*
 * Opens the application headless on the first level with its tutorial and measures in pixels where
 * the caption, controls, tiles and popups end up. The helpers turn scene objects into screen
 * rectangles or points, and the tests compare these with each other and with the window. Layout
 * and animation move only with the frames, so a test steps the application after each change
 * before it measures. The whole set runs once on a wide window and once on a tall one, and a few
 * expectations hold for one shape only.
 */
#include "app/GameOptions.h"
#include "app/PlayInvariants.h"
#include "app/Scenes.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/FeatureTypes.h"
#include "game/grid/GridTiles.h"
#include "game/grid/IGridSettings.h"
#include "game/grid/Tile.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/tutorial/UiLine.h"
#include "ui/widgets/HudLayout.h"
#include "ui/widgets/ScreenStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::App {
namespace {

using Rect = Engine::Rect;

// The first level of a fresh run, on a window of the given shape, with its tutorial shown.
class TutorialLayout : public ::testing::TestWithParam<Engine::Vector2Int> {
protected:
    // The level number is written after the application is open and before the game scene loads,
    // so the scene finds index 0 when it starts. The game scene is loaded directly, without
    // passing through a start scene.
    TutorialLayout() {
        Game::Features::FeatureTypes::Register();
        Engine::ApplicationOptions options;
        options.headless = true;
        options.windowSize = GetParam();
        // GoogleTest builds a new fixture for each test, so each one gets its own data folder.
        options.dataDir = _folder.Path().string();
        _application = std::make_unique<Engine::Application>(options);
        // An EXPECT, because GoogleTest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(_application->Open());
        Scenes::Register(*_application, _options);
        Engine::StoredSettings::SetInt("Level_Number", 0);
        _application->LoadFirstScene(Scenes::GAME);
        // The overlay fades in and its first step's caption pops.
        for (int frame = 0; frame < 90; ++frame)
            _application->Step();
    }

    // Returns the first active part of that name below the root, or null when the root is not
    // found or the part is absent or hidden. The tests read null as "not shown".
    static const Engine::RectTransform* Part(const char* root, const std::string& name) {
        const Engine::GameObject* holder = Engine::GameObject::Find(root);
        if (!holder)
            return nullptr;
        for (const Engine::RectTransform* part : holder->GetComponentsInChildren<Engine::RectTransform>(true))
            if (part->GameObject().Name() == name && part->GameObject().ActiveInHierarchy())
                return part;
        return nullptr;
    }
    // The display's controls and chips that are shown, by name.
    static std::vector<std::pair<std::string, Rect>> Controls() {
        // The result follows the order of this name list and leaves hidden controls out. The inset
        // test pairs two results by index and relies on that order.
        std::vector<std::pair<std::string, Rect>> controls;
        for (const char* name : {"Pause", "Menu", "Hint", "Shuffle", "Level", "Timer", "Score"})
            if (const Engine::GameObject* control = Engine::GameObject::Find(name);
                control && control->ActiveInHierarchy())
                controls.emplace_back(name,
                                      UI::Widgets::HudLayout::PixelRect(
                                          static_cast<const Engine::RectTransform&>(control->Transform())));
        return controls;
    }
    // The board's tiles where the camera shows them.
    static std::vector<Rect> Tiles() {
        // Stays empty when the grid, its settings or the camera is missing, so a caller that needs
        // tiles has to check for that.
        std::vector<Rect> tiles;
        auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
        auto* camera = Engine::Object::FindObjectOfType<Engine::CameraComponent>();
        if (!grid || !camera || !grid->Settings())
            return tiles;
        // Half a cell's side in world units, with the grid's own scale applied: a cell size of 1
        // at scale 0.5 gives 0.25.
        const float half = grid->Settings()->CellSize() * grid->Transform().LocalScale().x / 2;
        for (const Game::Grid::Tile* tile : grid->Tiles()) {
            // Free cells and hidden tiles cover nothing on the screen, so they are left out.
            if (!tile || tile->IsFree() || !tile->GameObject().ActiveInHierarchy())
                continue;
            const Engine::Vector3 centre = tile->WorldPosition();
            // Two opposite corners are projected and their difference gives the width and height,
            // so the rectangle follows the camera's zoom and position.
            const Engine::Vector3 low = camera->WorldToScreenPoint({centre.x - half, centre.y - half, 0});
            const Engine::Vector3 high = camera->WorldToScreenPoint({centre.x + half, centre.y + half, 0});
            tiles.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
        return tiles;
    }
    // Half a pixel of slack on each side absorbs rounding: on a window 540 wide, a right edge at
    // 540.5 still passes and 541 does not.
    bool OnScreen(const Rect& rect) const {
        const auto size = GetParam();
        return rect.x >= -0.5f && rect.y >= -0.5f && rect.Max().x <= static_cast<float>(size.x) + 0.5f &&
               rect.Max().y <= static_cast<float>(size.y) + 0.5f;
    }

    // Where the hand points, as a canvas point (pixels, y up).
    static Engine::Vector2 Hand() {
        // Without a visible pointer the result is a point just outside the canvas.
        const Engine::RectTransform* pointer = Part("TutorialOverlay", "Pointer");
        return pointer ? Engine::Vector2(pointer->Position()) : Engine::Vector2{-1, -1};
    }
    void Tap(Engine::Vector2 point) {
        // Canvas points count y upwards and pointer events count it downwards. On a window 960
        // high, a point at y 200 is sent as y 760.
        const Engine::Vector2 pixel{point.x, static_cast<float>(GetParam().y) - point.y};
        for (auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
            _application->Input().Push(Engine::InputEvent::Pointer(type, Engine::PointerButton::Left, pixel));
        // Press and release are queued together above; these frames let the game take them in and
        // the tutorial move on.
        for (int frame = 0; frame < 60; ++frame)
            _application->Step();
    }

    // Declared first and so destroyed last: the application is gone before its data folder is.
    Engine::TemporaryFolder _folder{"korvel-tutorial-layout"};
    GameOptions _options;
    std::unique_ptr<Engine::Application> _application;
};

TEST_P(TutorialLayout, TheCaptionCoversNoTileNorControlAndSkipStaysClearOfTheControls) {
    const Engine::RectTransform* caption = Part("TutorialOverlay", "Caption");
    // The skip pill as the player sees it: its face reaches beyond its label.
    const Engine::RectTransform* skip = Part("TutorialOverlay", "SkipFace");
    // Part returns null for anything hidden, so this also guards the dereferences below.
    ASSERT_TRUE(caption && skip) << "the tutorial is shown";
    const Rect captionRect = UI::Widgets::HudLayout::PixelRect(*caption);
    const Rect skipRect = UI::Widgets::HudLayout::PixelRect(*skip);
    EXPECT_TRUE(OnScreen(captionRect));
    EXPECT_TRUE(OnScreen(skipRect));
    const std::vector<Rect> tiles = Tiles();
    // With no tiles the loop below would pass without checking anything.
    ASSERT_FALSE(tiles.empty());
    for (const Rect& tile : tiles)
        EXPECT_FALSE(PlayInvariants::Overlap(captionRect, tile))
            << "caption over the tile at " << tile.x << ", " << tile.y;
    const auto controls = Controls();
    // The list has seven names and at least six must be shown, so that missing controls cannot
    // make the overlap checks pass.
    ASSERT_GE(controls.size(), 6U);
    for (const auto& [name, rect] : controls) {
        // The caption is kept off both tiles and controls, while the skip pill is checked against
        // the controls alone.
        EXPECT_FALSE(PlayInvariants::Overlap(captionRect, rect)) << "caption over " << name;
        EXPECT_FALSE(PlayInvariants::Overlap(skipRect, rect)) << "Skip over " << name;
    }
}

// A desktop window scales the popups from its own height: their body texts stay readable and every
// text stays on the window.
TEST_P(TutorialLayout, PopupTextsStayReadableAndOnTheWindow) {
    const std::vector<std::pair<const char*, UI::Popup::BasePopup*>> popups{
        {"pause", Engine::Object::FindObjectOfType<UI::Popup::PausePopup>()},
        {"time is over", Engine::Object::FindObjectOfType<UI::Popup::TimeIsOverPopup>()},
        {"get extra", Engine::Object::FindObjectOfType<UI::Popup::GetExtraPopup>()}};
    for (const auto& [name, popup] : popups) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(popup);
        // The popups are shown one at a time, and each is closed and given its frames before the
        // next opens, so the measurements do not mix.
        popup->ShowPopup();
        for (int frame = 0; frame < 60; ++frame)
            _application->Step();
        float smallestBody = 1e9f;
        for (Engine::Text* text : popup->GameObject().GetComponentsInChildren<Engine::Text>()) {
            // Hidden or empty texts show the player nothing, so their position and size do not
            // matter.
            if (!text->GameObject().ActiveInHierarchy() || text->GetText().empty())
                continue;
            const auto& rect = static_cast<const Engine::RectTransform&>(text->Transform());
            EXPECT_TRUE(OnScreen(UI::Widgets::HudLayout::PixelRect(rect))) << text->GetText();
            // FontSize decides which texts count as body text, and smaller labels are passed over.
            // The size compared is the shown one times the vertical scale: 40 at a scale of 0.6
            // counts as 24 pixels.
            if (text->FontSize() >= UI::Widgets::ScreenStyle::BODY_SIZE)
                smallestBody = std::min(smallestBody, static_cast<float>(text->ShownFontSize()) *
                                                          text->Transform().LossyScale().y);
        }
        // A phone keeps its layout; a desktop window shows body text of about 24 px or more (the pause
        // screen, the tallest card, is fitted to the height at a little under 24).
        if (GetParam().x > GetParam().y) {
            EXPECT_GE(smallestBody, 22.0f);
        }
        popup->ClosePopup();
        for (int frame = 0; frame < 60; ++frame)
            _application->Step();
    }
}

// A gesture bar's inset at the bottom: the controls stand above it, also when it comes while the level
// is played, the board makes room for them and the tutorial's skip keeps off them.
TEST_P(TutorialLayout, TheControlsStandAboveABottomInsetAndTheBoardMakesRoom) {
    // Measured before the inset is set, as the starting point for how far each control rises.
    const auto before = Controls();
    constexpr float INSET = 120;
    Engine::Graphics::Current().GetScreen().SetSafeAreaInsets({0, 0, 0, INSET});
    for (int frame = 0; frame < 5; ++frame)
        _application->Step();
    const auto after = Controls();
    // Equal sizes are needed because the loop below reads both lists with one index.
    ASSERT_EQ(before.size(), after.size());
    const bool portrait = GetParam().y > GetParam().x;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto& [name, rect] = after[i];
        // With an inset of 120, a control's lower edge may lie no lower than 119.5.
        EXPECT_GE(rect.y, INSET - 0.5f) << name << " over the inset";
        if (portrait && (name == "Pause" || name == "Shuffle")) {
            // On the tall window these two must move by the whole inset: one that stood at y 30
            // has to end at 150. The other controls and the wide window only have to clear the
            // inset and each tile.
            EXPECT_NEAR(before[i].second.y + INSET, rect.y, 0.5f) << name << " rose by the inset";
        }
    }
    // Looked up after the inset has been applied, so its rectangle is the moved one.
    const Engine::RectTransform* skip = Part("TutorialOverlay", "SkipFace");
    ASSERT_NE(nullptr, skip);
    for (const auto& [name, rect] : after)
        EXPECT_FALSE(PlayInvariants::Overlap(UI::Widgets::HudLayout::PixelRect(*skip), rect))
            << "Skip over " << name;
    // Tiles() projects through the camera again here, so it sees the board as it was refitted for
    // the inset.
    for (const Rect& tile : Tiles()) {
        EXPECT_GE(tile.y, INSET - 0.5f) << "tile over the inset";
        for (const auto& [name, rect] : after)
            EXPECT_FALSE(PlayInvariants::Overlap(tile, rect)) << "tile under " << name;
    }
}

// The twin's step draws the connection: from the tile just selected, around the tile between them
// through the margin, to the twin under the hand, in straight runs.
TEST_P(TutorialLayout, TheTwinsStepDrawsThePathFromTheSelectedTileToTheHand) {
    ASSERT_EQ(nullptr, Part("TutorialOverlay", "PairLine0")) << "no line while the first tile is to tap";
    // Kept from before the tap, because the pointer then moves on to the twin and the first tile's
    // place could not be read from it any more.
    const Engine::Vector2 first = Hand();
    Tap(first);
    const Engine::RectTransform* line = Part("TutorialOverlay", "PairLine0");
    ASSERT_NE(nullptr, line) << "the twin's step shows its line";
    const Engine::Vector2 twin = Hand();
    ASSERT_GT((twin - first).Magnitude(), 10.0f) << "the hand moved to the twin";
    std::vector<Engine::Vector2> points;
    // The line keeps its points in its own space. TransformPoint brings them into the space of
    // Hand(), so the ends can be compared with the two tiles.
    for (Engine::Vector2 point : line->GameObject().GetComponent<UI::Tutorial::UiLine>()->Points())
        points.emplace_back(line->TransformPoint({point.x, point.y, 0}));
    // Two points would be a single straight run through the tile in between; a turn takes at least
    // three.
    ASSERT_GE(points.size(), 3U) << "the path turns around the tile in the way";
    // The path has a direction: it starts at the tile already tapped and ends at the twin, each
    // within one pixel.
    EXPECT_NEAR(0, (points.front() - first).Magnitude(), 1);
    EXPECT_NEAR(0, (points.back() - twin).Magnitude(), 1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A run is straight when one of its components is nearly zero: (0.2, 80) passes and (30,
        // 30) fails.
        const Engine::Vector2 run = points[i] - points[i - 1];
        EXPECT_TRUE(std::abs(run.x) < 0.5f || std::abs(run.y) < 0.5f) << "run " << i << " is straight";
    }
}

// One landscape and one portrait window, so both sides of the shape-dependent checks are run.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialLayout,
                         testing::Values(Engine::Vector2Int{1280, 720}, Engine::Vector2Int{540, 960}),
                         [](const testing::TestParamInfo<Engine::Vector2Int>& info) {
                             // Names each case by its window, such as "1280x720", so a failed test
                             // shows the shape instead of an index.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace Korvel::App
