#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace Korvel::Engine {

// One RGBA8 pixel, straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel From(Color c) {
        return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Pixel&) const = default;
};

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// An RGBA8 picture in memory: rows top to bottom, four bytes a pixel in R, G, B, A order.
// Textures, procedural sprites, text labels, PNG files and read-back render targets all use it.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    int Pitch() const { return _width * 4; }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    // Composites `source` over this image with its top-left at (x, y), clipped; source-over with
    // straight alpha, each source pixel multiplied by `tint`.
    void BlendFrom(const Image& source, int x, int y, Color tint = Color::White());
    // A copy resampled to a new size with a tent filter as wide as the scale step, in premultiplied
    // alpha: smooth when shrinking, no dark halos around transparent edges.
    Image Resized(int width, int height) const;
    // The smallest rectangle holding every pixel with alpha; empty when there is none.
    PixelRect OpaqueBounds() const;
    Image Cropped(const PixelRect& rect) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Korvel::Engine
