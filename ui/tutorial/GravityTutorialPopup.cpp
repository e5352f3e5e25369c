/*
 * Sets the terms before opening, so the card does not appear with the previous explanation; a
 * label that was not set is skipped.
 */
#include "ui/tutorial/GravityTutorialPopup.h"

#include "engine/ui/Text.h"

namespace Korvel::UI::Tutorial {

void GravityTutorialPopup::Explain(bool turning) {
    if (_title)
        _title->SetTermKey(turning ? TURNING_TITLE_TERM : TITLE_TERM);
    if (_text)
        _text->SetTermKey(turning ? TURNING_TEXT_TERM : TEXT_TERM);
    ShowPopup();
}

}  // namespace Korvel::UI::Tutorial
