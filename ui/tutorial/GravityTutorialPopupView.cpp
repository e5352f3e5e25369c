/*
 * Builds the gravity explanation on the shared card, puts a GravityTutorialPopup on its root and
 * closes it from the button after the click animation.
 */
#include "ui/tutorial/GravityTutorialPopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/ExplanationPopupView.h"
#include "ui/tutorial/GravityTutorialPopup.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"

namespace Korvel::UI::Tutorial {

GravityTutorialPopupView GravityTutorialPopupView::Create(Engine::Transform& canvas) {
    const ExplanationPopupView explanation =
        ExplanationPopupView::Create(canvas, "GravityTutorialPopup", GravityTutorialPopup::TITLE_TERM,
                                     GravityTutorialPopup::TEXT_TERM, "🧲");
    GravityTutorialPopupView result;
    result.popup = &explanation.view.root->GameObject().AddComponent<GravityTutorialPopup>();
    result.gotIt = explanation.gotIt;
    // The card starts with the plain gravity terms; handing over its labels lets Explain swap
    // them, so one card serves both explanations. Without this call Explain would open the card
    // with its text unchanged.
    result.popup->SetLabels(*explanation.view.title, *explanation.text);
    explanation.view.Attach(*result.popup);
    GravityTutorialPopup* popup = result.popup;
    explanation.view.Wiring().Keep(
        explanation.gotIt->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Tutorial
