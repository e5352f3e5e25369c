#include "engine/sdl/SdlFontLoader.h"

#include "engine/sdl/SdlFont.h"

namespace Korvel::Engine {

std::unique_ptr<Font> SdlFontLoader::Open(const std::filesystem::path& file, int pixelSize) {
    return SdlFont::Open(file, pixelSize);
}

}  // namespace Korvel::Engine
