/*
 * Shows and hides a line of text through its alpha alone, so the text object stays active
 * throughout.
 */
#include "ui/popups/PopupNote.h"

#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"

namespace Korvel::UI::Popup {

void PopupNote::Awake() {
    if (Engine::Text* text = _text.Get())
        text->SetColor(text->GetColor().WithAlpha(0));
}

void PopupNote::Flash() {
    Engine::Text* text = _text.Get();
    if (!text)
        return;
    // A fade still pending from an earlier flash would otherwise hide the note too soon.
    _fade.Kill();
    text->SetColor(text->GetColor().WithAlpha(1));
    _fade = Engine::Tweens::Fade(*text, 0, FADE_SECONDS).SetDelay(SHOWN_SECONDS).SetUpdate(true);
}

}  // namespace Korvel::UI::Popup
