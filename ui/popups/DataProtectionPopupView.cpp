/*
 * Lays out the privacy panel and puts the popup component on its root. The controls are made first
 * because the component receives them in its constructor.
 */
#include "ui/popups/DataProtectionPopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::Popup {

using Widgets::ScreenKit;
using Widgets::ScreenStyle;

// The two link controls side by side, as wide as the panel allows: long translations ("Политика
// конфиденциальности") wrap onto two lines inside them.
constexpr Engine::Vector2 LINK_SIZE{412, 110};
// The centres lie 2 * 214 = 428 apart and each control is 412 wide, which leaves a gap of 16 and a
// pair 840 wide. Change it together with LINK_SIZE.
constexpr float LINK_X = 214;

DataProtectionPopupView DataProtectionPopupView::Create(Engine::Transform& canvas) {
    PopupView view = PopupView::Create(canvas, "DataProtectionPopup", {ScreenStyle::PANEL_WIDTH, 940},
                                       "data_protection_title", "🔒");
    Engine::RectTransform& body = ScreenKit::At(*view.panel, "Body", {0.5f, 1}, {0, -350}, {780, 280});
    ScreenKit::Label(body, "data_protection_text", ScreenStyle::BODY_SIZE, ScreenStyle::TEXT);

    DataProtectionControls controls;
    controls.privacyPolicy =
        &ScreenKit::PillButton(*view.panel, "PrivacyPolicy", "privacy_policy", ScreenStyle::SECONDARY,
                               {0.5f, 0}, {-LINK_X, 290}, LINK_SIZE, "📄");
    controls.termsOfUse =
        &ScreenKit::PillButton(*view.panel, "TermsOfUse", "terms_of_use", ScreenStyle::SECONDARY, {0.5f, 0},
                               {LINK_X, 290}, LINK_SIZE, "📜");
    controls.accept = &ScreenKit::PillButton(*view.panel, "Accept", "accept", ScreenStyle::PRIMARY, {0.5f, 0},
                                             {0, 130}, {700, ScreenStyle::BUTTON_HEIGHT}, "✅");
    // Must be set before the component is added: its constructor reads the term from this label
    // and restores it after waiting.
    controls.acceptLabel = ScreenKit::LabelOf(*controls.accept);

    DataProtectionPopupView result;
    // Only the controls are passed, so both page addresses come from the constructor's defaults,
    // the build settings.
    result.popup = &view.root->GameObject().AddComponent<DataProtectionPopup>(controls);
    view.Attach(*result.popup);
    return result;
}

}  // namespace Korvel::UI::Popup
