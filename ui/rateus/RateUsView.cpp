/*
 * Builds the rate-us popup under a canvas and wires a RateApp to it. Buttons and rules are created
 * first, because RateApp takes them in its Settings when it is added, and its events can be
 * connected only after that. From then on control runs from RateApp to the popup: OpenEvent shows
 * it, and ResultEvent closes it whichever answer was given.
 */
#include "ui/rateus/RateUsView.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupView.h"
#include "ui/rateus/AskMeLaterRule.h"
#include "ui/rateus/DayRule.h"
#include "ui/rateus/ProjectRule.h"
#include "ui/rateus/RateApp.h"
#include "ui/rateus/RateUsCompletedRule.h"
#include "ui/rateus/SessionRule.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::RateUs {

using Widgets::ScreenKit;
using Widgets::ScreenStyle;

namespace {

constexpr float STAR_SIZE = 110;

void Stars(Engine::Transform& panel) {
    Engine::StarStyle style;
    // The sprite is made SPRITE_DENSITY times larger than its size on the canvas, and the five
    // images share it.
    style.size = static_cast<int>(STAR_SIZE * ScreenStyle::SPRITE_DENSITY);
    Engine::Sprite star = Engine::Graphics::Current().Sprites().Star(style);
    // Offsets count from the middle star: (i - 2) * 126 gives x = -252, -126, 0, 126 and 252, so
    // the row is centred with gaps of 16.
    for (int i = 0; i < 5; ++i) {
        Engine::RectTransform& element =
            ScreenKit::At(panel, "Star" + std::to_string(i), {0.5f, 1}, {(i - 2) * (STAR_SIZE + 16), -265},
                          {STAR_SIZE, STAR_SIZE});
        Engine::UiImage& image = element.GameObject().AddComponent<Engine::UiImage>();
        image.SetSprite(star);
        image.SetRaycastTarget(false);
    }
}

}  // namespace

RateUsView RateUsView::Create(Engine::Transform& canvas, std::string androidAppId) {
    Popup::PopupView view = Popup::PopupView::Create(canvas, "RateUsPopup", {ScreenStyle::PANEL_WIDTH, 900},
                                                     "rate_us_title", "⭐");
    Stars(*view.panel);
    Engine::RectTransform& body = ScreenKit::At(*view.panel, "Body", {0.5f, 1}, {0, -420}, {780, 150});
    ScreenKit::Label(body, "rate_us_text", ScreenStyle::BODY_SIZE, ScreenStyle::TEXT);

    Engine::GameObject& root = view.root->GameObject();
    RateApp::Settings settings;
    settings.androidAppId = std::move(androidAppId);
    settings.confirmButton =
        &ScreenKit::PillButton(*view.panel, "RateNow", "rate_now", ScreenStyle::PRIMARY, {0.5f, 0}, {0, 300},
                               {700, ScreenStyle::BUTTON_HEIGHT}, "⭐");
    settings.cancelButton = &ScreenKit::PillButton(*view.panel, "NotNow", "not_now", ScreenStyle::SECONDARY,
                                                   {0.5f, 0}, {0, 130}, {520, 110});
    // The rules sit on the popup's root object beside RateApp, which receives references to them
    // in this order.
    settings.rules = {&root.AddComponent<RateUsCompletedRule>(), &root.AddComponent<AskMeLaterRule>(),
                      &root.AddComponent<DayRule>(), &root.AddComponent<SessionRule>(),
                      &root.AddComponent<ProjectRule>()};

    RateUsView result;
    result.popup = &root.AddComponent<Popup::BasePopup>();
    view.Attach(*result.popup);
    result.prompt = &root.AddComponent<RateApp>(std::move(settings));
    // The listeners copy this pointer instead of referring to result, a local that is gone by the
    // time they run.
    Popup::BasePopup* popup = result.popup;
    view.Wiring().Keep(result.prompt->OpenEvent.AddListener([popup] { popup->ShowPopup(); }));
    view.Wiring().Keep(result.prompt->ResultEvent.AddListener([popup](bool) { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::RateUs
