#include "engine/sdl/SdlFontLoader.h"

#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlFontFace.h"

#include <algorithm>

namespace Korvel::Engine {

SdlFontLoader::SdlFontLoader() = default;

SdlFontLoader::~SdlFontLoader() = default;

std::unique_ptr<Font> SdlFontLoader::Open(const std::filesystem::path& file, int pixelSize) {
    std::shared_ptr<SdlFontFace> face = _faces[file].lock();
    if (!face) {
        face = SdlFontFace::Open(file, pixelSize);
        if (!face)
            return nullptr;
        _faces[file] = face;
    }
    return SdlFont::Open(std::move(face), pixelSize);
}

std::size_t SdlFontLoader::OpenFaces() const {
    return static_cast<std::size_t>(
        std::count_if(_faces.begin(), _faces.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

}  // namespace Korvel::Engine
