/*
 * Opens fonts by file and size, and lets the sizes of one file share an SdlFontFile through a map
 * of weak pointers, so the loader itself keeps no file open.
 */
#include "engine/sdl/SdlFontLoader.h"

#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlFontFile.h"

namespace Korvel::Engine {

SdlFontLoader::SdlFontLoader() = default;

SdlFontLoader::~SdlFontLoader() = default;

std::unique_ptr<Font> SdlFontLoader::Open(const std::filesystem::path& file, int pixelSize) {
    // A path seen for the first time gets an empty entry here, which locks to null just as an
    // expired one does.
    std::shared_ptr<SdlFontFile> opened = _files[file].lock();
    if (!opened) {
        opened = SdlFontFile::Open(file, pixelSize);
        if (!opened)
            return nullptr;
        _files[file] = opened;
    }
    return SdlFont::Open(std::move(opened), pixelSize);
}

std::size_t SdlFontLoader::OpenFaces() const {
    std::size_t faces = 0;
    for (const auto& [path, file] : _files) {
        if (const std::shared_ptr<SdlFontFile> open = file.lock())
            faces += open->FaceCount();
    }
    return faces;
}

}  // namespace Korvel::Engine
