/*
 * Takes x and y from the RectTransform's world position, using a dynamic_cast because the object
 * may carry a plain transform.
 */
#include "ui/tutorial/UiAnchor.h"

#include "engine/ui/RectTransform.h"

namespace Korvel::UI::Tutorial {

Engine::Vector2 UiAnchor::Position() const {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&Transform());
    if (!rect)
        return {};
    Engine::Vector3 position = rect->Position();
    return {position.x, position.y};
}

}  // namespace Korvel::UI::Tutorial
