/*
 * Builds small UI trees, renders them in memory and checks the pixels, along with computed values
 * such as canvas scale and text size. Most tests share a fixture with a 200 x 100 screen and a
 * canvas at one pixel per UI unit, so element sizes can be compared directly with pixel positions.
 * They add elements under the canvas root, take a frame, change a property and take another; an
 * image already read does not follow later changes. UI coordinates run upwards from the
 * bottom-left corner, while frame pixels count down from the top.
 */
#include "UiTestScene.h"
#include "engine/locale/Localization.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PaintedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Korvel::Engine {
namespace {

using Testing::UiTestScene;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BACKGROUND{0, 0, 0, 255};

// Measures the spread between the strongest and weakest channel, so black, white and grey give 0
// and fail however bright they are, while pure red gives 255 and passes.
bool IsColourful(Pixel p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
}

// Pixels of the frame inside a rectangle (x, y, width, height; y down) that pass the test.
template <class Test>
int Count(const Image& frame, PixelRect area, Test test) {
    // The right and bottom edges are exclusive: {0, 0, 200, 100} covers x 0 to 199 and y 0 to 99.
    // Nothing is clipped here, so the area has to lie inside the frame. Each test result adds 0 or
    // 1.
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x)
            count += test(frame.At(x, y));
    }
    return count;
}

// With no sprite set, the image draws as a plain rectangle of the colour. Tests that do set a
// sprite pass white, which leaves the picture's own colours unchanged.
UiImage& AddImage(RectTransform& rect, Color colour) {
    auto& image = rect.GameObject().AddComponent<UiImage>();
    image.SetColor(colour);
    return image;
}

struct ScaleCase {
    Vector2 screen;
    CanvasScaleMode mode;
    float match;
    float scale;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheReferenceResolution) {
    const ScaleCase c = GetParam();
    UiTestScene scene({int(c.screen.x), int(c.screen.y)});
    Canvas& canvas = scene.MakeCanvas();
    // MakeCanvas sets ConstantPixelSize and lays the canvas out, so the case's mode replaces that.
    // The second RefreshLayout is needed because no frame is stepped here to apply the new
    // settings.
    canvas.SetScaleMode(c.mode);
    canvas.SetMatchWidthOrHeight(c.match);
    canvas.RefreshLayout();
    EXPECT_NEAR(c.scale, canvas.ScaleFactor(), 1e-5f);
    // The canvas covers the screen whatever the scale.
    const auto corners = canvas.GetRectTransform()->GetWorldCorners();
    EXPECT_NEAR(0, corners[0].x, 1e-3f);
    EXPECT_NEAR(0, corners[0].y, 1e-3f);
    // Corner 0 is the bottom-left and corner 2 the top-right, both in screen pixels with the scale
    // already applied.
    EXPECT_NEAR(c.screen.x, corners[2].x, 1e-3f);
    EXPECT_NEAR(c.screen.y, corners[2].y, 1e-3f);
}

// The expected scales imply a default reference of 1080 x 1920. A match of 0 uses width alone, 540
// / 1080 = 0.5, and a match of 1 uses height alone, 1080 / 1920 = 0.5625. Halfway, the two ratios
// are blended geometrically: sqrt(1 * 0.5625) = 0.75, where a plain average would give 0.78125.
// ConstantPixelSize ignores the match and stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    ::testing::Values(ScaleCase{{540, 960}, CanvasScaleMode::ScaleWithScreenSize, 0, 0.5f},
                      ScaleCase{{1080, 1080}, CanvasScaleMode::ScaleWithScreenSize, 0, 1},
                      ScaleCase{{1080, 1080}, CanvasScaleMode::ScaleWithScreenSize, 1, 0.5625f},
                      ScaleCase{{1080, 1080}, CanvasScaleMode::ScaleWithScreenSize, 0.5f, 0.75f},
                      ScaleCase{{1080, 1080}, CanvasScaleMode::ConstantPixelSize, 1, 1}));

class UiRenderTest : public ::testing::Test {
protected:
    UiRenderTest() : scene({200, 100}), canvas(scene.MakeCanvas()), root(*canvas.GetRectTransform()) {}

    // Anchors on opposite corners of the parent with no offset or extra size make the element fill
    // its parent and follow the parent's size.
    RectTransform& Stretch(const char* name, Transform& parent) {
        return UiTestScene::Element(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    }

    // The order of these members matters: canvas is made by scene and root is taken from canvas,
    // and members are initialised in the order they are declared.
    UiTestScene scene;
    Canvas& canvas;
    RectTransform& root;
};

TEST_F(UiRenderTest, ElementsDrawWhereTheirAnchorsPutThemAndFollowAResize) {
    // 20 x 10 in the top-right corner, 5 units in from both edges.
    RectTransform& corner = UiTestScene::Element("Corner", root, {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10});
    AddImage(corner, Color(1, 0, 0, 1));
    Image frame = scene.Frame();
    // The element covers x 175 to 194 (200 - 5 - 20 = 175) and y 5 to 14 from the top. The first
    // point lies inside it, the second below it and the third to its left.
    EXPECT_EQ(RED, frame.At(185, 10));
    EXPECT_EQ(BACKGROUND, frame.At(185, 20));
    EXPECT_EQ(BACKGROUND, frame.At(170, 10));

    scene.Resize({300, 200});
    frame = scene.Frame();
    // On the 300 pixel wide screen the same offsets give x 275 to 294, still 5 pixels in from the
    // right edge.
    EXPECT_EQ(RED, frame.At(285, 10)) << "the element followed the screen's corner";
}

TEST_F(UiRenderTest, UiDrawsOverTheWorldAndLaterSiblingsOverEarlierOnes) {
    GameObject::Create("Camera").AddComponent<CameraComponent>();
    auto& world = GameObject::Create("World").AddComponent<SpriteRenderer>();
    world.SetSprite(Sprite(std::make_shared<const Texture>(Image(10, 10, GREEN)), 1));
    world.SetSortingLayer(500);
    AddImage(UiTestScene::Element("Left", root, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {}), Color(1, 0, 0, 1));
    Image frame = scene.Frame();
    EXPECT_EQ(RED, frame.At(50, 50)) << "UI above every world layer";
    // The left half ends at x 99, so the world sprite must show here. This proves the sprite was
    // drawn at all, without which the red check above would say nothing about order.
    EXPECT_EQ(GREEN, frame.At(140, 50));

    AddImage(UiTestScene::Element("Over", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), Color(0, 1, 0, 1));
    frame = scene.Frame();
    EXPECT_EQ(GREEN, frame.At(50, 50)) << "a later sibling draws over an earlier one";

    // The higher canvas is made before the lower one on purpose: if creation order decided, the
    // white of the last canvas would end up on top. Only sorting by 1, 0 and -1 leaves blue there.
    Canvas& higher = scene.MakeCanvas("Higher", 1);
    AddImage(Stretch("Top", *higher.GetRectTransform()), Color(0, 0, 1, 1));
    Canvas& lower = scene.MakeCanvas("Lower", -1);
    AddImage(Stretch("Under", *lower.GetRectTransform()), Color(1, 1, 1, 1));
    frame = scene.Frame();
    EXPECT_EQ((Pixel{0, 0, 255, 255}), frame.At(50, 50)) << "the canvas with the highest order on top";
}

TEST_F(UiRenderTest, FilledImageAtHalfFillsHalf) {
    UiImage& image = AddImage(Stretch("Bar", root), Color(1, 0, 0, 1));
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    Image frame = scene.Frame();
    // Half of the 200 pixel width over the full height of 100 gives 10,000 red pixels. The two
    // checks after it pin the edge between columns 99 and 100, with the fill starting from the
    // left by default.
    EXPECT_EQ(100 * 100, Count(frame, {0, 0, 200, 100}, [](Pixel p) { return p == RED; }));
    EXPECT_EQ(RED, frame.At(99, 50));
    EXPECT_EQ(BACKGROUND, frame.At(100, 50));

    image.SetFillOrigin(FillOrigin::Right);
    frame = scene.Frame();
    EXPECT_EQ(BACKGROUND, frame.At(99, 50));
    EXPECT_EQ(RED, frame.At(100, 50));

    image.SetFillMethod(FillMethod::Vertical);
    // The fill amount is still 0.5. Since frame rows count downwards, filling from the bottom
    // colours rows 50 to 99 and leaves row 49 as background.
    image.SetFillOrigin(FillOrigin::Bottom);
    frame = scene.Frame();
    EXPECT_EQ(BACKGROUND, frame.At(100, 49));
    EXPECT_EQ(RED, frame.At(100, 50));
}

TEST_F(UiRenderTest, EmojiIconRendersColouredPixels) {
    RectTransform& icon =
        UiTestScene::Element("Icon", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 80});
    UiImage& image = AddImage(icon, Color::White());
    auto apple = scene.graphics.Fonts().EmojiTexture("🍎", 80);
    ASSERT_NE(nullptr, apple);
    image.SetSprite(Sprite(apple));
    const Image frame = scene.Frame();
    // Centred on the 200 x 100 screen, the 80 x 80 icon covers x 60 to 139 and y 10 to 89, which
    // is 6,400 pixels. The threshold leaves room for transparent corners and pale parts of the
    // glyph. The strip checked next stops 5 pixels short of the icon.
    EXPECT_GT(Count(frame, {60, 10, 80, 80}, IsColourful), 1500);
    EXPECT_EQ(0, Count(frame, {0, 0, 55, 100}, [](Pixel p) { return p != BACKGROUND; })) << "nothing outside";
}

TEST_F(UiRenderTest, SlicedImageKeepsItsBorders) {
    // 30 x 30: a red frame 10 pixels wide around a green middle.
    Image picture(30, 30, RED);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x)
            picture.At(x, y) = GREEN;
    }
    UiImage& image = AddImage(Stretch("Panel", root), Color::White());
    image.SetSprite(Sprite(std::make_shared<const Texture>(std::move(picture))));
    image.SetType(ImageType::Sliced);
    image.SetBorder({10, 10, 10, 10});
    const Image frame = scene.Frame();
    EXPECT_EQ(RED, frame.At(4, 50));
    EXPECT_EQ(RED, frame.At(195, 50));
    EXPECT_EQ(RED, frame.At(100, 4));
    EXPECT_EQ(RED, frame.At(100, 95));
    // On the 200 x 100 panel the border stays 10 pixels wide, so green begins at x 10. Stretching
    // the whole picture instead would make the left border about 67 pixels wide (10 * 200 / 30),
    // and this point would be red.
    EXPECT_EQ(GREEN, frame.At(15, 50)) << "the middle stretches, the border does not";
    EXPECT_EQ(GREEN, frame.At(185, 15));
}

// The software renderer copies an opaque picture without blending; a tint with alpha or one
// transparent pixel must still blend (the transparent pixel's colour would show otherwise).
TEST_F(UiRenderTest, AnOpaquePictureIsCopiedAndOneWithAlphaOrATintedOneBlended) {
    constexpr Pixel CLEAR_RED{255, 0, 0, 0};
    Image withHole(100, 100, GREEN);
    withHole.At(50, 50) = CLEAR_RED;
    auto opaque = std::make_shared<const Texture>(Image(100, 100, GREEN));
    auto holed = std::make_shared<const Texture>(std::move(withHole));
    EXPECT_TRUE(opaque->Opaque());
    EXPECT_FALSE(holed->Opaque());

    UiImage& left =
        AddImage(UiTestScene::Element("Left", root, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {}), Color::White());
    left.SetSprite(Sprite(opaque));
    UiImage& right = AddImage(UiTestScene::Element("Right", root, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}),
                              Color::White());
    right.SetSprite(Sprite(holed));
    Image frame = scene.Frame();
    EXPECT_EQ(GREEN, frame.At(10, 10));
    // The right half starts at x 100 and is exactly as large as the 100 x 100 picture, so the hole
    // at (50, 50) lands on (150, 50).
    EXPECT_EQ(BACKGROUND, frame.At(150, 50)) << "the transparent pixel blends";

    left.SetColor(Color(1, 1, 1, 0.5f));
    frame = scene.Frame();
    // Full green at half opacity over black is about 128; the tolerance allows for rounding.
    EXPECT_NEAR(128, frame.At(10, 10).g, 2) << "a tint with alpha blends the opaque picture";
    left.SetColor(Color::White());
    EXPECT_EQ(GREEN, scene.Frame().At(10, 10));
}

TEST_F(UiRenderTest, APaintedImageIsPaintedAtItsSizeOnScreenAndAgainOnlyWhenThatChanges) {
    std::vector<Vector2Int> painted;
    auto& image = Stretch("Painted", root).GameObject().AddComponent<PaintedImage>();
    image.SetPainter([&painted](Vector2Int size) {
        painted.push_back(size);
        Image picture(size.x, size.y, RED);
        // A single marked pixel in the corner reveals scaling or an offset: either would move the
        // green or spread it to the neighbours checked below.
        picture.At(0, 0) = GREEN;
        return picture;
    });
    Image frame = scene.Frame();
    // Nothing changed since the last frame, so this one must not call the painter again; the list
    // below still has to hold a single size.
    scene.Frame();
    EXPECT_EQ(std::vector<Vector2Int>{Vector2Int(200, 100)}, painted);
    EXPECT_EQ(GREEN, frame.At(0, 0)) << "copied pixel for pixel";
    EXPECT_EQ(RED, frame.At(1, 0));
    EXPECT_EQ(RED, frame.At(1, 1));

    scene.Resize({300, 120});
    frame = scene.Frame();
    EXPECT_EQ((std::vector<Vector2Int>{{200, 100}, {300, 120}}), painted);
    EXPECT_EQ(GREEN, frame.At(0, 0));
    EXPECT_EQ(RED, frame.At(299, 119));
}

TEST_F(UiRenderTest, GroupsMultiplyOpacityUnlessTheyIgnoreTheirParents) {
    RectTransform& outer = Stretch("Outer", root);
    CanvasGroup& outerGroup = outer.GameObject().AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    RectTransform& inner = Stretch("Inner", outer);
    CanvasGroup& innerGroup = inner.GameObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    AddImage(inner, Color(1, 1, 1, 1));
    // White over black passes through both groups: 255 * 0.5 * 0.5 is about 64. Once the inner
    // group ignores its parents, only its own 0.5 counts, giving about 128.
    EXPECT_NEAR(64, scene.Frame().At(100, 50).r, 2);
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_NEAR(128, scene.Frame().At(100, 50).r, 2);
    outerGroup.SetEnabled(false);
    innerGroup.SetIgnoreParentGroups(false);
    // The inner group follows its parents again, so an outer group that still counted would bring
    // this back to about 64.
    EXPECT_NEAR(128, scene.Frame().At(100, 50).r, 2) << "a disabled group does nothing";
}

TEST(CanvasGroupInteraction, StopsAtANonInteractableGroupOrOneThatIgnoresItsParents) {
    UiTestScene scene({100, 100});
    RectTransform& top = *scene.MakeCanvas().GetRectTransform();
    RectTransform& middle = UiTestScene::Element("Middle", top, {}, {}, {}, {}, {});
    RectTransform& leaf = UiTestScene::Element("Leaf", middle, {}, {}, {}, {}, {});
    CanvasGroup& topGroup = top.GameObject().AddComponent<CanvasGroup>();
    CanvasGroup& middleGroup = middle.GameObject().AddComponent<CanvasGroup>();
    // The leaf has no group of its own, so every answer here comes from its ancestors. No frame is
    // drawn, which is why the elements need no size.
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf.GameObject()));
    topGroup.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf.GameObject()));
    middleGroup.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf.GameObject())) << "the walk stops at the ignoring group";
    middleGroup.SetInteractable(false);
    // Ignoring the parents does not exempt a group from its own setting: the walk reads the middle
    // group's flag before it stops there.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf.GameObject()));
    middleGroup.SetEnabled(false);
    // Disabling the middle group also switches off its ignore setting, so the walk goes on up to
    // the top group, which is still not interactable.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf.GameObject())) << "a disabled group is skipped";
}

class TextTest : public UiRenderTest {
protected:
    // Colour and wrapping keep their defaults. The tests that count lit pixels depend on the
    // default text colour being bright against the black background.
    Text& AddText(RectTransform& rect, const char* text, int size = 24) {
        auto& label = rect.GameObject().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(size);
        return label;
    }
};

TEST_F(TextTest, RightToLeftTermIsDrawn) {
    Localization terms(Localization::DefaultFolder(), "ar");
    scene.graphics.SetTerms(&terms);
    Text& label = AddText(Stretch("Label", root), "play");
    label.SetTermKey("play");
    const std::string logical = terms.Get("play");
    ASSERT_EQ(U"\u0627\u0644\u0639\u0628", Utf8::Decode(logical)) << "the Arabic table's word for play";
    EXPECT_EQ(logical, label.ShownText()) << "in logical order: the layout reorders each line it breaks";
    EXPECT_GT(Count(scene.Frame(), {0, 0, 200, 100}, [](Pixel p) { return p.r > 128; }), 50);

    // The graphics keep using the terms they are given, and terms is a local that is destroyed
    // before the fixture's scene, so it has to be detached before the test ends.
    scene.graphics.SetTerms(nullptr);
    EXPECT_EQ("play", label.ShownText()) << "without term tables the label shows its own text";
}

TEST_F(TextTest, AlignmentPlacesTheInkAndMarkupIsLeftOut) {
    Text& label = AddText(Stretch("Label", root), "<b>OK</b>", 40);
    EXPECT_EQ("OK", label.ShownText());
    label.SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
    const auto lit = [](Pixel p) { return p.r > 128; };
    Image frame = scene.Frame();
    // The word has to fit in the rightmost 80 pixels and, by the next check, put ink in the lower
    // half. After the change to centre and top, its ink must be in x 60 to 139 of the upper half,
    // with none from row 60 down.
    EXPECT_EQ(0, Count(frame, {0, 0, 120, 100}, lit));
    EXPECT_GT(Count(frame, {120, 50, 80, 50}, lit), 100);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Top);
    frame = scene.Frame();
    EXPECT_GT(Count(frame, {60, 0, 80, 50}, lit), 100);
    EXPECT_EQ(0, Count(frame, {0, 60, 200, 40}, lit));
}

TEST_F(TextTest, PreferredSizeAndAutoSize) {
    RectTransform& box =
        UiTestScene::Element("Box", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 40});
    Text& label = AddText(box, "Hello", 20);
    // Taken at size 20 while the text fits on one line, as the measure for the wrapped height
    // below.
    const float oneLine = label.PreferredHeight();
    EXPECT_GT(label.PreferredWidth(), 30);
    EXPECT_LT(label.PreferredWidth(), 120);
    label.SetText("Hello there, a much longer greeting");
    EXPECT_GT(label.PreferredWidth(), 120) << "the widest line, unwrapped";
    EXPECT_GE(label.PreferredHeight(), 2 * oneLine) << "wrapped at the box's width";

    // The range lies on both sides of the set size of 20, so a long text can shrink below it and a
    // short one can grow. ShownFontSize reports the size chosen, not the one that was set.
    label.SetAutoSize(true, 8, 60);
    const int fitted = label.ShownFontSize();
    EXPECT_LT(fitted, 20);
    EXPECT_LE(label.PreferredHeight(), 40);
    label.SetText("Hi");
    EXPECT_GT(label.ShownFontSize(), fitted) << "a short text grows to fill the box";
    EXPECT_LE(label.PreferredHeight(), 40);
}

// A one-line label whose text does not fit even at its smallest size: two lines at a readable size, not
// a spill; a size at which a word would have to be broken does not count as fitting.
TEST_F(TextTest, AutoSizeWrapsWhatOneLineCannotHold) {
    RectTransform& box =
        UiTestScene::Element("Box", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 60});
    Text& label = AddText(box, "Short", 24);
    label.SetWrap(false);
    label.SetAutoSize(true, 14, 24);
    // ShownWraps tells what the layout really does, which can differ from SetWrap: wrapping stays
    // off while one line fits at 14 or more, and is turned on for the longer text below.
    EXPECT_FALSE(label.ShownWraps());
    EXPECT_TRUE(label.ShownFits());
    label.SetText("Wonderful afternoon");
    EXPECT_TRUE(label.ShownWraps());
    EXPECT_TRUE(label.ShownFits());
    EXPECT_GE(label.ShownFontSize(), 14);
    label.SetText("Incomprehensibilities");  // one word too long for the box at any allowed size
    EXPECT_FALSE(label.ShownFits());
    // When no allowed size fits, the text stays at the smallest one and ShownFits reports the
    // failure.
    EXPECT_EQ(14, label.ShownFontSize());
}

}  // namespace
}  // namespace Korvel::Engine
