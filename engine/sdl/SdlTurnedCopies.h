#pragma once

#include "engine/math/Vector2.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Engine {

class Texture;

// Turned copies of pictures for SDL's software renderer, which otherwise turns a picture into a new
// one at every draw: a tilted card that only moves or fades is turned once and then copied. A copy
// that a frame did not draw is dropped when the next frame starts.
class SdlTurnedCopies {
public:
    explicit SdlTurnedCopies(SDL_Renderer& target) : _target(&target) {}
    ~SdlTurnedCopies();
    SdlTurnedCopies(const SdlTurnedCopies&) = delete;
    SdlTurnedCopies& operator=(const SdlTurnedCopies&) = delete;

    // Draws `source` of `texture` (the device copy of `picture`) at `size`, turned by `degrees`
    // clockwise about `centre` after a vertical flip when mirrored, as SDL_RenderCopyExF would; false
    // when no turned copy could be made (the caller then turns it directly).
    bool Draw(const std::shared_ptr<const Texture>& picture, SDL_Texture& texture, const SDL_Rect& source,
              Vector2 centre, Vector2 size, double degrees, bool mirrored, SDL_Color tint);
    // Drops the copies that the frame since the last call did not draw.
    void NewFrame();

private:
    struct Copy {
        std::weak_ptr<const Texture> picture;
        std::uint64_t version = 0;
        SDL_Rect source{};
        Vector2 size;
        double degrees = 0;
        bool mirrored = false;
        SDL_Texture* turned = nullptr;
        int width = 0, height = 0;
        bool drawn = false;
    };

    Copy* Find(const std::shared_ptr<const Texture>& picture, const SDL_Rect& source, Vector2 size, double degrees,
               bool mirrored);
    SDL_Texture* Turn(SDL_Texture& texture, const SDL_Rect& source, Vector2 size, double degrees, bool mirrored,
                      int width, int height);

    SDL_Renderer* _target;
    std::vector<Copy> _copies;
};

}  // namespace Korvel::Engine
