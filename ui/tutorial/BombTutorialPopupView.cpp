#include "ui/tutorial/BombTutorialPopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/tutorial/ExplanationPopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"

namespace Korvel::UI::Tutorial {

BombTutorialPopupView BombTutorialPopupView::Create(Engine::Transform& canvas) {
    const ExplanationPopupView explanation = ExplanationPopupView::Create(
        canvas, "BombTutorialPopup", "bomb_tutorial_title", "bomb_tutorial_text", "💣");
    BombTutorialPopupView result;
    result.popup = &explanation.view.root->GameObject().AddComponent<BombTutorialPopup>();
    result.gotIt = explanation.gotIt;
    explanation.view.Attach(*result.popup);
    BombTutorialPopup* popup = result.popup;
    explanation.view.Wiring().Keep(
        explanation.gotIt->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Tutorial
