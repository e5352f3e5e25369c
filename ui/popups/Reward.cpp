/*
 * Keeps a reward marker's claimed flag and count and mirrors them into two optional labels. The
 * values are stored even when a label is missing, while the icon lives only in its label.
 */
#include "ui/popups/Reward.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace Korvel::UI::Popup {

// Neither colour is applied here: the icon keeps the label's own colour until SetIsClaimed is
// first called.
Reward::Reward(Engine::Text* image, Engine::Text* text, Engine::Color activeColor,
               Engine::Color notActiveColor)
    : _image(image), _text(text), _activeColor(activeColor), _notActiveColor(notActiveColor) {}

std::string Reward::Icon() const {
    Engine::Text* image = _image.Get();
    return image ? image->GetText() : std::string();
}

void Reward::SetIcon(std::string_view icon) {
    if (Engine::Text* image = _image.Get())
        image->SetText(icon);
}

void Reward::SetIsClaimed(bool claimed) {
    _isClaimed = claimed;
    if (Engine::Text* image = _image.Get())
        image->SetColor(claimed ? _activeColor : _notActiveColor);
}

void Reward::SetCount(std::int32_t count) {
    _count = count;
    if (Engine::Text* text = _text.Get())
        text->SetText(Engine::Format("{0}", count));
}

}  // namespace Korvel::UI::Popup
