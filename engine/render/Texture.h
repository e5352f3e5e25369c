#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

struct SDL_Texture;

namespace Korvel::Engine {

class RenderDevice;

// An RGBA8 picture in memory with copies on the renderers that drew it, made on first use and
// refreshed after the picture changes. Shared through std::shared_ptr by sprites, labels and draw
// lists; main thread only.
class Texture {
  public:
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _image.Width(); }
    int Height() const { return _image.Height(); }
    const Image& GetImage() const { return _image; }
    // Replaces the picture; renderer copies update on their next use (in place when the size is kept).
    void SetImage(Image image);
    // Counts SetImage calls, so callers can tell whether a picture was rebuilt.
    std::uint64_t Version() const { return _version; }

    // The renderer's copy, made or refreshed as needed; null for an empty picture or on failure.
    SDL_Texture* BackendFor(const std::shared_ptr<RenderDevice>& device) const;

  private:
    struct Backend {
        std::weak_ptr<RenderDevice> device;
        SDL_Texture* handle = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };

    Image _image;
    std::uint64_t _version = 0;
    mutable std::vector<Backend> _backends;
};

}  // namespace Korvel::Engine
