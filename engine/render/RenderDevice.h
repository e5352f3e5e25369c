#pragma once

#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace Korvel::Engine {

// The SDL renderer as textures see it. The Renderer owns the device in a shared pointer and textures
// keep weak references to it: a texture destroys its SDL copy while the device lives, and the device
// destroys the copies that are left when it goes, so neither side touches a freed SDL texture.
class RenderDevice {
  public:
    explicit RenderDevice(SDL_Renderer& renderer) : _renderer(&renderer) {}
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Handle() const { return _renderer; }
    // A streaming-free RGBA texture with alpha blending and linear filtering; null on failure (logged).
    SDL_Texture* CreateTexture(int width, int height);
    void DestroyTexture(SDL_Texture* texture);
    std::size_t TextureCount() const { return _textures.size(); }
    // Set when no other device will draw the textures this one draws (the desktop window: screenshots
    // come from a software target only in headless runs), so textures may free their pixels once
    // uploaded here.
    void SetSoleUser(bool sole) { _soleUser = sole; }
    bool IsSoleUser() const { return _soleUser; }

  private:
    SDL_Renderer* _renderer;
    std::unordered_set<SDL_Texture*> _textures;
    bool _soleUser = false;
};

}  // namespace Korvel::Engine
