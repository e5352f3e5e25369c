/*
 * Drives scene components through whole frames and checks the pixels that come out. A test builds
 * game objects with a camera and renderers, the headless driver steps the runtime once, the render
 * pass turns the scene into a draw list and draws it into a software target, and the test reads
 * that target back. The target has to be opened before a frame can be read. Two tests bypass that
 * helper: one runs the pass with no target, the other asks the pass to skip frames that would look
 * the same.
 */
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Engine {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel BACKGROUND{0, 0, 0, 255};

// A sprite of one world unit (50 pixels at 50 per unit) in one colour.
Sprite Solid(Pixel colour) {
    return Sprite(std::make_shared<const Texture>(Image(50, 50, colour)), 50);
}

// The googletest framework makes a new fixture for each test, so scenes do not leak between tests.
// Member order matters: the pass is built from the runtime and the graphics, and the driver from
// the runtime, so those two come first.
class RenderComponentsTest : public ::testing::Test {
protected:
    void Open(Vector2Int size) {
        // On a second call this assignment destroys the previous target, so the pass must be given
        // the new renderer before the next step.
        target = SoftwareTarget::Create(size);
        ASSERT_NE(nullptr, target);
        pass.SetTarget(&target->GetRenderer(), false);
    }
    Image Frame() {
        // The pixels are read after the step, so changes made to the scene since the last call are
        // in the picture.
        driver.Step();
        return target->ReadPixels();
    }
    SpriteRenderer& AddSprite(const char* name, Pixel colour, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Solid(colour));
        return sprite;
    }

    Graphics graphics{std::make_unique<SdlFontLoader>()};
    Runtime runtime;
    RenderPass pass{runtime, graphics};
    HeadlessDriver driver{runtime};
    std::unique_ptr<SoftwareTarget> target;
};

struct AspectCase {
    Vector2Int size;
    int left, top, side;  // where a one-unit sprite at (1, 2) lands with orthographic size 5
};

class SpriteRendererPlacement : public RenderComponentsTest,
                                public ::testing::WithParamInterface<AspectCase> {};

// The camera keeps its default orthographic size, which the expected rectangles take to be 5, half
// the view height in world units.
TEST_P(SpriteRendererPlacement, KnownColourAtKnownWorldPositionShowsAtTheExpectedPixel) {
    const AspectCase c = GetParam();
    Open(c.size);
    GameObject::Create("Camera").AddComponent<CameraComponent>().SetBackgroundColor(Color::Black());
    AddSprite("Red", RED, {1, 2, 0});
    const Image frame = Frame();
    // The probes stay a few pixels away from the edges so that rounding or filtering there cannot
    // decide the result. For the portrait case the sprite spans x 636 to 827: 639 and 824 must be
    // red, 633 and 830 background.
    EXPECT_EQ(RED, frame.At(c.left + 3, c.top + 3));
    EXPECT_EQ(RED, frame.At(c.left + c.side - 4, c.top + c.side - 4));
    EXPECT_EQ(BACKGROUND, frame.At(c.left - 3, c.top + c.side / 2));
    EXPECT_EQ(BACKGROUND, frame.At(c.left + c.side + 2, c.top + c.side / 2));
    EXPECT_EQ(BACKGROUND, frame.At(c.left + c.side / 2, c.top - 3));
    EXPECT_EQ(BACKGROUND, frame.At(c.left + c.side / 2, c.top + c.side + 2));
    // The screen size was never set here: it has to come from the target during the frame.
    EXPECT_EQ(Vector2Int(c.size.x, c.size.y),
              Vector2Int(graphics.GetScreen().Width(), graphics.GetScreen().Height()));
}

// The expected corner is the centre plus the offset in pixels minus half a side, with y turned
// downwards. Portrait: x = 540 + 192 - 96 = 636, y = 960 - 384 - 96 = 480. Landscape: x = 480 + 54
// - 27 = 507, y = 270 - 108 - 27 = 135.
INSTANTIATE_TEST_SUITE_P(Aspects, SpriteRendererPlacement,
                         ::testing::Values(
                             // Portrait 1080 x 1920: 192 pixels per unit; centre (540, 960).
                             AspectCase{{1080, 1920}, 636, 480, 192},
                             // Landscape 960 x 540: 54 pixels per unit; centre (480, 270).
                             AspectCase{{960, 540}, 507, 135, 54}));

TEST_F(RenderComponentsTest, CameraPositionAndSizeFollowTheObjectAndTheTarget) {
    Open({200, 100});
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<CameraComponent>();
    // Size 1 means a view two units high, so the 200 x 100 target shows 4 x 2 units.
    camera.SetOrthographicSize(1);
    cameraObject.Transform().SetPosition({3, 0, -10});
    AddSprite("Red", RED, {3, 0, 0});  // one unit at 50 pixels per unit
    Image frame = Frame();
    EXPECT_EQ(RED, frame.At(100, 50)) << "the camera looks at its object";
    EXPECT_FLOAT_EQ(2, camera.Aspect());
    EXPECT_FLOAT_EQ(4, camera.ViewSize().x);

    // The same camera now meets a tall target: 200 pixels over two units give 100 per unit, and
    // the view is one unit wide.
    Open({100, 200});
    frame = Frame();
    EXPECT_FLOAT_EQ(0.5f, camera.Aspect()) << "the aspect follows the target";
    EXPECT_EQ(RED, frame.At(50, 100));
    // Screen points count from the bottom-left corner: the unit square's top edge is 25 px below the top.
    const Vector3 screen = camera.WorldToScreenPoint({3.5f, 0.5f, 0});
    EXPECT_FLOAT_EQ(100, screen.x);
    EXPECT_FLOAT_EQ(150, screen.y);
    const Vector3 world = camera.ScreenToWorldPoint(screen);
    EXPECT_FLOAT_EQ(3.5f, world.x);
    EXPECT_FLOAT_EQ(0.5f, world.y);
    // Pointer positions count from the top, unlike screen points: y 50 here is the same place as
    // screen y 150 in a target 200 pixels high.
    EXPECT_FLOAT_EQ(3.5f, camera.PointerToWorld({100, 50}).x);
    EXPECT_FLOAT_EQ(0.5f, camera.PointerToWorld({100, 50}).y);
}

TEST_F(RenderComponentsTest, SortingLayerThenOrderThenHierarchy) {
    Open({100, 100});
    GameObject::Create("Camera").AddComponent<CameraComponent>().SetOrthographicSize(1);
    // Both sprites cover the centre pixel, and each step below builds on the keys left by the one
    // before. Green wins the layer step with order 0 against red's order 1.
    SpriteRenderer& red = AddSprite("Red", RED, {});
    SpriteRenderer& green = AddSprite("Green", GREEN, {});
    EXPECT_EQ(GREEN, Frame().At(50, 50)) << "equal keys: the later object draws on top";
    red.SetSortingOrder(1);
    EXPECT_EQ(RED, Frame().At(50, 50));
    green.SetSortingLayer(1);
    EXPECT_EQ(GREEN, Frame().At(50, 50)) << "a higher layer beats any order";
    green.SetEnabled(false);
    EXPECT_EQ(RED, Frame().At(50, 50)) << "a disabled renderer draws nothing";
    red.GameObject().SetActive(false);
    EXPECT_EQ(BACKGROUND, Frame().At(50, 50)) << "nor does one on an inactive object";
}

TEST_F(RenderComponentsTest, SpritesFollowScaleFlipFillAndAlpha) {
    Open({100, 100});
    GameObject::Create("Camera").AddComponent<CameraComponent>().SetOrthographicSize(1);
    // Left half red, right half blue.
    Image twoTone(50, 50, RED);
    for (int y = 0; y < 50; ++y) {
        for (int x = 25; x < 50; ++x)
            twoTone.At(x, y) = BLUE;
    }
    SpriteRenderer& sprite = AddSprite("Sprite", RED, {});
    sprite.SetSprite(Sprite(std::make_shared<const Texture>(std::move(twoTone)), 50));
    sprite.Transform().SetLocalScale({2, 2, 1});  // covers the whole 100 x 100 view
    Image frame = Frame();
    EXPECT_EQ(RED, frame.At(10, 50));
    EXPECT_EQ(BLUE, frame.At(90, 50));

    // The flip mirrors the picture within the same area, so the two probes swap colours.
    sprite.SetFlipX(true);
    frame = Frame();
    EXPECT_EQ(BLUE, frame.At(10, 50));
    EXPECT_EQ(RED, frame.At(90, 50));

    // The flip is undone first, so the left probe at x 10 is expected to be red again in the
    // filled half.
    sprite.SetFlipX(false);
    sprite.SetFillMethod(FillMethod::Vertical);
    sprite.SetFillOrigin(FillOrigin::Bottom);
    sprite.SetFill(0.5f);
    frame = Frame();
    EXPECT_EQ(BACKGROUND, frame.At(10, 20)) << "the top half is not filled";
    EXPECT_EQ(RED, frame.At(10, 80));
    // Fill amounts above 1 are clamped to 1.
    sprite.SetFill(7);
    EXPECT_FLOAT_EQ(1, sprite.GetFill());

    sprite.SetFillMethod(FillMethod::None);
    sprite.SetColor(Color(1, 1, 1, 0.5f));
    // Half of 255 over black gives about 128; the tolerance leaves room for rounding in the blend.
    const Pixel half = Frame().At(10, 50);
    EXPECT_NEAR(128, half.r, 2) << "half-transparent red over black";
}

TEST_F(RenderComponentsTest, LineInLocalSpaceMovesWithItsObjectAndFadesOut) {
    Open({100, 100});
    GameObject::Create("Camera").AddComponent<CameraComponent>().SetOrthographicSize(1);
    GameObject& object = GameObject::Create("Line");
    auto& line = object.AddComponent<LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetPositions({{-0.8f, 0, 0}, {0.8f, 0, 0}});
    line.SetWidth(0.2f);  // ten pixels
    line.SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(GREEN, Frame().At(50, 50));
    // Half a unit up is 25 pixels, so the ten-pixel band moves from around row 50 to around row 25
    // and leaves the old row empty. In world space the positions would not follow the object.
    object.Transform().SetPosition({0, 0.5f, 0});
    Image frame = Frame();
    EXPECT_EQ(BACKGROUND, frame.At(50, 50));
    EXPECT_EQ(GREEN, frame.At(50, 25));
    line.SetColor(Color(0, 1, 0, 0));
    EXPECT_EQ(BACKGROUND, Frame().At(50, 25)) << "alpha 0 hides the line";
}

TEST_F(RenderComponentsTest, WorldLabelDrawsAroundItsPosition) {
    Open({200, 100});
    GameObject::Create("Camera").AddComponent<CameraComponent>().SetOrthographicSize(1);
    auto& label = GameObject::Create("Label").AddComponent<TextRenderer>();
    label.SetFontSize(40);
    label.SetPixelsPerUnit(50);
    label.SetColor(Color(1, 1, 0, 1));
    label.SetText("88");
    const Image frame = Frame();
    int ink = 0, inkFarAway = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Yellow needs both red and green, so the black background does not count. The next
            // statement adds the pixel to one of two counters, depending on whether it lies in the
            // box around the centre (100, 50).
            const bool lit = frame.At(x, y).r > 128 && frame.At(x, y).g > 128;
            (x > 70 && x < 130 && y > 25 && y < 75 ? ink : inkFarAway) += lit;
        }
    }
    EXPECT_GT(ink, 100) << "yellow digits around the centre";
    EXPECT_EQ(0, inkFarAway);
}

TEST_F(RenderComponentsTest, WithoutATargetThePassStillWalksAndOverlaysRun) {
    // With no target to take a size from, the frame uses the size set here, which the overlay
    // checks.
    graphics.GetScreen().SetSize(320, 240);
    GameObject::Create("Camera").AddComponent<CameraComponent>();
    AddSprite("Red", RED, {});
    int overlays = 0;
    Connection overlay = pass.AddOverlay([&](RenderFrame& frame) {
        ++overlays;
        EXPECT_EQ(Vector2Int(320, 240), frame.TargetSize());
    });
    driver.Step();
    // The sprite is still collected into the draw list although there is no renderer to draw it.
    EXPECT_EQ(1u, pass.LastDrawList().Size());
    EXPECT_EQ(1, overlays);
    // Once disconnected, the overlay is not called by the second step, so the count stays at 1.
    overlay.Disconnect();
    driver.Step();
    EXPECT_EQ(1, overlays);
}

// A window's frame is redrawn only when it would look different; each step names what changed.
TEST_F(RenderComponentsTest, APresentedFrameIsRedrawnOnlyWhenSomethingChanged) {
    target = SoftwareTarget::Create({100, 100});
    ASSERT_NE(nullptr, target);
    // The target is set by hand because Open passes false, and the skipping of unchanged frames is
    // tested with true.
    pass.SetTarget(&target->GetRenderer(), true);
    auto& camera = GameObject::Create("Camera").AddComponent<CameraComponent>();
    SpriteRenderer& sprite = AddSprite("Red", RED, {});
    // A non-const texture kept by the test, so that a later step can repaint it while the sprite
    // goes on using the same object.
    auto picture = std::make_shared<Texture>(Image(50, 50, GREEN));
    AddSprite("Green", GREEN, {0.5f, 0, 0}).SetSprite(Sprite(picture, 50));

    struct Step {
        const char* change;
        std::function<void()> apply;
        bool drawn;
    };
    // The order is part of the test: every change stays in force, and a step that changes nothing
    // shows that the redraw before it was not repeated.
    const std::vector<Step> steps{
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"a sprite moved",
         [&] {
             sprite.Transform().SetPosition({-0.5f, 0, 0});
         },
         true},
        {"nothing after the move", [] {}, false},
        {"a picture repainted in place", [&] { picture->SetImage(Image(50, 50, BLUE)); }, true},
        {"a tint", [&] { sprite.SetColor(Color(1, 1, 1, 0.5f)); }, true},
        {"the background", [&] { camera.SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1)); }, true},
        {"an exposure", [&] { pass.Invalidate(); }, true},
        {"nothing at the end", [] {}, false},
    };
    for (const Step& step : steps) {
        step.apply();
        driver.Step();
        EXPECT_EQ(step.drawn, pass.LastFrameDrawn()) << step.change;
    }
    // The skipped frames left the last drawn picture in place.
    const Image frame = target->ReadPixels();
    // At 10 pixels per unit the repainted sprite, centred half a unit to the right, covers about x
    // 50 to 59. Blue here shows that the repaint survived the later frames.
    EXPECT_EQ(BLUE, frame.At(57, 50));
}

}  // namespace
}  // namespace Korvel::Engine
