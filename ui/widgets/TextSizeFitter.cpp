/*
 * Writes the text's preferred size into the element's size delta; an axis that isn't fitted keeps
 * its current value.
 */
#include "ui/widgets/TextSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvel::UI::Widgets {

void TextSizeFitter::LateUpdate() {
    Engine::Text* text = _text.Get();
    Engine::RectTransform* element = _element.Get();
    if (!text || !element)
        return;
    Engine::Vector2 size = element->SizeDelta();
    if (_horizontalFit)
        size.x = text->PreferredWidth();
    if (_verticalFit)
        size.y = text->PreferredHeight();
    // Frames where the size already matches skip the setter.
    if (size != element->SizeDelta())
        element->SetSizeDelta(size);
}

}  // namespace Korvel::UI::Widgets
