/*
 * Holds one picture and, per render device, a handle tagged with the version and size it was made
 * for. SetImage() swaps the pixels and raises the version; the upload waits until BackendFor()
 * finds an older tag. Devices are held weakly, so a texture does not keep one alive.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <utility>

namespace Korvel::Engine {

namespace {

bool AllOpaque(const Image& image) {
    const Pixel* pixels = image.Data();
    // Without this test an empty image would count as opaque, since all_of is true for an empty
    // range.
    return !image.Empty() &&
           std::all_of(pixels, pixels + static_cast<std::size_t>(image.Width()) * image.Height(),
                       [](const Pixel& p) { return p.a == 255; });
}

}  // namespace

Texture::Texture(Image image)
    : _image(std::move(image)),
      _width(_image.Width()),
      _height(_image.Height()),
      _opaque(AllOpaque(_image)) {}

Texture::~Texture() {
    for (Backend& backend : _backends) {
        // A device that is already gone is skipped, and its handle is left untouched.
        if (auto device = backend.device.lock())
            device->DestroyTexture(backend.handle);
    }
}

void Texture::SetImage(Image image) {
    _image = std::move(image);
    _width = _image.Width();
    _height = _image.Height();
    _opaque = AllOpaque(_image);
    ++_version;
}

DeviceTexture* Texture::BackendFor(const std::shared_ptr<RenderDevice>& device) const {
    if (Empty())
        return nullptr;
    std::erase_if(_backends, [](const Backend& b) { return b.device.expired(); });
    auto found = std::find_if(_backends.begin(), _backends.end(),
                              [&](const Backend& b) { return b.device.lock() == device; });
    if (found != _backends.end() && found->version == _version)
        return found->handle;
    // A handle is reused only at the same size; otherwise it is destroyed here and created again
    // below.
    if (found != _backends.end() && (found->width != Width() || found->height != Height())) {
        device->DestroyTexture(found->handle);
        _backends.erase(found);
        found = _backends.end();
    }
    if (found == _backends.end()) {
        DeviceTexture* handle = device->CreateTexture(Width(), Height());
        if (handle == nullptr)
            return nullptr;
        _backends.push_back({device, handle, _version, Width(), Height()});
        found = std::prev(_backends.end());
    }
    if (_image.Empty()) {
        // Only when a second device asks after the sole one took the pixels: a wiring fault, not data.
        if (!std::exchange(_releaseLogged, true))
            Log::Error(
                Format("<b>[Renderer]</b> A {0}x{1} picture was asked for after its pixels were released",
                       Width(), Height()));
        return nullptr;
    }
    device->UpdateTexture(found->handle, _image);
    found->version = _version;
    // The pixels may go only after the upload; size and opacity were stored apart from the image
    // and stay valid.
    if (device->IsSoleUser())
        _image = Image();
    return found->handle;
}

}  // namespace Korvel::Engine
