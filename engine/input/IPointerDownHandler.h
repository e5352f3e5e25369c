#pragma once

#include "engine/input/PointerEventData.h"

namespace Korvel::Engine {

// A component told when a pointer goes down on its object or on an object below it (a UI element or a
// world collider). The input dispatcher calls the first active and enabled handler it finds walking up
// from the object hit.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace Korvel::Engine
