#pragma once

#include "engine/render/Glyph.h"

#include <cstdint>
#include <unordered_map>

namespace Korvel::Engine {

class Font;

// Rendered glyphs by (font, codepoint, pixel size), so a label that changes every frame only
// composes pictures it already has. Pointers stay valid until Trim() drops the cache.
class GlyphCache {
public:
    static constexpr std::size_t MAX_GLYPHS = 4096;

    // `pixelSize` other than the font's own scales the glyph (bitmap emoji shown at a text size).
    const Glyph& Get(const Font& font, char32_t codepoint, int pixelSize);
    // Empties the cache when it has outgrown MAX_GLYPHS; call where no glyph pointer is held.
    void Trim();
    std::size_t Size() const { return _glyphs.size(); }

private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
};

}  // namespace Korvel::Engine
