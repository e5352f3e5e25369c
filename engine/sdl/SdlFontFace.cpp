#include "engine/sdl/SdlFontFace.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Korvel::Engine {

std::shared_ptr<SdlFontFace> SdlFontFace::Open(const std::filesystem::path& file, int pixelSize) {
    // SDL_ttf counts its initialisations; each open face holds one.
    if (TTF_Init() != 0) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot start the font renderer: {0}", TTF_GetError()));
        return nullptr;
    }
    // At 72 dpi a point is a pixel.
    pixelSize = std::max(pixelSize, 1);
    TTF_Font* font = TTF_OpenFontDPI(file.c_str(), pixelSize, 72, 72);
    if (font == nullptr) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot open {0}: {1}", file.string(), TTF_GetError()));
        TTF_Quit();
        return nullptr;
    }
    return std::shared_ptr<SdlFontFace>(new SdlFontFace(font, file, pixelSize));
}

SdlFontFace::~SdlFontFace() {
    TTF_CloseFont(_font);
    TTF_Quit();
}

TTF_Font* SdlFontFace::At(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    if (pixelSize == _pixelSize)
        return _font;
    return SetSize(pixelSize) ? _font : nullptr;
}

void SdlFontFace::ForgetRenderedGlyphs() {
    // Setting the size again is SDL_ttf's only way to empty its cache.
    if (_pixelSize > 0)
        SetSize(_pixelSize);
}

bool SdlFontFace::SetSize(int pixelSize) {
    if (TTF_SetFontSizeDPI(_font, pixelSize, 72, 72) != 0) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot set {0} to {1} px: {2}", _file.string(), pixelSize,
                          TTF_GetError()));
        // SDL_ttf may have left the face between sizes: the next use sets it again.
        _pixelSize = 0;
        return false;
    }
    _pixelSize = pixelSize;
    return true;
}

}  // namespace Korvel::Engine
