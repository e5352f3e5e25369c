/*
 * Paints shapes pixel by pixel from their geometry, with no state kept between calls. Apart from
 * the gradients, each painter measures a signed distance from the pixel's centre to the outline,
 * turns it into coverage with a clamped ramp, and scales the alpha by it, which gives smooth edges
 * without supersampling. Colours stay floating-point with straight alpha until the last step
 * rounds them to bytes. Rows run downwards, so a negative y offset points up.
 */
#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Korvel::Engine {

namespace {

constexpr float PI = 3.14159265358979f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Signed distance from p to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(Vector2 p, Vector2 halfSize, float radius) {
    // q is measured from the centre of the corner's arc. For half size (50, 30) and radius 10, the
    // point (50, 0) gives q = (10, -20) and distance 0; the origin gives -30, the way to the
    // nearest edge.
    const Vector2 q{std::abs(p.x) - halfSize.x + radius, std::abs(p.y) - halfSize.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Signed distance to a closed polygon (negative inside), by edge distance and crossing parity.
template <std::size_t N>
float PolygonDistance(Vector2 p, const std::array<Vector2, N>& v) {
    float best = 1e30f;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is included.
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        // The clamp keeps the nearest point on the edge itself rather than on its extended line.
        // Neighbouring vertices must differ, or the divisor is zero.
        const float t = Clamp01((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y));
        best = std::min(best, (w - e * t).Magnitude());
        // Comparing with > on both ends counts a shared vertex once and rules out horizontal
        // edges, whose height would be a zero divisor in the next condition.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
            inside = !inside;
        }
    }
    return inside ? -best : best;
}

// Source-over of straight-alpha colours.
Color Over(Color top, Color below) {
    const float a = top.a + below.a * (1 - top.a);
    // Nothing visible in either layer: keep the top colour at zero alpha instead of dividing by
    // zero.
    if (a <= 0)
        return top.WithAlpha(0);
    auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

// A 4x4 ordered dither, in fractions of one 8-bit step, so long soft gradients show no bands.
float Dither(int x, int y) {
    static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Ranges evenly from -0.469 to 0.469 and averages zero. A channel at 127.5 therefore becomes
    // 127 in half the cells of a tile and 128 in the other half.
    return (BAYER[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
}

Pixel ToPixel(Color c, float dither = 0) {
    auto channel = [&](float v) {
        // Adding 0.5 before truncating rounds to nearest. The dither stays below half a step, so
        // exact 0 and 1 still map to 0 and 255.
        return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f + dither, 0.0f, 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

int ShapeRasterizer::ShadowMargin(const RoundedRectStyle& style) {
    if (style.shadow.a <= 0)
        return 1;
    // 1.5 times the blur is three sigmas of the shadow painted by RoundedRect. The larger offset
    // is applied on all sides to keep the card centred: blur 8 with offset (0, 4) gives 12 + 4 + 1
    // = 17.
    return static_cast<int>(std::ceil(1.5f * style.shadowBlur + std::max(std::abs(style.shadowOffset.x),
                                                                         std::abs(style.shadowOffset.y)))) +
           1;
}

Image ShapeRasterizer::RoundedRect(const RoundedRectStyle& s) {
    const int margin = ShadowMargin(s);
    const int width = std::max(s.size.x, 1) + 2 * margin, height = std::max(s.size.y, 1) + 2 * margin;
    Image image(width, height);
    const Vector2 centre{width / 2.0f, height / 2.0f};
    const Vector2 half{s.size.x / 2.0f, s.size.y / 2.0f};
    // A radius over half the shorter side would break the distance formula; a 100 by 40 card asked
    // for 30 gets 20.
    const float radius = std::clamp(s.cornerRadius, 0.0f, std::min(half.x, half.y));
    // The blurred shadow of a box edge is a Gaussian's integral: erfc of the distance over sigma.
    const float sigma = std::max(s.shadowBlur / 2, 0.5f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vector2 p = Vector2(x + 0.5f, y + 0.5f) - centre;
            const float d = RoundedBoxDistance(p, half, radius);
            Color shadow = s.shadow;
            if (s.shadow.a > 0) {
                const float shadowDistance = RoundedBoxDistance(p - s.shadowOffset, half, radius);
                // On the shadow's outline erfc(0) = 1 gives half the alpha; far inside it nears
                // the full value, and three sigmas outside about 0.1 percent is left.
                shadow.a *= 0.5f * std::erfc(shadowDistance / (sigma * 1.41421356f));
            }
            const float t = Clamp01((p.y + half.y) / std::max(s.size.y, 1));
            Color face = Color::Lerp(s.top, s.bottom, t);
            if (s.borderWidth > 0) {
                // The border fades in towards the inside: at width 2 its coverage is 0 at d =
                // -2.5, a half at -2 and full from -1.5. Its outer edge is cut together with the
                // face by the next step.
                const Color border = s.border.WithAlpha(s.border.a * Clamp01(d + s.borderWidth + 0.5f));
                face = Over(border, face);
            }
            const Color card = face.WithAlpha(face.a * Clamp01(0.5f - d));
            Color out = Over(card, shadow);
            // Invisible pixels still need a sensible colour, because linear filtering blends them
            // with visible neighbours and black would show as a fringe.
            if (out.a <= 0)
                out = (d < 1 ? face : s.shadow).WithAlpha(0);
            image.At(x, y) = ToPixel(out);
        }
    }
    return image;
}

Image ShapeRasterizer::Gradient(const GradientStyle& style) {
    return GlowingGradient(style, {});
}

Image ShapeRasterizer::GlowingGradient(const GradientStyle& s, const GlowStyle& glow) {
    const int width = std::max(s.size.x, 1), height = std::max(s.size.y, 1);
    Image image(width, height);
    // A radius of zero lights nothing: no squared distance is below it, so the division by the
    // radius is not reached.
    const float radiusSquared = glow.radius * glow.radius;
    for (int y = 0; y < height; ++y) {
        const float v = (y + 0.5f) / height;
        const float dy = y + 0.5f - glow.centre.y;
        for (int x = 0; x < width; ++x) {
            // Directions other than Vertical average the horizontal and vertical fractions, so the
            // colour runs from the top-left to the bottom-right corner.
            const float t = s.direction == GradientDirection::Vertical ? v : ((x + 0.5f) / width + v) / 2;
            Color colour = Color::Lerp(s.from, s.to, t);
            const float dx = x + 0.5f - glow.centre.x;
            // A full-screen glow covers most pixels: the square root only inside it.
            if (const float d2 = dx * dx + dy * dy; d2 < radiusSquared) {
                // The light falls off linearly: a quarter of the radius from the centre, three
                // quarters of its alpha remain.
                const Color light = glow.color.WithAlpha(glow.color.a * (1 - std::sqrt(d2) / glow.radius));
                // Over an opaque colour, source-over reduces to a plain blend, which saves the
                // division and keeps alpha at 1.
                colour =
                    colour.a >= 1 ? Color::Lerp(colour, light.WithAlpha(1), light.a) : Over(light, colour);
            }
            image.At(x, y) = ToPixel(colour, Dither(x, y));
        }
    }
    return image;
}

Image ShapeRasterizer::Star(const StarStyle& s) {
    const int size = std::max(s.size, 4);
    Image image(size, size);
    const float softness = std::max(s.softness, 0.5f);
    // The widest tips reach sin(72°) of the tip radius sideways; the box runs from -1 to cos(36°)
    // vertically, so the centre moves down by half the difference to centre the star in its picture.
    const float outer = (size / 2.0f - softness - 0.5f) / std::sin(2 * PI / 5);
    const float inner = outer * std::clamp(s.innerRatio, 0.1f, 1.0f);
    // For size 64 and softness 1, outer is about 32.1 and the centre's y about 35.1; the top tip
    // then lies near 3 and the lower tips near 61, leaving equal room.
    const Vector2 centre{size / 2.0f, size / 2.0f + outer * (1 - std::cos(PI / 5)) / 2};
    std::array<Vector2, 10> points;
    for (int k = 0; k < 10; ++k) {
        // Starts straight up and turns 36° a step, with tips at even k and notches at odd k.
        const float angle = -PI / 2 + k * PI / 5;
        const float r = k % 2 == 0 ? outer : inner;
        points[k] = centre + Vector2(std::cos(angle), std::sin(angle)) * r;
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float d = PolygonDistance(p, points);
            const Color colour = Color::Lerp(s.core, s.color, Clamp01(Vector2::Distance(p, centre) / outer));
            // The fade is softness pixels wide and centred on the outline: at softness 4 it runs
            // from full at d = -2 to nothing at d = 2.
            image.At(x, y) = ToPixel(colour.WithAlpha(colour.a * Clamp01(0.5f - d / softness)));
        }
    }
    return image;
}

Image ShapeRasterizer::Circle(const CircleStyle& s) {
    const int size = std::max(s.diameter, 2);
    Image image(size, size);
    const float softness = std::max(s.softness, 0.5f);
    // Pulled in by half the softness so the fade ends at the picture's edge: diameter 64 with
    // softness 4 gives radius 30 and zero alpha at 32.
    const float radius = size / 2.0f - softness / 2;
    const Vector2 centre{size / 2.0f, size / 2.0f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = Vector2::Distance({x + 0.5f, y + 0.5f}, centre);
            // A ring is measured from the middle line of its band. With radius 30 and thickness 6
            // that line is at 27, and the band covers 24 to 30; without thickness the disc is
            // filled.
            const float d =
                s.thickness > 0 ? std::abs(r - (radius - s.thickness / 2)) - s.thickness / 2 : r - radius;
            image.At(x, y) = ToPixel(s.color.WithAlpha(s.color.a * Clamp01(0.5f - d / softness)));
        }
    }
    return image;
}

}  // namespace Korvel::Engine
