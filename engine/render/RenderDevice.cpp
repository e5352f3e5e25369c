/*
 * Creates SDL textures for one renderer and records each in a set. DestroyTexture and the
 * destructor both work from that set, which is how a texture is freed once and not twice.
 */
#include "engine/render/RenderDevice.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

namespace Korvel::Engine {

RenderDevice::~RenderDevice() {
    for (SDL_Texture* texture : _textures)
        SDL_DestroyTexture(texture);
}

SDL_Texture* RenderDevice::CreateTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error(
            Format("<b>[Renderer]</b> Cannot create a {0}x{1} texture: {2}", width, height, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures.insert(texture);
    return texture;
}

void RenderDevice::DestroyTexture(SDL_Texture* texture) {
    // Erasing first turns a repeated call, or one with null, into a no-op.
    if (_textures.erase(texture) > 0)
        SDL_DestroyTexture(texture);
}

}  // namespace Korvel::Engine
