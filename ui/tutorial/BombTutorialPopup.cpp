/*
 * Takes one pause from the manager on showing and gives it back on closing; repeated calls change
 * nothing more, and without a manager only the popup itself runs.
 */
#include "ui/tutorial/BombTutorialPopup.h"

#include "game/management/GameManager.h"

namespace Korvel::UI::Tutorial {

void BombTutorialPopup::ShowPopup() {
    if (_manager && !_pausing) {
        _pausing = true;
        _manager->Pause();
    }
    BasePopup::ShowPopup();
}

void BombTutorialPopup::ClosePopup() {
    if (_manager && _pausing) {
        _pausing = false;
        _manager->Resume();
    }
    BasePopup::ClosePopup();
}

}  // namespace Korvel::UI::Tutorial
