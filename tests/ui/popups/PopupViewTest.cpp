#include "ui/popups/PopupView.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PopupScreenFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/DataProtectionPopupView.h"

namespace Korvel::UI::Popup {
namespace {

class PopupViewTest : public ::testing::TestWithParam<Testing::ScreenShape> {
protected:
    Engine::LogCapture log;
    Testing::PopupScreenFixture fixture{GetParam().size};
    Testing::RecordedLinks links;
};

TEST_P(PopupViewTest, PopupFitsTheScreenAndKeepsTapsFromTheGrid) {
    DataProtectionPopupView view = DataProtectionPopupView::Create(fixture.Canvas());
    view.popup->Constructor(links.opener);
    auto* content =
        view.popup->GameObject().Transform().GetChild(0).GameObject().GetComponent<Engine::CanvasGroup>();
    fixture.screen.Frames(1);
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(1, fixture.tiles->taps) << "a hidden popup lets taps through";

    view.popup->ShowPopup();
    fixture.screen.Frames(2);
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(1, fixture.tiles->taps) << "the backdrop catches taps during the show clip";
    EXPECT_FALSE(content->Interactable()) << "controls wait for the clip";

    fixture.screen.Seconds(0.5);
    EXPECT_TRUE(content->Interactable());
    Engine::RectTransform& panel =
        static_cast<Engine::RectTransform&>(view.popup->Transform().GetChild(0).GetChild(1).GetChild(0));
    EXPECT_TRUE(fixture.OnScreen(panel)) << GetParam().name;
    Engine::Image shown = fixture.Shot(std::string("data_protection_") + GetParam().name);
    Engine::Pixel corner = shown.At(2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 60) << "the backdrop dims the screen";

    bool accepted = false;
    Engine::Connection accept = view.popup->Accept.AddListener([&] { accepted = true; });
    view.popup->ClosePopup();
    fixture.screen.Frames(2);
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(1, fixture.tiles->taps) << "and during the close clip";
    fixture.screen.Seconds(0.4);
    EXPECT_FALSE(content->GameObject().ActiveSelf());
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(2, fixture.tiles->taps) << "a closed popup lets taps through again";
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, ""));
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupViewTest, ::testing::ValuesIn(Testing::ScreenShapes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Korvel::UI::Popup
