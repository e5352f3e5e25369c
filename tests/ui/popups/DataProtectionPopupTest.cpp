#include "ui/popups/DataProtectionPopup.h"

#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "ui/ScreenTestScene.h"
#include "ui/ShapedScreen.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/DataProtectionPopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScreenStyle.h"

#include <gtest/gtest.h>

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

// Once accepted the popup waits for the confirmation: the control is disabled and says so, and a second
// press accepts nothing, until the popup is told to stop waiting.
TEST_F(DataProtectionPopupTest, AnAcceptanceWaitsAndIsNotRepeated) {
    Button* accept = Control("Accept", 300);
    Engine::Text& label = accept->GameObject().AddComponent<Engine::Text>();
    label.SetTermKey("accept");
    DataProtectionPopup& popup = MakePopup({accept, nullptr, nullptr, &label});
    Tap(300);
    EXPECT_EQ(1, accepts);
    EXPECT_TRUE(popup.IsWaiting());
    EXPECT_FALSE(accept->Interactable());
    EXPECT_EQ(DataProtectionPopup::WAITING_TERM, label.TermKey());
    EXPECT_GT(1.0f, accept->GameObject().GetComponent<Engine::CanvasGroup>()->Alpha()) << "dimmed";
    Tap(300);
    popup.OnAcceptButtonClick();  // as a key press on the focused control would
    EXPECT_EQ(1, accepts);

    popup.SetWaiting(false);
    EXPECT_TRUE(accept->Interactable());
    EXPECT_EQ("accept", label.TermKey());
    EXPECT_EQ(1.0f, accept->GameObject().GetComponent<Engine::CanvasGroup>()->Alpha());
    Tap(300);
    EXPECT_EQ(2, accepts);
}

// Every control's caption fits its control in every language, on one line or two, no word broken: the
// Russian link captions are the longest ("Политика конфиденциальности").
TEST(DataProtectionPopupView, EveryCaptionFitsItsControlInEveryLanguage) {
    Testing::ShapedScreen fixture{Testing::ScreenShapes().front()};
    DataProtectionPopup& popup = *DataProtectionPopupView::Create(fixture.Canvas()).popup;
    popup.ShowPopup();  // Find sees active objects only
    fixture.screen.Frames(1);
    for (const char* language : {"en", "ru", "ar"}) {
        Engine::Localization terms{Engine::Localization::DefaultFolder(), language};
        fixture.screen.scene.graphics.SetTerms(&terms);
        for (const char* control : {"AcceptLabel", "PrivacyPolicyLabel", "TermsOfUseLabel"}) {
            SCOPED_TRACE(std::string(language) + " " + control);
            Engine::GameObject* label = Engine::GameObject::Find(control);
            ASSERT_NE(nullptr, label);
            Engine::Text& text = *label->GetComponent<Engine::Text>();
            EXPECT_TRUE(text.ShownFits()) << text.ShownText() << " at " << text.ShownFontSize();
            EXPECT_GE(text.ShownFontSize(), Widgets::ScreenStyle::BUTTON_TEXT_SIZE / 2) << "readable";
        }
        popup.SetWaiting(true);  // the waiting caption as well
        EXPECT_TRUE(Engine::GameObject::Find("AcceptLabel")->GetComponent<Engine::Text>()->ShownFits());
        popup.SetWaiting(false);
    }
    fixture.screen.scene.graphics.SetTerms(&fixture.terms);
}

}  // namespace
}  // namespace Korvel::UI::Popup
