/*
 * Renders a glyph on its first request, scales it when the wanted size differs from the font's,
 * and returns references into the map from then on.
 */
#include "engine/render/GlyphCache.h"

#include "engine/render/Font.h"

#include <cmath>
#include <functional>

namespace Korvel::Engine {

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const noexcept {
    const std::size_t h = std::hash<const void*>()(k.font);
    // The size takes the low 20 bits and the codepoint the bits above, so sizes below 2^20 do not
    // overlap it.
    return h ^ (std::hash<std::uint64_t>()((std::uint64_t(k.codepoint) << 20) ^ std::uint64_t(k.pixelSize)) +
                0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

const Glyph& GlyphCache::Get(const Font& font, char32_t codepoint, int pixelSize) {
    const Key key{&font, codepoint, pixelSize};
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;
    Glyph glyph = font.Render(codepoint);
    if (pixelSize != font.PixelSize() && font.PixelSize() > 0) {
        const float scale = static_cast<float>(pixelSize) / font.PixelSize();
        // Rounds to nearest: an advance of 136 at size 109 becomes 20 at size 16.
        auto scaled = [&](int v) { return static_cast<int>(std::lround(v * scale)); };
        if (!glyph.image.Empty()) {
            glyph.image = glyph.image.Resized(std::max(1, scaled(glyph.image.Width())),
                                              std::max(1, scaled(glyph.image.Height())));
        }
        glyph.left = scaled(glyph.left);
        glyph.top = scaled(glyph.top);
        glyph.advance = scaled(glyph.advance);
    }
    // References to unordered_map elements survive rehashing, so later insertions leave this one
    // valid.
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

void GlyphCache::Trim() {
    if (_glyphs.size() > MAX_GLYPHS)
        _glyphs.clear();
}

}  // namespace Korvel::Engine
