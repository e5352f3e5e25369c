/*
 * Implements the in-memory picture: compositing, resampling, trimming and cropping over one
 * row-major pixel vector. Blending and cropping first reduce their request to the overlap with the
 * picture and leave before touching pixels if nothing remains, because At does no range check.
 * Resampling is separable: a table of weights is built per axis, then one pass runs along rows and
 * a second down columns. Pixels are stored with straight alpha, so code that averages them has to
 * weight colours by alpha and divide it out again.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Korvel::Engine {

// Negative sizes become zero. The pixel count reads _width and _height, so both must stay declared
// before _pixels; the cast makes the product a std::size_t rather than an int.
Image::Image(int width, int height, Pixel fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

void Image::BlendFrom(const Image& source, int x, int y, Color tint) {
    const int tr = Color::ToByte(tint.r), tg = Color::ToByte(tint.g), tb = Color::ToByte(tint.b),
              ta = Color::ToByte(tint.a);
    // The clip is in source coordinates: with x = -3 the first three source columns are skipped,
    // and column 3 lands on target column 0.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(source.Width(), _width - x), y1 = std::min(source.Height(), _height - y);
    if (x1 <= x0 || y1 <= y0)
        return;
    for (int sy = y0; sy < y1; ++sy) {
        const Pixel* src = &source.At(x0, sy);
        Pixel* dst = &At(x + x0, y + sy);
        for (int i = 0; i < x1 - x0; ++i) {
            const Pixel s = src[i];
            // Integer division truncates but keeps full values exact: 255 * 255 / 255 is 255, so
            // an opaque pixel under a white tint is copied unchanged.
            const int sa = s.a * ta / 255;
            if (sa == 0)
                continue;
            Pixel& d = dst[i];
            const int sr = s.r * tr / 255, sg = s.g * tg / 255, sb = s.b * tb / 255;
            // With an opaque source or an empty destination da would be 0 and the general formula
            // would give the same result, so the divisions are skipped.
            if (sa == 255 || d.a == 0) {
                d = {static_cast<std::uint8_t>(sr), static_cast<std::uint8_t>(sg),
                     static_cast<std::uint8_t>(sb), static_cast<std::uint8_t>(sa)};
                continue;
            }
            // Straight-alpha source-over: out = s + d (1 - sa), colours weighted by their alpha.
            const int da = d.a * (255 - sa) / 255;
            // oa is at least 1, since sa is not 0 here, and at most 255. White at sa 128 over
            // opaque black gives da 127, oa 255 and a channel of 128.
            const int oa = sa + da;
            d.r = static_cast<std::uint8_t>((sr * sa + d.r * da) / oa);
            d.g = static_cast<std::uint8_t>((sg * sa + d.g * da) / oa);
            d.b = static_cast<std::uint8_t>((sb * sa + d.b * da) / oa);
            d.a = static_cast<std::uint8_t>(oa);
        }
    }
}

namespace {

// One axis of the resampling: weights of source samples for each output sample.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// Both sizes must be positive. Shrinking 4 samples to 2 gives scale 0.5 and radius 2; output 0 has
// its centre at 0.5 and raw weights 0.75, 0.75, 0.25 and 0, which are then divided by 1.75.
std::vector<Tap> Taps(int sourceSize, int targetSize) {
    const float scale = static_cast<float>(targetSize) / sourceSize;
    const float radius = std::max(1.0f, 1.0f / scale);
    std::vector<Tap> taps(targetSize);
    for (int o = 0; o < targetSize; ++o) {
        // Sample centres lie at half positions, so the halves are added and removed around the
        // scaling; without them the picture would shift.
        const float centre = (o + 0.5f) / scale - 0.5f;
        const int first = std::max(0, static_cast<int>(std::floor(centre - radius)));
        const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(centre + radius)));
        Tap& tap = taps[o];
        tap.first = first;
        float total = 0;
        for (int s = first; s <= last; ++s) {
            const float w = std::max(0.0f, 1.0f - std::abs(s - centre) / radius);
            tap.weights.push_back(w);
            total += w;
        }
        // Keeps the division below away from zero: if no sample has weight, the nearest one takes
        // it all.
        if (total <= 0) {
            tap.first = std::clamp(static_cast<int>(std::round(centre)), 0, sourceSize - 1);
            tap.weights.assign(1, 1.0f);
            total = 1;
        }
        // Weights must sum to one even where the tent is cut off at the border, or edges would
        // darken.
        for (float& w : tap.weights)
            w /= total;
    }
    return taps;
}

}  // namespace

Image Image::Resized(int width, int height) const {
    if (Empty() || width <= 0 || height <= 0)
        return Image(std::max(width, 0), std::max(height, 0));
    const std::vector<Tap> across = Taps(_width, width), down = Taps(_height, height);
    // Horizontal pass into premultiplied floats, then vertical pass back to straight bytes.
    std::vector<std::array<float, 4>> rows(static_cast<std::size_t>(width) * _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            const Tap& tap = across[x];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const Pixel& p = At(tap.first + static_cast<int>(k), y);
                // Weighting by alpha keeps the colour of transparent pixels out of the sum. Opaque
                // red and transparent black at equal weights stay pure red, at half alpha.
                const float w = tap.weights[k] * p.a;
                sum[0] += p.r * w;
                sum[1] += p.g * w;
                sum[2] += p.b * w;
                sum[3] += w;
            }
            rows[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        const Tap& tap = down[y];
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const auto& p = rows[static_cast<std::size_t>(tap.first + k) * width + x];
                for (int c = 0; c < 4; ++c)
                    sum[c] += p[c] * tap.weights[k];
            }
            // The output starts out transparent, so skipping leaves a valid pixel and avoids
            // dividing by zero alpha.
            if (sum[3] <= 0)
                continue;
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
            out.At(x, y) = {byte(sum[0] / sum[3]), byte(sum[1] / sum[3]), byte(sum[2] / sum[3]),
                            byte(sum[3])};
        }
    }
    return out;
}

PixelRect Image::OpaqueBounds() const {
    // The bounds start inverted, so the first pixel found sets all four; maxX still at -1 means
    // none was found. The maxima are inclusive, hence the + 1 in the result.
    int minX = _width, minY = _height, maxX = -1, maxY = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return {0, 0, 0, 0};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Image Image::Cropped(const PixelRect& rect) const {
    const int x0 = std::clamp(rect.x, 0, _width), y0 = std::clamp(rect.y, 0, _height);
    // The lower limit x0 keeps the width from going negative. A rectangle at x = -2 of width 5
    // yields columns 0 to 2: it is cut, not moved.
    const int x1 = std::clamp(rect.x + rect.width, x0, _width),
              y1 = std::clamp(rect.y + rect.height, y0, _height);
    Image out(x1 - x0, y1 - y0);
    if (out.Empty())
        return out;
    // Row lengths differ between the two images, so each row is copied by itself.
    for (int y = y0; y < y1; ++y)
        std::copy(&At(x0, y), &At(x0, y) + (x1 - x0), &out.At(0, y - y0));
    return out;
}

}  // namespace Korvel::Engine
