/*
 * Draws into memory instead of a window: a surface, SDL's software renderer on it and the engine's
 * renderer on top. Create builds them in that order and releases what it holds when an SDL call
 * fails; ReadPixels hands the surface's content out as an Image.
 */
#include "engine/sdl/SoftwareTarget.h"

#include "engine/log/Log.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSurfaces.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

namespace Korvel::Engine {

std::unique_ptr<SoftwareTarget> SoftwareTarget::Create(Vector2Int size) {
    // A size such as 0x600 is refused before SDL is called.
    if (size.x <= 0 || size.y <= 0) {
        Log::Error(Format("<b>[SoftwareTarget]</b> Invalid target size {0}x{1}", size.x, size.y));
        return nullptr;
    }
    // ARGB8888 rather than the pictures' RGBA byte order: SDL's software renderer has fast blitters for
    // tinted and scaled copies only into ARGB-family targets and falls back to a per-pixel loop otherwise.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(Format("<b>[SoftwareTarget]</b> Cannot create a {0}x{1} surface: {2}", size.x, size.y,
                          SDL_GetError()));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(
            Format("<b>[SoftwareTarget]</b> Cannot create the software renderer: {0}", SDL_GetError()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareTarget>(new SoftwareTarget(size, surface, renderer));
}

SoftwareTarget::SoftwareTarget(Vector2Int size, SDL_Surface* surface, SDL_Renderer* renderer)
    : _size(size),
      _surface(surface),
      _sdlRenderer(renderer),
      _renderer(std::make_unique<SdlRenderer>(*renderer)) {}

SoftwareTarget::~SoftwareTarget() {
    // Taken down from the top, since each layer refers to the one below it.
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_FreeSurface(_surface);
}

Image SoftwareTarget::ReadPixels() const {
    // SDL may queue draw commands; without the flush the latest ones could be absent from the
    // surface.
    SDL_RenderFlush(_sdlRenderer);
    return SdlSurfaces::ToImage(*_surface);
}

}  // namespace Korvel::Engine
