#pragma once

#include "engine/render/Font.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Korvel::Engine {

class SdlFontFile;

// A font file at one pixel size, drawn with SDL_ttf through the faces it shares with the file's other sizes.
class SdlFont final : public Font {
public:
    // Kerning pairs remembered per size: laying a label out again (fitting probes each size) then needs
    // no face at the size, whose glyphs SDL_ttf would load and hint anew after another size took it.
    static constexpr std::size_t MAX_KERNING_PAIRS = 256;

    // Null, with a logged error, when the file cannot be opened at the size.
    static std::unique_ptr<SdlFont> Open(std::shared_ptr<SdlFontFile> file, int pixelSize);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int PixelSize() const override { return _pixelSize; }
    int Ascent() const override { return _ascent; }
    int Descent() const override { return _descent; }
    int Height() const override { return _height; }
    int LineSkip() const override { return _lineSkip; }

    bool HasGlyph(char32_t codepoint) const override;
    int Kerning(char32_t previous, char32_t codepoint) const override;
    Glyph Render(char32_t codepoint) const override;
    Image RenderText(std::string_view utf8) const override;

private:
    SdlFont(std::shared_ptr<SdlFontFile> file, int pixelSize)
        : _file(std::move(file)), _pixelSize(pixelSize) {}

    std::shared_ptr<SdlFontFile> _file;
    int _pixelSize;
    // Read at opening, so that laying out and painting a label sets no size.
    int _ascent = 0;
    int _descent = 0;
    int _height = 0;
    int _lineSkip = 0;
    mutable std::unordered_map<std::uint64_t, int> _kerning;
};

}  // namespace Korvel::Engine
