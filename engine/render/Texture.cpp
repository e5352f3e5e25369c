/*
 * Holds one picture in memory and a list of per-device copies, matched to it by version number.
 * SetImage only raises the version; the upload waits until BackendFor is called for a device.
 * Devices are held weakly, so a handle is destroyed through its device only while that device
 * lives.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Korvel::Engine {

Texture::Texture(Image image) : _image(std::move(image)) {}

Texture::~Texture() {
    for (Backend& backend : _backends) {
        if (auto device = backend.device.lock())
            device->DestroyTexture(backend.handle);
    }
}

void Texture::SetImage(Image image) {
    _image = std::move(image);
    ++_version;
}

SDL_Texture* Texture::BackendFor(const std::shared_ptr<RenderDevice>& device) const {
    if (_image.Empty())
        return nullptr;
    // Entries of dead devices go without a destroy call, as no device is left to make it.
    std::erase_if(_backends, [](const Backend& b) { return b.device.expired(); });
    auto found = std::find_if(_backends.begin(), _backends.end(),
                              [&](const Backend& b) { return b.device.lock() == device; });
    if (found != _backends.end() && found->version == _version)
        return found->handle;
    // The update below writes the whole texture, so a copy of another size must be replaced first.
    if (found != _backends.end() && (found->width != Width() || found->height != Height())) {
        device->DestroyTexture(found->handle);
        _backends.erase(found);
        found = _backends.end();
    }
    if (found == _backends.end()) {
        SDL_Texture* handle = device->CreateTexture(Width(), Height());
        if (handle == nullptr)
            return nullptr;
        _backends.push_back({device, handle, _version, Width(), Height()});
        found = std::prev(_backends.end());
    }
    SDL_UpdateTexture(found->handle, nullptr, _image.Data(), _image.Pitch());
    found->version = _version;
    return found->handle;
}

}  // namespace Korvel::Engine
