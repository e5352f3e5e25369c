/*
 * Reads the display anew at each call, so a width of 1920 and a height of 1080 give "1920x1080".
 */
#include "analytics/parameters/ScreenResolutionParameter.h"

#include "engine/sdl/SdlDisplay.h"
#include "engine/text/Format.h"

namespace Korvel::Analytics {

std::optional<std::string> ScreenResolutionParameter::Value() const {
    Engine::ScreenFacts screen = Engine::SdlDisplay::ReadScreen();
    return Engine::Format("{0}x{1}", screen.width, screen.height);
}

}  // namespace Korvel::Analytics
