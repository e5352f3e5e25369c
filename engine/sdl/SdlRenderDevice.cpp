/*
 * Creates, fills and destroys the SDL textures behind DeviceTexture handles, and keeps the live
 * ones in a set so that the destructor can free those still left.
 */
#include "engine/sdl/SdlRenderDevice.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

namespace Korvel::Engine {

SdlRenderDevice::~SdlRenderDevice() {
    for (SDL_Texture* texture : _textures)
        SDL_DestroyTexture(texture);
}

DeviceTexture* SdlRenderDevice::CreateTexture(int width, int height) {
    // RGBA32 means the byte order R, G, B, A on any platform, so UpdateTexture can pass an image's
    // rows unconverted.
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
    return reinterpret_cast<DeviceTexture*>(texture);
}

void SdlRenderDevice::UpdateTexture(DeviceTexture* texture, const Image& image) {
    SDL_UpdateTexture(ToSdl(texture), nullptr, image.Data(), image.Pitch());
}

void SdlRenderDevice::DestroyTexture(DeviceTexture* texture) {
    // A handle that is not in the set, such as null, is left alone.
    if (_textures.erase(ToSdl(texture)) > 0)
        SDL_DestroyTexture(ToSdl(texture));
}

}  // namespace Korvel::Engine
