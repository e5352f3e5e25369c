/*
 * Checks widgets that place or size interface elements, by changing an input and comparing
 * rectangles after a frame. The first group works on a canvas scaled to half its reference and
 * covers offsets from the safe area, room for a banner and a box that follows its text. The second
 * builds a pill with a word and an emoji in several languages and checks that both fit. Expected
 * positions are in canvas units, while insets and world corners are in pixels.
 */
#include "engine/locale/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTestScene.h"
#include "ui/widgets/BottomPanelOffset.h"
#include "ui/widgets/EmojiPill.h"
#include "ui/widgets/TextSizeFitter.h"
#include "ui/widgets/TopOffset.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvel::UI::Widgets {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

// A top bar anchored to the top edge of a canvas scaled from the 1080 x 1920 reference.
class LayoutTest : public ::testing::Test {
protected:
    // The scale mode has to be set and the layout refreshed before a test adds elements, as the
    // expected values count on 0.5 pixels per unit from the start.
    LayoutTest() {
        Engine::Canvas& canvas = *screen.canvas->GameObject().GetComponent<Engine::Canvas>();
        canvas.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        canvas.RefreshLayout();
    }
    // The anchors stretch the bar across the canvas's top edge and the pivot sits on its own top
    // edge. AnchoredPosition().y is therefore the distance from the canvas top to the bar top,
    // negative downwards.
    RectTransform& TopBar() {
        RectTransform& bar = Engine::Testing::UiTestScene::Element("TopBar", *screen.canvas, {0, 1}, {1, 1},
                                                                   {0.5f, 1}, {}, {0, 120});
        return bar;
    }

    Testing::ScreenTestScene screen{{540, 960}};  // half the reference: 0.5 pixels per unit
};

TEST_F(LayoutTest, TopOffsetHangsBelowTheSafeAreaOnEveryScreen) {
    RectTransform& bar = TopBar();
    // A sideways position other than zero shows that the widget changes y and leaves x alone.
    bar.SetAnchoredPosition({25, 0});
    bar.GameObject().AddComponent<TopOffset>(bar);
    screen.Frames(1);
    EXPECT_FLOAT_EQ(-16, bar.AnchoredPosition().y) << "no inset: 16 units below the top";
    EXPECT_FLOAT_EQ(25, bar.AnchoredPosition().x);

    screen.scene.graphics.GetScreen().SetSafeAreaInsets({0, 44, 0, 20});  // a notch of 44 pixels
    screen.Frames(1);
    // 44 pixels are 88 units at this scale, so the bar hangs at -88 - 16 = -104.
    EXPECT_FLOAT_EQ(-44 / 0.5f - 16, bar.AnchoredPosition().y);
    // The same position in pixels: the 16 units shrink to 8, which gives 960 - 44 - 8 = 908.
    EXPECT_NEAR(960 - 44 - 16 * 0.5f, bar.GetWorldCorners()[1].y, 0.01f) << "the bar's top edge in pixels";
}

TEST_F(LayoutTest, BottomPanelMakesRoomForTheBanner) {
    RectTransform& panel = Engine::Testing::UiTestScene::Element("Bottom", *screen.canvas, {0.5f, 0},
                                                                 {0.5f, 0}, {0.5f, 0}, {10, 16}, {600, 150});
    BottomPanelOffset& offset = panel.GameObject().AddComponent<BottomPanelOffset>(panel);
    offset.SetOffsetAds();
    // The banner lifts the panel by 50 units from the height it was placed at, 16 to 66. Here the
    // change is immediate, without a frame.
    EXPECT_EQ((Vector2{10, 66}), panel.AnchoredPosition());
    offset.SetOffsetNoAds();
    EXPECT_EQ((Vector2{10, 16}), panel.AnchoredPosition());
}

// The panel's heights count from the top of the bottom inset, and it follows a change of the inset.
TEST_F(LayoutTest, BottomPanelStandsOnTheBottomInset) {
    RectTransform& panel = Engine::Testing::UiTestScene::Element("Bottom", *screen.canvas, {0.5f, 0},
                                                                 {0.5f, 0}, {0.5f, 0}, {10, 16}, {600, 150});
    BottomPanelOffset& offset = panel.GameObject().AddComponent<BottomPanelOffset>(panel);
    struct Case {
        float insetPixels;
        bool banner;
        float expectedY;  // canvas units at 0.5 pixels per unit
    };
    // 34 pixels are 68 units, so the resting heights 16 and 66 become 84 and 134. All cases run on
    // the same panel, so each also checks the move from the state before it; the last one takes
    // the inset away again.
    for (const Case& c :
         {Case{0, false, 16}, Case{34, false, 16 + 68}, Case{34, true, 66 + 68}, Case{0, true, 66}}) {
        SCOPED_TRACE(testing::Message()
                     << "inset " << c.insetPixels << (c.banner ? " with" : " without") << " a banner");
        screen.scene.graphics.GetScreen().SetSafeAreaInsets({0, 0, 0, c.insetPixels});
        if (c.banner) {
            offset.SetOffsetAds();
        } else {
            offset.SetOffsetNoAds();
        }
        // The panel picks up a changed inset while frames run, so one has to pass before its
        // position is read.
        screen.Frames(1);
        EXPECT_FLOAT_EQ(c.expectedY, panel.AnchoredPosition().y);
        EXPECT_FLOAT_EQ(10, panel.AnchoredPosition().x);
        // The corner is in pixels like the inset: a height of 84 units is 42 pixels, above the
        // inset of 34. The small addition absorbs float error.
        EXPECT_GE(panel.GetWorldCorners()[0].y + 0.01f, c.insetPixels) << "the panel clears the inset";
    }
}

TEST_F(LayoutTest, TextSizeFitterFollowsTheText) {
    RectTransform& badge = screen.Panel("Badge", {100, 100}, {10, 80});
    Engine::Text& text = badge.GameObject().AddComponent<Engine::Text>();
    // Without wrapping the text stays on one line, so its preferred width grows with its length
    // and does not depend on the badge's narrow start width.
    text.SetWrap(false);
    text.SetText("7");
    badge.GameObject().AddComponent<TextSizeFitter>(text, badge, true, false);
    screen.Frames(1);
    float narrow = badge.SizeDelta().x;
    EXPECT_GT(narrow, 0);
    EXPECT_FLOAT_EQ(80, badge.SizeDelta().y) << "only the horizontal fit was asked for";

    text.SetText("7 777");
    screen.Frames(1);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), badge.SizeDelta().x);
    // Four digits and a space take the place of one digit, so the width must more than triple.
    EXPECT_GT(badge.SizeDelta().x, narrow * 3);
}

// A pill fitted to its word, in each language: the word keeps its font size and the pill's face holds
// it and the emoji (on the reading start), its right end staying where it was placed.
class FittedPillTest : public ::testing::TestWithParam<const char*> {
protected:
    // The graphics keep working with a pointer to the terms. These are declared before the screen,
    // so they exist when it is built and are destroyed after it.
    FittedPillTest() { screen.scene.graphics.SetTerms(&terms); }

    // Corner 0 is the bottom left and corner 2 the top right; the difference gives a box in world
    // coordinates, so elements with different parents can be compared.
    static Engine::Rect Box(const RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    Engine::Localization terms{Engine::Localization::DefaultFolder(), GetParam()};
    Testing::ScreenTestScene screen{{540, 960}};
};

TEST_P(FittedPillTest, TheWordKeepsItsSizeAndThePillGrowsAwayFromItsPlace) {
    RectTransform& area = screen.Panel("Area", {300, 300}, {200, 100});
    // Anchoring at {1, 0.5} with an offset of -10 pins the pill's right end 10 units inside the
    // area. A longer word can then only push the left end outwards.
    EmojiPill::Parts pill = EmojiPill::BuildFitted(area, "Skip", "skip", ScreenStyle::SECONDARY, {1, 0.5f},
                                                   {-10, 0}, 96, "⏭️");
    screen.Frames(2);
    // The pill's first child is its visible face, and the containment checks use that, not the
    // outer element.
    const Engine::Rect face = Box(static_cast<const RectTransform&>(pill.element.GetChild(0)));
    const Engine::Rect label = Box(static_cast<const RectTransform&>(pill.label.Transform()));
    const Engine::Rect emoji = Box(static_cast<const RectTransform&>(pill.emoji.Transform()));

    EXPECT_EQ(ScreenStyle::BUTTON_TEXT_SIZE, pill.label.ShownFontSize()) << "not shrunk";
    // PreferredWidth() is in the label's own units; the lossy scale brings it to the world units
    // of the box. The half unit allows for rounding.
    EXPECT_GE(label.width + 0.5f, pill.label.PreferredWidth() * pill.label.Transform().LossyScale().x);
    EXPECT_NEAR(Box(area).Max().x - 10, face.Max().x, 0.5f) << "the right end stays";
    EXPECT_LE(face.x, label.x);
    EXPECT_GE(face.Max().x, label.Max().x);
    // Arabic reads from the right, so the emoji belongs after the label's right side there and
    // before its left side in the other languages. One unit of overlap is tolerated.
    const bool rightToLeft = std::string(GetParam()) == "ar";
    if (rightToLeft) {
        EXPECT_GE(emoji.x, label.Max().x - 1);
    } else {
        EXPECT_LE(emoji.Max().x, label.x + 1);
    }
    EXPECT_GE(emoji.x, face.x);
    EXPECT_LE(emoji.Max().x, face.Max().x);
}

INSTANTIATE_TEST_SUITE_P(Languages, FittedPillTest, testing::Values("en", "ru", "ar"));

}  // namespace
}  // namespace Korvel::UI::Widgets
