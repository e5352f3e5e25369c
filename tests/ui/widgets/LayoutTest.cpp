/*
 * Checks three widgets that change a RectTransform on a test screen of 540 x 960 pixels: one hangs
 * a bar below the safe area, one shifts a panel for a banner and one sizes a box to its text. The
 * fixture fixes the canvas scale before each test. The tests then add a widget, run a frame where
 * it needs one, and read the rectangle back.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTestScene.h"
#include "ui/widgets/BottomPanelOffset.h"
#include "ui/widgets/TextSizeFitter.h"
#include "ui/widgets/TopOffset.h"

namespace Korvel::UI::Widgets {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

// A top bar anchored to the top edge of a canvas scaled from the 1080 x 1920 reference.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        Engine::Canvas& canvas = *screen.canvas->GameObject().GetComponent<Engine::Canvas>();
        canvas.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        // The screen, and its canvas with it, was built before this body runs, so the new scale
        // mode needs a fresh layout before a test measures anything.
        canvas.RefreshLayout();
    }
    RectTransform& TopBar() {
        RectTransform& bar = Engine::Testing::UiTestScene::Element("TopBar", *screen.canvas, {0, 1}, {1, 1},
                                                                   {0.5f, 1}, {}, {0, 120});
        return bar;
    }

    Testing::ScreenTestScene screen{{540, 960}};  // half the reference: 0.5 pixels per unit
};

TEST_F(LayoutTest, TopOffsetHangsBelowTheSafeAreaOnEveryScreen) {
    RectTransform& bar = TopBar();
    bar.SetAnchoredPosition({25, 0});
    bar.GameObject().AddComponent<TopOffset>(bar);
    screen.Frames(1);
    EXPECT_FLOAT_EQ(-16, bar.AnchoredPosition().y) << "no inset: 16 units below the top";
    EXPECT_FLOAT_EQ(25, bar.AnchoredPosition().x);

    screen.scene.graphics.GetScreen().SetSafeAreaInsets({0, 44, 0, 20});  // a notch of 44 pixels
    screen.Frames(1);
    // The inset is in pixels and the anchored position in canvas units: 44 pixels are 88 units,
    // and with the gap of 16 the bar lands at -104.
    EXPECT_FLOAT_EQ(-44 / 0.5f - 16, bar.AnchoredPosition().y);
    // In pixels the gap of 16 units shrinks to 8, which puts the edge at 960 - 44 - 8 = 908,
    // counted from the bottom of the screen.
    EXPECT_NEAR(960 - 44 - 16 * 0.5f, bar.GetWorldCorners()[1].y, 0.01f) << "the bar's top edge in pixels";
}

TEST_F(LayoutTest, BottomPanelMakesRoomForTheBanner) {
    RectTransform& panel = Engine::Testing::UiTestScene::Element("Bottom", *screen.canvas, {0.5f, 0},
                                                                 {0.5f, 0}, {0.5f, 0}, {10, 16}, {600, 150});
    BottomPanelOffset& offset = panel.GameObject().AddComponent<BottomPanelOffset>(panel);
    offset.SetOffsetAds();
    // No frame is run in between, so the shift of 50 units from 16 to 66 must happen within the
    // call.
    EXPECT_EQ((Vector2{10, 66}), panel.AnchoredPosition());
    offset.SetOffsetNoAds();
    EXPECT_EQ((Vector2{10, 16}), panel.AnchoredPosition());
}

TEST_F(LayoutTest, TextSizeFitterFollowsTheText) {
    RectTransform& badge = screen.Panel("Badge", {100, 100}, {10, 80});
    Engine::Text& text = badge.GameObject().AddComponent<Engine::Text>();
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
    // Four digits and a space against one digit: a factor of 3 proves growth without depending on
    // exact glyph widths.
    EXPECT_GT(badge.SizeDelta().x, narrow * 3);
}

}  // namespace
}  // namespace Korvel::UI::Widgets
