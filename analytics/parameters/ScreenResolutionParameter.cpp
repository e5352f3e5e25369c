/*
 * Reads the screen facts anew on each call and joins width and height, so 1920 by 1080 gives
 * "1920x1080".
 */
#include "analytics/parameters/ScreenResolutionParameter.h"

#include "engine/device/DeviceFacts.h"
#include "engine/text/Format.h"

namespace Korvel::Analytics {

std::optional<std::string> ScreenResolutionParameter::Value() const {
    Engine::ScreenFacts screen = Engine::DeviceFacts::ReadScreen();
    return Engine::Format("{0}x{1}", screen.width, screen.height);
}

}  // namespace Korvel::Analytics
