#pragma once

#include <filesystem>
#include <memory>

namespace Korvel::Engine {

class Font;

// The font backend: opens a font file at a pixel size. The SDL backend rasterises with SDL_ttf; the
// null backend lays text out with fixed metrics and draws nothing.
class IFontLoader {
public:
    virtual ~IFontLoader() = default;
    // Null, with a logged error, when the file cannot be opened as a font.
    virtual std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize) = 0;
};

}  // namespace Korvel::Engine
