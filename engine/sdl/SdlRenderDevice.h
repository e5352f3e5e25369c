/*
 * Maps the neutral DeviceTexture handle onto SDL_Texture by a plain pointer cast, with no wrapper
 * object between them. The renderer is borrowed while the textures are owned, so the device must
 * be destroyed while the SDL renderer still exists.
 */
#pragma once

#include "engine/render/RenderDevice.h"

#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace Korvel::Engine {

// The SDL renderer's textures; a DeviceTexture here is an SDL_Texture.
class SdlRenderDevice final : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer& renderer) : _renderer(&renderer) {}
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    static SDL_Texture* ToSdl(DeviceTexture* texture) { return reinterpret_cast<SDL_Texture*>(texture); }

    SDL_Renderer* Handle() const { return _renderer; }
    DeviceTexture* CreateTexture(int width, int height) override;
    void UpdateTexture(DeviceTexture* texture, const Image& image) override;
    void DestroyTexture(DeviceTexture* texture) override;
    std::size_t TextureCount() const override { return _textures.size(); }

private:
    SDL_Renderer* _renderer;
    // The textures made by CreateTexture and not destroyed yet.
    std::unordered_set<SDL_Texture*> _textures;
};

}  // namespace Korvel::Engine
