#include "engine/sdl/SdlDisplay.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

namespace Korvel::Engine {
namespace {

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

ScreenFacts SdlDisplay::ReadScreen() {
    ScreenFacts screen;
    bool started = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // Without a display to connect to, SDL's probing only prints its drivers' complaints.
        if (!HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY")) {
            return screen;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return screen;
        }
        started = true;
    }
    // SDL falls back to its virtual drivers without a display; their 1024 x 768 is no real screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool virtualDriver =
        driver == nullptr || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
    SDL_DisplayMode mode;
    if (!virtualDriver && SDL_GetNumVideoDisplays() > 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0 &&
        mode.w > 0 && mode.h > 0) {
        screen.width = mode.w;
        screen.height = mode.h;
        screen.fromDisplay = true;
        float diagonal = 0, horizontal = 0, vertical = 0;
        if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && diagonal > 0) {
            screen.dpi = diagonal;
        }
    }
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return screen;
}

}  // namespace Korvel::Engine
