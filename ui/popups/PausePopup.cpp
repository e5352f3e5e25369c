/*
 * The _isOpen flag lets one Pause and one Resume through per opening, however often showing or
 * closing is repeated.
 */
#include "ui/popups/PausePopup.h"

namespace Korvel::UI::Popup {

void PausePopup::ShowPopup() {
    if (_isOpen)
        return;
    _isOpen = true;
    if (_manager)
        _manager->Pause();
    BasePopup::ShowPopup();
}

void PausePopup::ClosePopup() {
    if (!_isOpen)
        return;
    _isOpen = false;
    if (_manager)
        _manager->Resume();
    BasePopup::ClosePopup();
}

}  // namespace Korvel::UI::Popup
