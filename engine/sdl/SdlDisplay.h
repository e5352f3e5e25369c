#pragma once

#include "engine/device/DeviceFacts.h"

namespace Korvel::Engine {

// The display as SDL reports it, for the device facts and the analytics' screen resolution.
class SdlDisplay {
public:
    // The first display's desktop size and dpi; the defaults without a real display (SDL's offscreen
    // and dummy drivers are none).
    static ScreenFacts ReadScreen();
};

}  // namespace Korvel::Engine
