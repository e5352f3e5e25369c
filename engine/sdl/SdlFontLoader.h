#pragma once

#include "engine/render/IFontLoader.h"

namespace Korvel::Engine {

// Opens fonts with SDL_ttf: the font backend of the window and of the software target.
class SdlFontLoader final : public IFontLoader {
public:
    std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize) override;
};

}  // namespace Korvel::Engine
