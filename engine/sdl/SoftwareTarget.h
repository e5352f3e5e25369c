#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/render/Image.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace Korvel::Engine {

class Renderer;

// An off-screen RGBA surface of a fixed size with SDL's software renderer on it: tests, bots and
// screenshots draw here exactly as the window draws. Needs no display and no SDL video subsystem.
class SoftwareTarget {
public:
    // Null, with a logged error, when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SoftwareTarget> Create(Vector2Int size);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    Vector2Int Size() const { return _size; }
    Renderer& GetRenderer() { return *_renderer; }
    // The pixels drawn so far (pending SDL commands are flushed first).
    Image ReadPixels() const;

private:
    SoftwareTarget(Vector2Int size, SDL_Surface* surface, SDL_Renderer* renderer);

    Vector2Int _size;
    SDL_Surface* _surface;
    SDL_Renderer* _sdlRenderer;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Korvel::Engine
