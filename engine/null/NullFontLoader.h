#pragma once

#include "engine/render/IFontLoader.h"

namespace Korvel::Engine {

// The null backend's fonts (see NullFont): the level tool, the logic tests and headless runs that
// draw nothing lay text out without a rasteriser.
class NullFontLoader final : public IFontLoader {
public:
    std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize) override;
};

}  // namespace Korvel::Engine
