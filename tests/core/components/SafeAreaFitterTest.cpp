/*
 * Renders a 200 x 400 screen with different insets and checks that a panel with the fitter spans
 * exactly the safe area. A bar hung from the panel's top edge makes the result visible, as its
 * first pixel row shows where the panel begins. The panel's anchors are then compared with the
 * insets taken as fractions of the screen.
 */
#include "core/components/SafeAreaFitter.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace Korvel::Core {
namespace {

using namespace Engine;
using Engine::Testing::UiTestScene;

constexpr Pixel RED{255, 0, 0, 255};

// On a 200 x 400 screen: a safe-area panel over the canvas, and a 50 x 20 bar hanging from its top.
struct Notch {
    SafeAreaInsets insets;
    int barTop;  // first row of the bar, y down
};

class SafeAreaFitterTest : public ::testing::TestWithParam<Notch> {};

TEST_P(SafeAreaFitterTest, AnElementAnchoredToTheSafeAreaTopMovesWithTheNotch) {
    const Notch notch = GetParam();
    UiTestScene scene({200, 400});
    scene.graphics.GetScreen().SetSafeAreaInsets(notch.insets);
    RectTransform& root = *scene.MakeCanvas().GetRectTransform();
    GameObject& panel = GameObject::Create<RectTransform>("SafeArea", &root);
    panel.AddComponent<SafeAreaFitter>();
    RectTransform& bar =
        UiTestScene::Element("Bar", panel.Transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {50, 20});
    bar.GameObject().AddComponent<UiImage>().SetColor(Color(1, 0, 0, 1));

    const Image frame = scene.Frame();
    // With no top inset the bar starts at row 0, and there is no row above it to probe.
    if (notch.barTop > 0) {
        EXPECT_NE(RED, frame.At(100, notch.barTop - 1));
    }
    EXPECT_EQ(RED, frame.At(100, notch.barTop));
    EXPECT_EQ(RED, frame.At(100, notch.barTop + 19));
    // The bar is 20 rows high: with a top of 40 it fills rows 40 to 59, and row 60 is background
    // again.
    EXPECT_NE(RED, frame.At(100, notch.barTop + 20));

    const auto& fitted = static_cast<const RectTransform&>(panel.Transform());
    const Rect safe = scene.graphics.GetScreen().SafeArea();
    EXPECT_FLOAT_EQ(safe.x / 200, fitted.AnchorMin().x);
    EXPECT_FLOAT_EQ(notch.insets.bottom / 400, fitted.AnchorMin().y);
    EXPECT_FLOAT_EQ((safe.x + safe.width) / 200, fitted.AnchorMax().x);
    // Anchors measure y from the bottom and insets.top from the top edge, so 40 of 400 gives 1 -
    // 0.1 = 0.9.
    EXPECT_FLOAT_EQ(1 - notch.insets.top / 400, fitted.AnchorMax().y);
    EXPECT_EQ(Vector2(0, 0), fitted.OffsetMin());
    EXPECT_EQ(Vector2(0, 0), fitted.OffsetMax());
}

INSTANTIATE_TEST_SUITE_P(Screens, SafeAreaFitterTest,
                         ::testing::Values(Notch{{}, 0}, Notch{{10, 40, 0, 20}, 40},
                                           Notch{{0, 88, 0, 34}, 88}));

}  // namespace
}  // namespace Korvel::Core
