#pragma once

#include "engine/input/PointerEventData.h"

namespace Korvel::Engine {

// A component told when a pointer that went down on it goes up again, wherever the pointer is then,
// so that a pressed look can always be undone.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace Korvel::Engine
