#pragma once

#include <cstddef>

namespace Korvel::Engine {

class Image;

// A backend's own texture; only the device that made it knows what it is.
struct DeviceTexture;

// A renderer's textures as Texture sees them. The Renderer owns the device in a shared pointer and
// textures keep weak references to it: a texture destroys its copy while the device lives, and the
// device destroys the copies that are left when it goes, so neither side touches a freed texture.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // An RGBA texture with alpha blending and linear filtering; null on failure (logged).
    virtual DeviceTexture* CreateTexture(int width, int height) = 0;
    // Replaces the pixels of a texture of the image's size.
    virtual void UpdateTexture(DeviceTexture* texture, const Image& image) = 0;
    virtual void DestroyTexture(DeviceTexture* texture) = 0;
    virtual std::size_t TextureCount() const = 0;

    // Set when no other device will draw the textures this one draws (the desktop window: screenshots
    // come from a software target only in headless runs), so textures may free their pixels once
    // uploaded here.
    void SetSoleUser(bool sole) { _soleUser = sole; }
    bool IsSoleUser() const { return _soleUser; }

private:
    bool _soleUser = false;
};

}  // namespace Korvel::Engine
