#pragma once

#include "engine/render/IFontLoader.h"

#include <map>

namespace Korvel::Engine {

class SdlFontFace;

// Opens fonts with SDL_ttf: the font backend of the window and of the software target. The sizes opened
// from one file share its face while any of them is open, so however many sizes label fitting probes,
// a file is in memory once.
class SdlFontLoader final : public IFontLoader {
public:
    SdlFontLoader();
    ~SdlFontLoader() override;

    std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize) override;
    // Files with a size open.
    std::size_t OpenFaces() const;

private:
    std::map<std::filesystem::path, std::weak_ptr<SdlFontFace>> _faces;
};

}  // namespace Korvel::Engine
