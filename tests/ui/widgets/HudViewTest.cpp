/*
 * Builds the whole HUD on a canvas for each screen shape and checks what it shows, where it stands
 * and how a hint is spent. Values go in through the widgets, two frames run, and then the texts
 * and the world corners of the rectangles are read back. The last part taps the hint button and
 * follows the charge from the counter to the stored settings and the label.
 */
#include "ui/widgets/HudView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ShapedScreen.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CounterPrefs.h"
#include "ui/widgets/FloatToTimeString.h"
#include "ui/widgets/HudLayout.h"
#include "ui/widgets/IntToString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Korvel::UI::Widgets {
namespace {

// Members are constructed in this order and destroyed in reverse, so the log capture and the
// settings folder are in place before the screen is built and outlast it.
class HudViewTest : public ::testing::TestWithParam<Testing::ScreenShape> {
protected:
    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Testing::ShapedScreen fixture{GetParam()};
};

// Reads the text from the element that carries the widget itself. That element must have a Text
// component, as the result of the lookup is dereferenced unchecked.
std::string Shown(Engine::Component& widget) {
    return widget.GameObject().GetComponent<Engine::Text>()->GetText();
}

TEST_P(HudViewTest, ShowsThePlayAndItsChargesOnEveryScreen) {
    // Stored before the HUD is created, so the charge count is there whenever the HUD reads it.
    // The shuffle count is left unset on purpose to exercise its default.
    Engine::StoredSettings::SetInt(HudView::HINT_CHARGES_KEY, 5);
    // The second inset is the top one: 40 pixels are taken from the upper edge.
    fixture.screen.scene.graphics.GetScreen().SetSafeAreaInsets({0, 40, 0, 0});
    HudView hud = HudView::Create(fixture.Canvas());
    hud.level->SetValue(2);
    hud.timer->SetValue(95.5f);
    hud.score->SetValue(120);
    fixture.screen.Frames(2);

    EXPECT_EQ("Level 3", Shown(*hud.level));
    // 95.5 s is 1 min 35.5 s; the half second is dropped, not rounded up to 36.
    EXPECT_EQ("01:35", Shown(*hud.timer));
    EXPECT_EQ("120", Shown(*hud.score));
    EXPECT_EQ(5, hud.hints->Count());
    EXPECT_EQ(3, hud.shuffles->Count()) << "never stored: the level progression's default";
    for (Engine::Component* chip :
         std::initializer_list<Engine::Component*>{hud.level, hud.timer, hud.score}) {
        auto& rect = static_cast<Engine::RectTransform&>(chip->Transform());
        EXPECT_TRUE(fixture.OnScreen(rect)) << chip->GameObject().Name();
        // Corner 1 is the top left and y grows upwards, so the limit is the screen height less the
        // 40 pixel inset.
        EXPECT_LT(rect.GetWorldCorners()[1].y, GetParam().size.y - 40) << "below the notch";
    }
    // A portrait window reads the chips left to right; a landscape one top to bottom in a column on
    // the left of the controls. Apart either way.
    const bool landscape = GetParam().size.x > GetParam().size.y;
    ASSERT_NE(nullptr, hud.layout);
    EXPECT_EQ(landscape, hud.layout->Landscape());
    // The starting edge lies beyond any chip, so the first one passes: far above the screen for a
    // column, left of it for a row.
    float edge = landscape ? 1e9f : -1;
    for (Engine::Component* chip :
         std::initializer_list<Engine::Component*>{hud.level, hud.timer, hud.score}) {
        // The parent's rectangle is measured here, not the text's own, so backgrounds that overlap
        // are caught even when the texts do not.
        const auto corners =
            static_cast<Engine::RectTransform*>(chip->Transform().Parent())->GetWorldCorners();
        if (landscape) {
            EXPECT_LT(corners[2].y, edge) << chip->GameObject().Name() << " overlaps its neighbour";
            EXPECT_LT(corners[2].x, hud.menu->Transform().Position().x) << "the chips left of the controls";
            // Corner 0 is the bottom left. The next chip's top (corner 2) must lie below this
            // bottom.
            edge = corners[0].y;
        } else {
            EXPECT_GT(corners[0].x, edge) << chip->GameObject().Name() << " overlaps its neighbour";
            // In a row, the next chip's left side must lie to the right of this right side.
            edge = corners[2].x;
        }
    }
    EXPECT_LE(hud.topBar->Size().x, 1080.0f) << "a wide window keeps the chips together";
    for (Button* control : {hud.pause, hud.menu, hud.hint, hud.shuffle})
        EXPECT_TRUE(fixture.OnScreen(static_cast<Engine::RectTransform&>(control->Transform())))
            << control->GameObject().Name();
    fixture.Shot(std::string("hud_") + GetParam().name);

    int hints = 0;
    Engine::Connection pressed = hud.hint->AfterAnimationClick.AddListener([&] {
        ++hints;
        hud.hints->Decrement(true);
    });
    // The button's local origin is turned into world coordinates, which are used directly as the
    // screen position of the tap.
    Engine::Vector3 centre = hud.hint->Transform().TransformPoint({0, 0, 0});
    fixture.screen.Tap({centre.x, centre.y});
    // The click event comes only after the button's animation, so the time has to run before the
    // listener's count can be checked.
    fixture.screen.Seconds(0.3);
    EXPECT_EQ(1, hints);
    // The 5 stored at the start less the one charge spent by the listener.
    EXPECT_EQ(4, Engine::StoredSettings::GetInt(HudView::HINT_CHARGES_KEY));
    EXPECT_EQ("4", Engine::GameObject::Find("HintCount")->GetComponent<Engine::Text>()->GetText());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, ""));
}

// The shape's name becomes the suffix of the test name, so GoogleTest needs each name to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HudViewTest, ::testing::ValuesIn(Testing::ScreenShapes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Korvel::UI::Widgets
