/*
 * Copies an SDL surface into an Image, by way of a temporary RGBA32 surface when the format
 * differs; the caller's surface is not freed.
 */
#include "engine/sdl/SdlSurfaces.h"

#include <SDL2/SDL.h>

namespace Korvel::Engine {

Image SdlSurfaces::ToImage(SDL_Surface& surface) {
    SDL_Surface* rgba = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba == nullptr)
            return {};
    }
    Image image(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba))
        SDL_LockSurface(rgba);
    // Row by row, since SDL may pad its rows beyond the image's pitch.
    for (int y = 0; y < rgba->h; ++y) {
        SDL_memcpy(&image.At(0, y), static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, image.Pitch());
    }
    if (SDL_MUSTLOCK(rgba))
        SDL_UnlockSurface(rgba);
    if (rgba != &surface)
        SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Korvel::Engine
