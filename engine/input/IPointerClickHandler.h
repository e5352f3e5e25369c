#pragma once

#include "engine/input/PointerEventData.h"

namespace Korvel::Engine {

// A component told when a pointer goes down and up again on it without moving away (the input queue's
// click rule), with the button that clicked. Handlers found from the object hit walking up, as for
// pointer-down; the click reaches a handler only if the press went to the same one.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace Korvel::Engine
