#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Glyph.h"

typedef struct _TTF_Font TTF_Font;

namespace Korvel::Engine {

// One font file opened with SDL_ttf at one pixel size. Bitmap colour fonts (emoji) have fixed
// strikes: SDL_ttf picks the strike and the size only names it.
class Font {
  public:
    // Null, with a logged error, when the file cannot be opened as a font.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return _pixelSize; }
    int Ascent() const;
    int Descent() const;  // negative: below the baseline
    int Height() const;
    int LineSkip() const;

    bool HasGlyph(char32_t codepoint) const;
    int Kerning(char32_t previous, char32_t codepoint) const;
    // The glyph in white (colour glyphs in colour); an empty picture for blanks and failures.
    Glyph Render(char32_t codepoint) const;
    // SDL_ttf keeps the pixels of each rendered glyph in a cache of its own (up to 256 per font); a caller
    // that keeps its own pictures drops them, or a colour emoji font holds ~70 KB for every emoji ever drawn.
    void DropRenderedGlyphs() const;
    TTF_Font* Handle() const { return _font; }

  private:
    Font(TTF_Font* font, int pixelSize) : _font(font), _pixelSize(pixelSize) {}

    TTF_Font* _font;
    int _pixelSize;
};

}  // namespace Korvel::Engine
