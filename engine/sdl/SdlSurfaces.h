#pragma once

#include "engine/render/Image.h"

struct SDL_Surface;

namespace Korvel::Engine {

// Pictures out of SDL surfaces, for the SDL backend's fonts and software target.
class SdlSurfaces {
public:
    // A copy of an SDL surface in any pixel format; empty when SDL cannot convert it.
    static Image ToImage(SDL_Surface& surface);
};

}  // namespace Korvel::Engine
