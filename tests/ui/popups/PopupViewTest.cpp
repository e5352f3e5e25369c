/*
 * Runs each popup of the game through one full life on each screen shape: hidden, opening, shown,
 * closing and closed. At every stage a tap goes to the middle of the screen, and the tile
 * underneath counts the taps that get through. The count therefore tells whether the popup blocks
 * the world at that moment. The table of screens supplies how to build and open each popup, and
 * the test body is the same for all of them.
 */
#include "ui/popups/PopupView.h"

#include "analytics/AnalyticsTestSupport.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/management/VictorySignal.h"
#include "game/support/GameSceneFixture.h"
#include "ui/ShapedScreen.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/BombExplodedPopup.h"
#include "ui/popups/ContinuePopupViews.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/DataProtectionPopupView.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/popups/VictoryPopup.h"
#include "ui/popups/VictoryPopupView.h"
#include "ui/rateus/RateApp.h"
#include "ui/rateus/RateUsView.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/tutorial/BombTutorialPopupView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Korvel::UI::Popup {
namespace {

// A screen under test: how to build it, and how it opens when not by ShowPopup.
struct PopupScreen {
    const char* name;
    std::function<BasePopup&(Engine::Transform& canvas, Testing::RecordedLinks& links)> create;
    // Used by the table entries that give no opener of their own; the victory popup replaces it
    // because it needs a result to show.
    std::function<void(BasePopup&)> open = [](BasePopup& popup) { popup.ShowPopup(); };
};

BasePopup& DataProtection(Engine::Transform& canvas, Testing::RecordedLinks& links) {
    DataProtectionPopupView view = DataProtectionPopupView::Create(canvas);
    // The popup gets the recording opener, so a link it opened would be noted in links and no
    // browser would start.
    view.popup->Constructor(links.opener);
    return *view.popup;
}

BasePopup& RateUs(Engine::Transform& canvas, Testing::RecordedLinks& links) {
    RateUs::RateUsView view = RateUs::RateUsView::Create(canvas, "com.korvel.pairs");
    // The prompt and the popup are reached separately: the prompt takes the link opener, while the
    // popup is what the test opens and closes.
    view.prompt->Constructor(links.opener);
    return *view.popup;
}

BasePopup& Victory(Engine::Transform& canvas, Testing::RecordedLinks&) {
    return *VictoryPopupView::Create(canvas).popup;
}

// A won level with three rewards, two of them reached.
void Win(BasePopup& popup) {
    // Static, because the signal is given only a raw pointer: the level then lives until the
    // program ends and is parsed once for all shapes. With a score of 96, the rewards at 40 and 80
    // are reached and the one at 160 is not.
    static const auto level =
        Game::Testing::LevelFromJson(R"({"gridSettings": {"size": [4, 4]}, "uniqueImages": 4, "time": 90,
        "rewards": [{"type": "Hint", "icon": "💡", "score": 40}, {"type": "Shuffle", "icon": "🔀", "score": 80},
                    {"type": "Hint", "icon": "💡", "score": 160}]})");
    dynamic_cast<VictoryPopup&>(popup).OnVictory(Game::Management::VictorySignal(96, 41.7f, level.get()));
}

// Each name becomes part of a test name and of a screenshot's file name, so it must be unique and
// hold only letters, digits and underscores.
const PopupScreen SCREENS[] = {
    {"data_protection", DataProtection},
    {"rate_us", RateUs},
    {"victory", Victory, Win},
    {"time_is_over",
     [](Engine::Transform& canvas, Testing::RecordedLinks&) -> BasePopup& {
         // The explicit reference return type matters: a deduced one would be a value, not the
         // popup in the scene.
         return *ContinuePopupViews::CreateTimeIsOver(canvas).popup;
     }},
    {"bomb_exploded",
     [](Engine::Transform& canvas, Testing::RecordedLinks&) -> BasePopup& {
         return *ContinuePopupViews::CreateBombExploded(canvas).popup;
     }},
    {"get_extra",
     [](Engine::Transform& canvas, Testing::RecordedLinks&) -> BasePopup& {
         return *ContinuePopupViews::CreateGetExtra(canvas).popup;
     }},
    {"bomb_tutorial",
     [](Engine::Transform& canvas, Testing::RecordedLinks&) -> BasePopup& {
         return *Tutorial::BombTutorialPopupView::Create(canvas).popup;
     }},
};

class PopupViewTest : public ::testing::TestWithParam<std::tuple<PopupScreen, Testing::ScreenShape>> {
protected:
    const PopupScreen& Screen() const { return std::get<0>(GetParam()); }
    const Testing::ScreenShape& Shape() const { return std::get<1>(GetParam()); }

    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Analytics::TestSupport::RecordedEvents events;
    // The shape can be read here because the test parameter is set before the fixture is
    // constructed.
    Testing::ShapedScreen fixture{Shape()};
    Testing::RecordedLinks links;
};

TEST_P(PopupViewTest, PopupFitsTheScreenAndKeepsTapsFromTheGrid) {
    BasePopup& popup = Screen().create(fixture.Canvas(), links);
    // The lookups depend on how the views are built: the content is the popup's first child, and
    // the panel is the first child of the content's second child. The cast to a rect is not
    // checked.
    Engine::Transform& content = popup.Transform().GetChild(0);
    auto* group = content.GameObject().GetComponent<Engine::CanvasGroup>();
    auto& panel = static_cast<Engine::RectTransform&>(content.GetChild(1).GetChild(0));
    fixture.screen.Frames(1);
    // The centre is the same point whichever way y runs: on the phone it is 270, 585, and flipping
    // gives 1170 - 585 = 585.
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(1, fixture.tiles->taps) << "a hidden popup lets taps through";

    Screen().open(popup);
    // Two frames are far shorter than the show clip, so this tap falls in the middle of it.
    fixture.screen.Frames(2);
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(1, fixture.tiles->taps) << "the backdrop catches taps during the show clip";
    EXPECT_FALSE(group->Interactable()) << "controls wait for the clip";

    fixture.screen.Seconds(1.3);  // the clip, and the victory's filling bar
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(fixture.OnScreen(panel));
    Engine::Image shown = fixture.Shot(std::string(Screen().name) + "_" + Shape().name);
    // A pixel close to the corner, outside the panel. The sum must stay under 180, an average
    // below 60 a channel.
    Engine::Pixel corner = shown.At(2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 60) << "the backdrop dims the screen";

    popup.ClosePopup();
    fixture.screen.Frames(2);
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(1, fixture.tiles->taps) << "and during the close clip";
    fixture.screen.Seconds(0.4);
    // Only the content is switched off at the end of the close clip, which is what lets the next
    // tap through.
    EXPECT_FALSE(content.GameObject().ActiveSelf());
    fixture.screen.Tap(fixture.Centre());
    EXPECT_EQ(2, fixture.tiles->taps) << "a closed popup lets taps through again";
    // Checked last, so it covers everything logged from building the popup to closing it.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "")) << "every term and picture was found";
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

// Seven popups on four shapes give 28 tests, named like victory_tablet.
INSTANTIATE_TEST_SUITE_P(Screens, PopupViewTest,
                         ::testing::Combine(::testing::ValuesIn(SCREENS),
                                            ::testing::ValuesIn(Testing::ScreenShapes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace Korvel::UI::Popup
