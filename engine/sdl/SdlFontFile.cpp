/*
 * Keeps a small pool of SDL_ttf faces for one font file and hands out the one standing at a
 * requested pixel size. Open makes the first face before a caller gets the object, so AnySize
 * always has one to return. At finds, adds or resizes faces, with _uses as a running clock that
 * ranks them by last use. The returned TTF_Font stays owned here, and a later At may set it to
 * another size.
 */
#include "engine/sdl/SdlFontFile.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Korvel::Engine {

std::shared_ptr<SdlFontFile> SdlFontFile::Open(const std::filesystem::path& file, int pixelSize) {
    std::shared_ptr<SdlFontFile> opened(new SdlFontFile(file));
    if (opened->OpenFace(std::max(pixelSize, 1)) == nullptr)
        return nullptr;
    return opened;
}

SdlFontFile::~SdlFontFile() {
    for (const Face& face : _faces) {
        TTF_CloseFont(face.font);
        // Gives back the TTF_Init that OpenFace made for this face, once its font is closed.
        TTF_Quit();
    }
}

TTF_Font* SdlFontFile::OpenFace(int pixelSize) {
    // SDL_ttf counts its initialisations; each open face holds one.
    if (TTF_Init() != 0) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot start the font renderer: {0}", TTF_GetError()));
        return nullptr;
    }
    // At 72 dpi a point is a pixel.
    TTF_Font* font = TTF_OpenFontDPI(_file.c_str(), pixelSize, 72, 72);
    if (font == nullptr) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot open {0}: {1}", _file.string(), TTF_GetError()));
        // No face was made to hold this initialisation, so the destructor would not give it back.
        TTF_Quit();
        return nullptr;
    }
    _faces.push_back({font, pixelSize, ++_uses});
    return font;
}

TTF_Font* SdlFontFile::At(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto face = std::find_if(_faces.begin(), _faces.end(),
                             [pixelSize](const Face& f) { return f.pixelSize == pixelSize; });
    if (face != _faces.end()) {
        face->lastUse = ++_uses;
        return face->font;
    }
    if (_faces.size() < MAX_FACES)
        return OpenFace(pixelSize);
    // With the pool full at sizes 10 to 15 and 10 unused the longest, a request for 20 turns the
    // face of 10 into 20.
    Face& oldest = *std::min_element(_faces.begin(), _faces.end(),
                                     [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
    oldest.lastUse = ++_uses;
    return SetSize(oldest, pixelSize) ? oldest.font : nullptr;
}

void SdlFontFile::ForgetRenderedGlyphs(int pixelSize) {
    // Setting the size again is SDL_ttf's only way to empty its cache.
    for (Face& face : _faces) {
        if (face.pixelSize == pixelSize)
            SetSize(face, pixelSize);
    }
}

bool SdlFontFile::SetSize(Face& face, int pixelSize) {
    if (TTF_SetFontSizeDPI(face.font, pixelSize, 72, 72) != 0) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot set {0} to {1} px: {2}", _file.string(), pixelSize,
                          TTF_GetError()));
        // At looks for sizes of 1 and up, so it cannot find this face by size; it can still be
        // picked as the least recently used and set again.
        face.pixelSize = 0;
        return false;
    }
    face.pixelSize = pixelSize;
    return true;
}

}  // namespace Korvel::Engine
