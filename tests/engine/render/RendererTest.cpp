#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SoftwareTarget.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Korvel::Engine {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

std::shared_ptr<const Texture> SolidTexture(int width, int height, Pixel colour) {
    return std::make_shared<const Texture>(Image(width, height, colour));
}

// Left half red, right half blue: shows where the texture's left side went.
std::shared_ptr<const Texture> TwoToneTexture(int width, int height) {
    Image image(width, height, RED);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.At(x, y) = BLUE;
    }
    return std::make_shared<const Texture>(std::move(image));
}

class RendererTest : public ::testing::Test {
protected:
    // Always sets a camera of size 5, so tests that want another scale must replace the camera
    // after this call.
    void Open(Vector2Int size) {
        target = SoftwareTarget::Create(size);
        ASSERT_NE(nullptr, target);
        camera = Camera(5, size);
        target->GetRenderer().Clear(Color::Clear());
    }
    // Draws over whatever the target holds and leaves the list filled, so a second call repeats
    // the same items. ChangedPictureReachesTheScreen depends on that to draw one list three times.
    Image Render() {
        target->GetRenderer().Draw(list, camera);
        return target->ReadPixels();
    }

    std::unique_ptr<SoftwareTarget> target;
    Camera camera;
    DrawList list;
};

struct AspectCase {
    Vector2Int size;
    // A one-unit sprite at world (1, 2) with orthographic size 5: pixels per unit = height / 10.
    int left, top, side;
};

class SpritePlacement : public RendererTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(SpritePlacement, OneUnitSpriteCoversItsWorldSquare) {
    const AspectCase c = GetParam();
    Open(c.size);
    list.AddSprite(Sprite(SolidTexture(50, 50, RED), 50), Affine2::Translation({1, 2}));
    const Image image = Render();
    // Each sample lies two pixels away from the border pixel on its side, so rounding at the edge
    // cannot change the outcome.
    EXPECT_EQ(RED, image.At(c.left + 2, c.top + 2));
    EXPECT_EQ(RED, image.At(c.left + c.side - 3, c.top + c.side - 3));
    EXPECT_EQ(0, image.At(c.left - 3, c.top + c.side / 2).a);
    EXPECT_EQ(0, image.At(c.left + c.side + 2, c.top + c.side / 2).a);
    EXPECT_EQ(0, image.At(c.left + c.side / 2, c.top - 3).a);
    EXPECT_EQ(0, image.At(c.left + c.side / 2, c.top + c.side + 2).a);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, SpritePlacement,
    ::testing::Values(
        // Portrait 1080x1920: 192 px per unit, centre (540, 960); x 540+192-96, y 960-384-96.
        AspectCase{{1080, 1920}, 636, 480, 192},
        // Landscape 960x540: 54 px per unit, centre (480, 270); x 480+54-27, y 270-108-27.
        AspectCase{{960, 540}, 507, 135, 54}));

TEST_F(RendererTest, CameraRoundTripsBetweenWorldAndScreen) {
    for (Vector2Int size : {Vector2Int{1080, 1920}, Vector2Int{1920, 1080}}) {
        // The camera stands off the origin, so a conversion that forgot its position in one
        // direction would not return to the starting point.
        const Camera cam(4, size, {2, -1});
        for (Vector2 world : {Vector2{0, 0}, Vector2{2, -1}, Vector2{-3.5f, 7.25f}}) {
            const Vector2 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(world));
            EXPECT_NEAR(world.x, back.x, 1e-4f);
            EXPECT_NEAR(world.y, back.y, 1e-4f);
        }
        // The camera's own position has to land on the middle of the screen.
        EXPECT_EQ(Vector2(size.x / 2.0f, size.y / 2.0f), cam.WorldToScreenPoint({2, -1}));
        // Size 4 is half the view's height, so the view is 8 units high and 8 times the aspect
        // wide.
        EXPECT_NEAR(8 * cam.Aspect(), cam.ViewSize().x, 1e-4f);
    }
}

TEST_F(RendererTest, RotationTurnsCounterClockwiseInTheWorld) {
    Open({200, 200});
    camera = Camera(1, {200, 200});  // 100 px per unit
    // A 1x0.5 unit sprite, red on its left, turned 90 degrees: its left side points down on screen.
    list.AddSprite(Sprite(TwoToneTexture(100, 50), 100), Affine2::TRS({0, 0}, 90, {1, 1}));
    const Image image = Render();
    // A quarter turn counter-clockwise takes the left end from (-0.5, 0) to (0, -0.5), which is 50
    // pixels below the centre; row 130 is on that half.
    EXPECT_EQ(RED, image.At(100, 130));
    EXPECT_EQ(BLUE, image.At(100, 70));
    EXPECT_EQ(0, image.At(70, 100).a);  // only 50 px wide now
}

// The software renderer turns a picture once and copies the turned picture while it stays the same:
// the copy must blend its edges as the direct turn does (not darkened by a second multiply by alpha:
// that would take the blue under a half-clear edge down to about 190, rounding only to 253),
// leave what lies around it alone, take each draw's tint and follow a changed picture.
TEST_F(RendererTest, TurnedPicturesBlendTheirEdgesTakeTheirTintAndFollowAChangedPicture) {
    constexpr Color UNDER{0, 0, 1, 1};
    Open({200, 200});
    camera = Camera(1, {200, 200});
    // White with a half-clear band around it: the band shows how the edges blend.
    Image card(80, 40, Pixel{255, 255, 255, 128});
    for (int y = 6; y < 34; ++y) {
        for (int x = 6; x < 74; ++x)
            card.At(x, y).a = 255;
    }
    auto picture = std::make_shared<Texture>(std::move(card));
    const auto frame = [&](Color tint) {
        list.Clear();
        list.AddSprite(Sprite(picture, 100), Affine2::TRS({-0.5f, 0}, 30, {1, 1}), tint);
        list.AddSprite(Sprite(picture, 100), Affine2::TRS({0.5f, 0}, 30, {1, 1}), tint);
        target->GetRenderer().Clear(UNDER);
        return Render();
    };

    const Image first = frame(Color::White());
    EXPECT_EQ((Pixel{255, 255, 255, 255}), first.At(50, 100));
    EXPECT_EQ((Pixel{255, 255, 255, 255}), first.At(150, 100)) << "one turned copy serves both draws";
    EXPECT_EQ((Pixel{0, 0, 255, 255}), first.At(100, 100)) << "between the two";
    EXPECT_EQ((Pixel{0, 0, 255, 255}), first.At(5, 5));
    int edges = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Pixel p = first.At(x, y);
            ASSERT_GE(p.b, 250) << "darkened edge at " << x << ", " << y;
            edges += p.r > 0 && p.r < 255;
        }
    }
    EXPECT_GT(edges, 200) << "the half-clear band blends";
    EXPECT_EQ(first.At(120, 90), frame(Color::White()).At(120, 90)) << "the next frame draws the same";

    EXPECT_NEAR(128, frame(Color(1, 1, 1, 0.5f)).At(50, 100).r, 2);
    picture->SetImage(Image(80, 40, Pixel{255, 0, 0, 255}));
    EXPECT_EQ((Pixel{255, 0, 0, 255}), frame(Color::White()).At(50, 100));
}

TEST_F(RendererTest, MirroredAndSkewedSpritesKeepTheirSides) {
    Open({200, 200});
    camera = Camera(1, {200, 200});
    // Mirrored in x: red goes right. Skewed: drawn as triangles, red still on the left.
    list.AddSprite(Sprite(TwoToneTexture(100, 50), 100), Affine2{-1, 0, 0, 1, 0, 0.5f});
    // The last two numbers are the offset. They put the mirrored sprite around row 50 and this one
    // around row 150, far enough apart for each to be sampled alone.
    list.AddSprite(Sprite(TwoToneTexture(100, 50), 100), Affine2{1, 0, 0.2f, 1, 0, -0.5f});
    const Image image = Render();
    EXPECT_EQ(RED, image.At(130, 50));
    EXPECT_EQ(BLUE, image.At(70, 50));
    EXPECT_EQ(RED, image.At(70, 150));
    EXPECT_EQ(BLUE, image.At(130, 150));
}

struct FillCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // characters that GoogleTest accepts in names.
    const char* name;
    Fill fill;
    // Quadrant centres of a 100x100 screen image at (0, 0): top-left, top-right, bottom-left, bottom-right.
    bool shown[4];
};

class FilledImage : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, ShowsTheFilledPartOnly) {
    Open({100, 100});
    list.AddImage(Sprite(SolidTexture(64, 64, RED)), Rect(0, 0, 100, 100), Color::White(), {},
                  GetParam().fill);
    const Image image = Render();
    const Vector2Int probes[4] = {{25, 25}, {75, 25}, {25, 75}, {75, 75}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetParam().shown[i] ? 255 : 0, image.At(probes[i].x, probes[i].y).a) << "quadrant " << i;
    }
    // The quadrants show which part is drawn, but not exactly how much: a fill of 0.6 could pass
    // the same four probes as 0.5. Counting pixels that are more than half covered settles the
    // amount.
    int covered = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            covered += image.At(x, y).a > 127;
    }
    // Without a fill method the amount is ignored and the full 10000 pixels are expected. A
    // quarter fill should cover 2500, and the tolerance of 150 leaves room for pixels along the
    // cut.
    const float amount = GetParam().fill.method == FillMethod::None ? 1.0f : GetParam().fill.amount;
    EXPECT_NEAR(amount * 10000, covered, 150);
}

// Radial fills sweep from the middle of the named side. RadialThreeQuarters starts at the right
// and runs clockwise through bottom-right, bottom-left and top-left, leaving only the top-right
// quadrant empty.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImage,
    ::testing::Values(
        FillCase{"None", {}, {true, true, true, true}},
        FillCase{
            "HorizontalLeft", {FillMethod::Horizontal, 0.5f, FillOrigin::Left}, {true, false, true, false}},
        FillCase{
            "HorizontalRight", {FillMethod::Horizontal, 0.5f, FillOrigin::Right}, {false, true, false, true}},
        FillCase{
            "VerticalBottom", {FillMethod::Vertical, 0.5f, FillOrigin::Bottom}, {false, false, true, true}},
        FillCase{"VerticalTop", {FillMethod::Vertical, 0.5f, FillOrigin::Top}, {true, true, false, false}},
        FillCase{"RadialTopQuarterClockwise",
                 {FillMethod::Radial360, 0.25f, FillOrigin::Top, true},
                 {false, true, false, false}},
        FillCase{"RadialTopQuarterCounter",
                 {FillMethod::Radial360, 0.25f, FillOrigin::Top, false},
                 {true, false, false, false}},
        FillCase{"RadialBottomHalf",
                 {FillMethod::Radial360, 0.5f, FillOrigin::Bottom, true},
                 {true, false, true, false}},
        FillCase{"RadialThreeQuarters",
                 {FillMethod::Radial360, 0.75f, FillOrigin::Right, true},
                 {true, false, true, true}},
        FillCase{"Empty", {FillMethod::Horizontal, 0, FillOrigin::Left}, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, LineEdgesFadeOverAPixel) {
    Open({100, 100});
    // Column 50, which is sampled below, is 40 pixels from either end, so the line's ends have no
    // influence on it.
    const Vector2 points[] = {{10, 50.5f}, {90, 50.5f}};
    list.AddLine(points, 5, Color::White(), DrawSpace::Screen);
    const Image image = Render();
    // The band of a five-pixel line centred on y = 50.5 spans 48..53; its rows beyond fade.
    EXPECT_EQ(255, image.At(50, 50).a);
    EXPECT_EQ(255, image.At(50, 49).a);
    EXPECT_EQ(0, image.At(50, 45).a);
    EXPECT_EQ(0, image.At(50, 56).a);
    int partial = 0;
    for (int y = 44; y < 57; ++y)
        partial += image.At(50, y).a > 0 && image.At(50, y).a < 255;
    // One soft row above the band and one below it is the least that counts as a fade on both
    // edges.
    EXPECT_GE(partial, 2);
}

TEST_F(RendererTest, SlantedLineIsSmoothAndInWorldUnits) {
    Open({200, 200});
    camera = Camera(1, {200, 200});
    // At 100 pixels per unit the line covers 160 columns and is about 194 pixels long. Some 194 *
    // 5 = 970 opaque pixels can be expected, so the limit of 640 below has slack.
    const Vector2 points[] = {{-0.8f, -0.6f}, {0.8f, 0.5f}};
    list.AddLine(points, 0.06f, Color::White());  // six pixels
    const Image image = Render();
    int partial = 0, opaque = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const int a = image.At(x, y).a;
            partial += a > 0 && a < 255;
            opaque += a == 255;
        }
    }
    EXPECT_GT(opaque, 160 * 4);   // about length x (width - 1)
    EXPECT_GT(partial, 160 * 1);  // both edges fade along the whole length
}

TEST_F(RendererTest, TranslucentLineHasEvenColourAtItsJoint) {
    Open({100, 100});
    const Vector2 points[] = {{10, 20}, {60, 20}, {60, 90}};
    list.AddLine(points, 9, Color(1, 1, 1, 0.5f), DrawSpace::Screen);
    const Image image = Render();
    // Taken from the middle of the first leg, well away from the joint, as the reference for the
    // samples below. Drawing half-transparent white twice would give 0.5 + 0.5 * 0.5 = 0.75, or
    // about 191 instead of 128.
    const int straight = image.At(35, 20).a;
    EXPECT_NEAR(128, straight, 2);
    // Where both legs' cores meet, and on the round outer side, no part of the strip is drawn twice.
    for (Vector2Int p : {Vector2Int{60, 20}, Vector2Int{58, 22}, Vector2Int{57, 18}, Vector2Int{62, 18},
                         Vector2Int{61, 21}}) {
        EXPECT_NEAR(straight, image.At(p.x, p.y).a, 3) << p.x << "," << p.y;
    }
}

TEST_F(RendererTest, DrawsByLayerOrderAndSubmissionAcrossSpaces) {
    Open({100, 100});
    camera = Camera(1, {100, 100});
    // Ten pixels at 10 per unit make one unit, which is 50 screen pixels with this camera.
    const Sprite red(SolidTexture(10, 10, RED), 10), blue(SolidTexture(10, 10, BLUE), 10);
    list.AddImage(red, Rect(0, 0, 20, 20), Color::White(), {5, 0});  // a canvas above the world
    list.AddSprite(blue, Affine2::Translation({-0.8f, 0.8f}), Color::White(), {3, 0});
    list.AddImage(blue, Rect(80, 80, 20, 20), Color::White(), {-5, 0});  // a backdrop below it
    list.AddSprite(red, Affine2::Translation({0.8f, -0.8f}), Color::White(), {0, 0});
    list.AddSprite(red, Affine2::Translation({0, 0}), Color::White(), {1, 2});
    list.AddSprite(blue, Affine2::Translation({0, 0}), Color::White(), {1, 1});  // same layer, lower order
    list.AddSprite(red, Affine2::Translation({0.5f, 0}), Color::White(), {0, 0});
    list.AddSprite(blue, Affine2::Translation({0.5f, 0}), Color::White(), {0, 0});  // submitted later
    const Image image = Render();
    // The blue sprite at (-0.8, 0.8) is centred on this very pixel but lies in layer 3, so the red
    // image in layer 5 covers it although it was added first.
    EXPECT_EQ(RED, image.At(10, 10));
    // Here the world sprite wins: layer 0 is above the image's -5.
    EXPECT_EQ(RED, image.At(90, 90));
    EXPECT_EQ(RED, image.At(50, 50));
    // The sprites at the origin span columns 25 to 74 in a higher layer, so column 75 is the first
    // where the two equal-keyed sprites can be compared. The later one, blue, must show.
    EXPECT_EQ(BLUE, image.At(75, 50));
}

TEST_F(RendererTest, TintAndSolidQuads) {
    Open({100, 100});
    // Opaque black replaces the transparent clear from Open, so half-transparent red can be read
    // as about half of 255 in the red channel.
    target->GetRenderer().Clear(Color::Black());
    list.AddImage(Sprite(SolidTexture(8, 8, {255, 255, 255, 255})), Rect(0, 0, 50, 50), Color(0, 1, 0, 1));
    list.AddImage(Sprite(), Rect(50, 50, 50, 50), Color(1, 0, 0, 0.5f));  // no texture: solid colour
    const Image image = Render();
    // The tint multiplies the texture, so white times green leaves pure green.
    EXPECT_EQ((Pixel{0, 255, 0, 255}), image.At(25, 25));
    EXPECT_NEAR(128, image.At(75, 75).r, 2);
    EXPECT_EQ(0, image.At(75, 75).g);
}

TEST_F(RendererTest, MeshBlendsItsCornerColoursInEitherSpace) {
    Open({100, 100});
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    // Screen pixels: red on the left edge, blue on the right, over the top 40 rows.
    const MeshVertex band[] = {{{0, 0}, red}, {{100, 0}, blue}, {{100, 40}, blue}, {{0, 40}, red}};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    list.AddMesh(band, quad, DrawSpace::Screen, {});
    // World units, 10 pixels each: x -2..2, y -4..-2 is pixels 30..70 across, 70..90 down.
    const MeshVertex patch[] = {{{-2, -4}, green}, {{2, -4}, green}, {{2, -2}, green}, {{-2, -2}, green}};
    list.AddMesh(patch, quad, DrawSpace::World, {});
    const Image image = Render();
    EXPECT_GT(image.At(2, 20).r, 240);
    EXPECT_LT(image.At(2, 20).b, 15);
    EXPECT_GT(image.At(97, 20).b, 240);
    EXPECT_NEAR(128, image.At(50, 20).r, 16);
    EXPECT_NEAR(128, image.At(50, 20).b, 16);
    EXPECT_EQ((Pixel{0, 255, 0, 255}), image.At(50, 80));
    EXPECT_EQ(0, image.At(50, 65).a);
    EXPECT_EQ(0, image.At(20, 80).a);
}

TEST_F(RendererTest, TexturesAndRenderersMayGoInEitherOrder) {
    Open({32, 32});
    auto early = std::make_shared<Texture>(Image(4, 4, RED));
    auto late = std::make_shared<Texture>(Image(4, 4, BLUE));
    list.AddImage(Sprite(early), Rect(0, 0, 16, 16));
    list.AddImage(Sprite(late), Rect(16, 16, 16, 16));
    // The device has no textures to count until something is drawn, so this has to come before the
    // checks.
    Render();
    // A weak pointer lets the test watch the device without keeping it alive past its renderer.
    std::weak_ptr<RenderDevice> device = target->GetRenderer().Device();
    EXPECT_EQ(2u, device.lock()->TextureCount());
    // The list shares ownership of both textures, so it must be emptied before resetting early can
    // destroy that texture and lower the count to 1.
    list.Clear();
    early.reset();
    EXPECT_EQ(1u, device.lock()->TextureCount());
    target.reset();
    EXPECT_TRUE(device.expired());
    late.reset();  // its SDL copy went with the renderer; nothing is freed twice
}

TEST_F(RendererTest, ChangedPictureReachesTheScreen) {
    Open({16, 16});
    auto texture = std::make_shared<Texture>(Image(4, 4, RED));
    list.AddImage(Sprite(texture), Rect(0, 0, 16, 16));
    EXPECT_EQ(RED, Render().At(8, 8));
    // The list still holds the same texture object, so the renderer has to notice by itself that
    // the picture behind it is new.
    texture->SetImage(Image(4, 4, BLUE));
    EXPECT_EQ(BLUE, Render().At(8, 8));
    texture->SetImage(Image(8, 2, RED));  // a new size makes a new SDL texture
    EXPECT_EQ(RED, Render().At(8, 8));
}

TEST_F(RendererTest, ASoleDeviceTakesThePixelsAndKeepsDrawingThePicture) {
    Open({16, 16});
    target->GetRenderer().Device()->SetSoleUser(true);
    auto texture = std::make_shared<Texture>(Image(4, 4, RED));
    list.AddImage(Sprite(texture), Rect(0, 0, 16, 16));
    EXPECT_EQ(RED, Render().At(8, 8));
    EXPECT_TRUE(texture->GetImage().Empty());
    EXPECT_EQ(4, texture->Width());
    EXPECT_EQ(RED, Render().At(8, 8));
    texture->SetImage(Image(4, 4, BLUE));  // a repaint still reaches the screen
    EXPECT_EQ(BLUE, Render().At(8, 8));

    // A second device asking afterwards gets nothing to draw and one log line, not garbage.
    LogCapture capture;
    auto other = SoftwareTarget::Create({16, 16});
    ASSERT_NE(nullptr, other);
    other->GetRenderer().Clear(Color::Clear());
    for (int frame = 0; frame < 2; ++frame)
        other->GetRenderer().Draw(list, camera);
    EXPECT_EQ(0, other->ReadPixels().At(8, 8).a);
    EXPECT_EQ(1u, capture.Count("its pixels were released"));
}

TEST_F(RendererTest, AnOrdinaryDeviceLeavesThePixelsForTheNext) {
    Open({16, 16});
    auto texture = std::make_shared<Texture>(Image(4, 4, RED));
    list.AddImage(Sprite(texture), Rect(0, 0, 16, 16));
    Render();
    EXPECT_EQ(RED, texture->GetImage().At(0, 0));
    auto other = SoftwareTarget::Create({16, 16});
    ASSERT_NE(nullptr, other);
    other->GetRenderer().Draw(list, camera);
    EXPECT_EQ(RED, other->ReadPixels().At(8, 8));
}

}  // namespace
}  // namespace Korvel::Engine
