#include "ui/tutorial/BombTutorialPopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupView.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::Tutorial {

using Widgets::ScreenKit;
using Widgets::ScreenStyle;

BombTutorialPopupView BombTutorialPopupView::Create(Engine::Transform& canvas) {
    Popup::PopupView view = Popup::PopupView::Create(
        canvas, "BombTutorialPopup", {ScreenStyle::PANEL_WIDTH, 760}, "bomb_tutorial_title", "💣");
    Engine::RectTransform& body = ScreenKit::At(*view.panel, "Body", {0.5f, 1}, {0, -320}, {780, 220});
    ScreenKit::Label(body, "bomb_tutorial_text", ScreenStyle::BODY_SIZE, ScreenStyle::TEXT);
    Widgets::Button& gotIt =
        ScreenKit::PillButton(*view.panel, "GotIt", "got_it", ScreenStyle::PRIMARY, {0.5f, 0}, {0, 130},
                              {600, ScreenStyle::BUTTON_HEIGHT}, "👍");

    BombTutorialPopupView result;
    result.popup = &view.root->GameObject().AddComponent<BombTutorialPopup>();
    result.gotIt = &gotIt;
    view.Attach(*result.popup);
    BombTutorialPopup* popup = result.popup;
    view.Wiring().Keep(gotIt.AfterAnimationClick.AddListener([popup] { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Tutorial
