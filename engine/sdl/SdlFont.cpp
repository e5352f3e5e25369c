#include "engine/sdl/SdlFont.h"

#include "engine/log/Log.h"
#include "engine/sdl/SdlSurfaces.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

namespace Korvel::Engine {

std::unique_ptr<SdlFont> SdlFont::Open(const std::filesystem::path& file, int pixelSize) {
    // SDL_ttf counts its initialisations; each open font holds one.
    if (TTF_Init() != 0) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot start the font renderer: {0}", TTF_GetError()));
        return nullptr;
    }
    // At 72 dpi a point is a pixel.
    TTF_Font* font = TTF_OpenFontDPI(file.c_str(), std::max(pixelSize, 1), 72, 72);
    if (font == nullptr) {
        Log::Error(Format("<b>[SdlFont]</b> Cannot open {0}: {1}", file.string(), TTF_GetError()));
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlFont>(new SdlFont(font, pixelSize));
}

SdlFont::~SdlFont() {
    TTF_CloseFont(_font);
    TTF_Quit();
}

int SdlFont::Ascent() const {
    return TTF_FontAscent(_font);
}
int SdlFont::Descent() const {
    return TTF_FontDescent(_font);
}
int SdlFont::Height() const {
    return TTF_FontHeight(_font);
}
int SdlFont::LineSkip() const {
    return TTF_FontLineSkip(_font);
}

bool SdlFont::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(_font, codepoint) != 0;
}

int SdlFont::Kerning(char32_t previous, char32_t codepoint) const {
    return TTF_GetFontKerningSizeGlyphs32(_font, previous, codepoint);
}

Glyph SdlFont::Render(char32_t codepoint) const {
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_font, codepoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        return glyph;  // blanks render nothing
    Image full = SdlSurfaces::ToImage(*rendered);
    SDL_FreeSurface(rendered);
    // SDL_ttf puts the pen where no ink falls left of or above the surface: x = max(0, -minX) and
    // the baseline at the ascent, lowered when the glyph rises above it.
    const int penX = std::max(0, -minX);
    const int baseline = Ascent() + std::max(0, maxY - Ascent());
    const PixelRect ink = full.OpaqueBounds();
    glyph.image = full.Cropped(ink);
    glyph.left = ink.x - penX;
    glyph.top = baseline - ink.y;
    for (int y = 0; y < glyph.image.Height() && !glyph.color; ++y) {
        for (int x = 0; x < glyph.image.Width(); ++x) {
            const Pixel& p = glyph.image.At(x, y);
            if (p.a > 0 && (p.r != 255 || p.g != 255 || p.b != 255)) {
                glyph.color = true;
                break;
            }
        }
    }
    return glyph;
}

Image SdlFont::RenderText(std::string_view utf8) const {
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        return {};
    Image image = SdlSurfaces::ToImage(*rendered);
    SDL_FreeSurface(rendered);
    // SDL_ttf keeps the pixels of each rendered glyph in a cache of its own (up to 256 per font); the
    // caller keeps this picture, and a colour emoji font would otherwise hold ~70 KB for every emoji
    // ever drawn. Setting the size again is SDL_ttf's only way to empty that cache.
    TTF_SetFontSizeDPI(_font, std::max(_pixelSize, 1), 72, 72);
    return image;
}

}  // namespace Korvel::Engine
