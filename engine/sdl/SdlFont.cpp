#include "engine/sdl/SdlFont.h"

#include "engine/sdl/SdlFontFile.h"
#include "engine/sdl/SdlSurfaces.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

namespace Korvel::Engine {

std::unique_ptr<SdlFont> SdlFont::Open(std::shared_ptr<SdlFontFile> file, int pixelSize) {
    TTF_Font* font = file ? file->At(pixelSize) : nullptr;
    if (font == nullptr)
        return nullptr;
    std::unique_ptr<SdlFont> opened(new SdlFont(std::move(file), pixelSize));
    opened->_ascent = TTF_FontAscent(font);
    opened->_descent = TTF_FontDescent(font);
    opened->_height = TTF_FontHeight(font);
    opened->_lineSkip = TTF_FontLineSkip(font);
    return opened;
}

SdlFont::~SdlFont() = default;

bool SdlFont::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(_file->AnySize(), codepoint) != 0;
}

int SdlFont::Kerning(char32_t previous, char32_t codepoint) const {
    const std::uint64_t pair = std::uint64_t(previous) << 32 | codepoint;
    if (auto found = _kerning.find(pair); found != _kerning.end())
        return found->second;
    TTF_Font* font = _file->At(_pixelSize);
    const int kerning = font ? TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint) : 0;
    if (_kerning.size() >= MAX_KERNING_PAIRS)
        _kerning.clear();
    _kerning.emplace(pair, kerning);
    return kerning;
}

Glyph SdlFont::Render(char32_t codepoint) const {
    Glyph glyph;
    TTF_Font* font = _file->At(_pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (font == nullptr || TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return glyph;
    glyph.advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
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
    TTF_Font* font = _file->At(_pixelSize);
    if (font == nullptr)
        return {};
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        return {};
    Image image = SdlSurfaces::ToImage(*rendered);
    SDL_FreeSurface(rendered);
    // SDL_ttf keeps the pixels of each rendered glyph in a cache of its own (up to 256 per font); the
    // caller keeps this picture, and a colour emoji font would otherwise hold ~70 KB for every emoji
    // ever drawn.
    _file->ForgetRenderedGlyphs(_pixelSize);
    return image;
}

}  // namespace Korvel::Engine
