/*
 * Taps the data protection popup's controls through real pointer input and checks that accepting
 * raises its event and that the page buttons open their addresses in a recording launcher.
 * MakePopup connects the popup to that launcher and steps one frame before a test taps by height
 * on the screen.
 */
#include "ui/popups/DataProtectionPopup.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "ui/ScreenTestScene.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/Button.h"

namespace Korvel::UI::Popup {
namespace {

using Widgets::Button;

// The popup's controls stacked in the middle of the screen: accept at y 300, privacy at 400, terms at 500.
class DataProtectionPopupTest : public ::testing::Test {
protected:
    // Each control is 60 high and they stand 100 apart, so accept covers y 270 to 330 and privacy
    // starts at 370: a tap at a control's centre cannot hit its neighbour.
    Button* Control(const char* name, float y) {
        return &screen.Panel(name, {200, y}, {200, 60}).GameObject().AddComponent<Button>();
    }
    DataProtectionPopup& MakePopup(DataProtectionControls controls) {
        DataProtectionPopup& popup =
            Engine::GameObject::Create("DataProtection")
                .AddComponent<DataProtectionPopup>(controls, "https://pairs.korvel.example/p",
                                                   "https://pairs.korvel.example/t");
        popup.Constructor(links.opener);
        accepted = popup.Accept.AddListener([this] { ++accepts; });
        screen.Frames(1);
        return popup;
    }
    // The extra 0.3 seconds let the button's press play out before the result is checked.
    void Tap(float y) {
        screen.Tap({200, y});
        screen.Seconds(0.3);
    }

    Engine::LogCapture log;
    Testing::ScreenTestScene screen;
    Testing::RecordedLinks links;
    Engine::Connection accepted;
    int accepts = 0;
};

TEST_F(DataProtectionPopupTest, AcceptsAndOpensThePagesAndAMissingControlIsSkipped) {
    // The controls go in the order accept, privacy, terms; the null leaves out privacy, and terms
    // must still work after it.
    MakePopup({Control("Accept", 300), nullptr, Control("Terms", 500)});
    Tap(500);
    EXPECT_EQ(std::vector<std::string>{"https://pairs.korvel.example/t"}, links.Opened());
    EXPECT_EQ(0, accepts) << "a page leaves the popup open";
    Tap(300);
    EXPECT_EQ(1, accepts);
}

TEST_F(DataProtectionPopupTest, EnablingRepeatedlyNeverMakesOneTapAcceptTwice) {
    DataProtectionPopup& popup =
        MakePopup({Control("Accept", 300), Control("Privacy", 400), Control("Terms", 500)});
    // If enabling added a listener without the earlier one being removed, three rounds on top of
    // the first would make one tap count 4 times.
    for (int i = 0; i < 3; ++i) {
        popup.SetEnabled(false);
        popup.SetEnabled(true);
    }
    Tap(300);
    Tap(400);
    EXPECT_EQ(1, accepts);
    EXPECT_EQ(std::vector<std::string>{"https://pairs.korvel.example/p"}, links.Opened());

    popup.SetEnabled(false);
    Tap(300);
    EXPECT_EQ(1, accepts) << "a disabled popup does not listen";
}

}  // namespace
}  // namespace Korvel::UI::Popup
