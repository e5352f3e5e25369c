#pragma once

#include "engine/render/IFontLoader.h"

#include <map>

namespace Korvel::Engine {

class SdlFontFile;

// Opens fonts with SDL_ttf: the font backend of the window and of the software target. The sizes opened
// from one file share its few faces (SdlFontFile) while any of them is open, so however many sizes label
// fitting probes, a file takes at most SdlFontFile::MAX_FACES faces.
class SdlFontLoader final : public IFontLoader {
public:
    SdlFontLoader();
    ~SdlFontLoader() override;

    std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize) override;
    // The faces of the files that have a size open.
    std::size_t OpenFaces() const;

private:
    std::map<std::filesystem::path, std::weak_ptr<SdlFontFile>> _files;
};

}  // namespace Korvel::Engine
