#pragma once

#include <filesystem>
#include <memory>

typedef struct _TTF_Font TTF_Font;

namespace Korvel::Engine {

// A font file opened once with SDL_ttf and shared by every pixel size opened from it (SdlFont): a face
// with its shaping tables and glyph cache costs about 150 KB, and fitting a label probes many sizes.
// The face is set to a size before each use that depends on it; switching sizes empties SDL_ttf's
// glyph cache, which the font library's own cache of rendered glyphs makes up for.
class SdlFontFace {
public:
    // Null, with a logged error, when the file cannot be opened as a font.
    static std::shared_ptr<SdlFontFace> Open(const std::filesystem::path& file, int pixelSize);
    ~SdlFontFace();
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    // The face set to `pixelSize`; null, logged, when SDL_ttf cannot set it.
    TTF_Font* At(int pixelSize);
    // The face at whatever size it has, for what no size changes (which glyphs the file has).
    TTF_Font* AnySize() const { return _font; }
    // Drops the pixels SDL_ttf keeps of each glyph it rendered (up to 256 per face).
    void ForgetRenderedGlyphs();

private:
    SdlFontFace(TTF_Font* font, std::filesystem::path file, int pixelSize)
        : _font(font), _file(std::move(file)), _pixelSize(pixelSize) {}
    bool SetSize(int pixelSize);

    TTF_Font* _font;
    std::filesystem::path _file;
    int _pixelSize;
};

}  // namespace Korvel::Engine
