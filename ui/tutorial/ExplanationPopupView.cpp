/*
 * Lays out a card with a title, an emoji, one text and a button, for popups that differ only in
 * their terms. It adds no popup component and leaves the button unconnected: the caller puts its
 * own popup on the root, attaches the view and wires the closing.
 */
#include "ui/tutorial/ExplanationPopupView.h"

#include "engine/ui/RectTransform.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::Tutorial {

using Widgets::ScreenKit;
using Widgets::ScreenStyle;

ExplanationPopupView ExplanationPopupView::Create(Engine::Transform& canvas, std::string name,
                                                  std::string_view titleTerm, std::string_view textTerm,
                                                  std::string_view emoji) {
    ExplanationPopupView result;
    // The card comes first because the text and the button are placed on its panel.
    result.view =
        Popup::PopupView::Create(canvas, std::move(name), {ScreenStyle::PANEL_WIDTH, 760}, titleTerm, emoji);
    Engine::RectTransform& body = ScreenKit::At(*result.view.panel, "Body", {0.5f, 1}, {0, -320}, {780, 220});
    result.text = &ScreenKit::Label(body, textTerm, ScreenStyle::BODY_SIZE, ScreenStyle::TEXT);
    result.gotIt = &ScreenKit::PillButton(*result.view.panel, "GotIt", "got_it", ScreenStyle::PRIMARY,
                                          {0.5f, 0}, {0, 130}, {600, ScreenStyle::BUTTON_HEIGHT}, "👍");
    return result;
}

}  // namespace Korvel::UI::Tutorial
