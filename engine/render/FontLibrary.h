#pragma once

#include "engine/render/GlyphCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Engine {

class Font;
class IFontLoader;
class Texture;

// Finds, opens and caches the fonts, by name and pixel size, and picks the glyph for each codepoint:
// the colour emoji font (scaled to the size) for codepoints shown as emoji by default or asked to
// be by U+FE0F, else the requested font when it has the glyph, else the emoji font, else the
// requested font's missing-glyph box. Font files come only from the font folders: KORVEL_FONTS_DIR
// alone when set, otherwise the folders of Debian's fonts-dejavu-core and fonts-noto-color-emoji.
// A font name is a bare file stem ("DejaVuSans-Bold"); anything else is refused.
class FontLibrary {
public:
    static constexpr std::string_view TEXT_FONT = "DejaVuSans";
    static constexpr std::string_view EMOJI_FONT = "NotoColorEmoji";
    // The pixels per em of Noto Color Emoji's only strike.
    static constexpr int EMOJI_NATIVE_SIZE = 109;

    // Opens the fonts it finds with the backend's loader.
    explicit FontLibrary(std::unique_ptr<IFontLoader> loader);
    FontLibrary(std::unique_ptr<IFontLoader> loader, std::vector<std::filesystem::path> folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static std::vector<std::filesystem::path> DefaultFolders();

    // Null when the font cannot be found or opened (logged once per name).
    Font* Get(std::string_view name, int pixelSize);
    Font* Emoji();
    // The glyph for `codepoint` (followed by `next`) in text set in `font`, which must be one of
    // this library's. Valid until TrimGlyphs().
    const Glyph& GlyphFor(Font& font, char32_t codepoint, char32_t next = 0);
    // Codepoints that show as colour emoji unless asked otherwise (DejaVu draws some of them in
    // outline), and any codepoint followed by the emoji variation selector.
    static bool IsEmojiPresentation(char32_t codepoint, char32_t next = 0);
    void TrimGlyphs() { _glyphs.Trim(); }

    // A colour emoji (one codepoint or a sequence) for icons, `height` pixels high (0: the font's
    // native strike, 128 pixels), resampled smoothly rather than left to the renderer's bilinear
    // scaling, which skips pixels when it shrinks a picture to less than half. Null, logged, when
    // the emoji font lacks it (logged once). Past MAX_UNHELD_EMOJI cached pictures, those no sprite
    // holds any more (a previous level's collection) are dropped, so long play stays flat.
    std::shared_ptr<const Texture> EmojiTexture(std::string_view utf8, int height = 0);
    static constexpr std::size_t MAX_UNHELD_EMOJI = 64;
    std::size_t CachedEmojiCount() const { return _emojiTextures.size(); }

private:
    std::filesystem::path Locate(std::string_view name);
    void DropUnheldEmoji();

    std::unique_ptr<IFontLoader> _loader;
    std::vector<std::filesystem::path> _folders;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>, std::less<>> _fonts;
    std::set<std::string, std::less<>> _missing;
    GlyphCache _glyphs;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Texture>> _emojiTextures;
};

}  // namespace Korvel::Engine
