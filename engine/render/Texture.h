#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Engine {

class RenderDevice;
struct DeviceTexture;

// An RGBA8 picture in memory with copies on the renderers that drew it, made on first use and
// refreshed after the picture changes. On a device that is the only one ever to draw it (the desktop
// window), the pixels in memory go once they are uploaded, so the picture is not held twice; its size
// and version stay. Shared through std::shared_ptr by sprites, labels and draw lists; main thread only.
class Texture {
public:
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    // The pixels; empty once a sole device has its copy.
    const Image& GetImage() const { return _image; }
    // Replaces the picture; renderer copies update on their next use (in place when the size is kept).
    void SetImage(Image image);
    // Every pixel fully covers what lies under it, so a renderer may copy it without blending.
    bool Opaque() const { return _opaque; }
    // Counts SetImage calls, so callers can tell whether a picture was rebuilt.
    std::uint64_t Version() const { return _version; }

    // The renderer's copy, made or refreshed as needed; null for an empty picture or on failure.
    DeviceTexture* BackendFor(const std::shared_ptr<RenderDevice>& device) const;

private:
    struct Backend {
        std::weak_ptr<RenderDevice> device;
        DeviceTexture* handle = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };

    mutable Image _image;
    int _width = 0, _height = 0;
    bool _opaque = false;
    std::uint64_t _version = 0;
    mutable bool _releaseLogged = false;
    mutable std::vector<Backend> _backends;
};

}  // namespace Korvel::Engine
