/*
 * Paints the board's pictures in memory and hands them out as sprites backed by a small cache.
 * Card, Glow and Background each ask Find for a texture; on a miss Find runs the matching Paint
 * function, wraps the image in a texture and stores it. PaintCard and PaintBackground start from a
 * ShapeRasterizer shape and blend detail over it through Mix, while PaintGlow writes only alpha
 * into a white image. The Paint functions are static and leave the cache alone; it changes only in
 * Find. CardPixelsFor rounds sizes so that nearby ones share an entry.
 */
#include "app/BoardArt.h"

#include "engine/render/ShapeRasterizer.h"
#include "engine/render/ShapeStyles.h"
#include "engine/render/Texture.h"
#include "engine/world/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvel::App {
namespace {

using Game::Settings::CollectionLook;

constexpr float TAU = 2 * std::numbers::pi_v<float>;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Uses floor, so negatives wrap upwards too: -0.25 gives 0.75, and a repeating pattern has no seam
// at zero.
float Fraction(float value) {
    return value - std::floor(value);
}

// Signed distance to a rounded box centred at the origin: negative inside.
float RoundedBoxDistance(Engine::Vector2 p, Engine::Vector2 half, float radius) {
    // Measured from the centre of the corner's arc. With half 50 and radius 20, the point (50, 0)
    // gives qx 20 and qy -30, so the distance is 20 + 0 - 20 = 0, on the edge; the centre gives
    // -30 - 20 = -50.
    const float qx = std::abs(p.x) - half.x + radius;
    const float qy = std::abs(p.y) - half.y + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Mixes `color` into the pixel by `amount`, keeping its alpha.
void Mix(Engine::Pixel& pixel, Engine::Color color, float amount) {
    if (amount <= 0)
        return;
    const auto mix = [amount](std::uint8_t channel, float target) {
        // The amount must not exceed 1: the cast to a byte does not clamp, so an overshoot would
        // wrap. A channel of 100 mixed with white by 0.35 becomes 154.
        return static_cast<std::uint8_t>(std::lround(channel + (target * 255.0f - channel) * amount));
    };
    pixel.r = mix(pixel.r, color.r);
    pixel.g = mix(pixel.g, color.g);
    pixel.b = mix(pixel.b, color.b);
}

// A small integer hash, so patterns are the same on every run.
float Hash(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    // The low 24 bits over 2^24 fit a float exactly, so the result is at least 0 and strictly
    // below 1.
    return static_cast<float>(n & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// How much of the face pattern covers a point of the face (u, v in 0..1 across the card).
float CardPatternCoverage(CollectionLook::CardPattern pattern, float u, float v, float pixel) {
    switch (pattern) {
        case CollectionLook::CardPattern::None:
            return 0;
        case CollectionLook::CardPattern::Dots: {
            constexpr float COUNT = 6;
            const float row = std::floor(v * COUNT);
            // Odd rows shift by half a cell, which staggers the dots.
            const float fx = Fraction(u * COUNT + 0.5f * std::fmod(row, 2.0f)) - 0.5f;
            const float fy = Fraction(v * COUNT) - 0.5f;
            // Dividing by COUNT turns cell units back into card widths, the unit of `pixel`. The
            // next line can then fade the dot's edge over one pixel, with half coverage exactly on
            // the circle.
            const float distance = (std::hypot(fx, fy) - 0.16f) / COUNT;
            return Clamp01(0.5f - distance / pixel);
        }
        case CollectionLook::CardPattern::Stripes:
            return Fraction((u + v) * 5) < 0.5f ? 1.0f : 0.0f;
        case CollectionLook::CardPattern::Checks:
            return (static_cast<int>(std::floor(u * 5)) + static_cast<int>(std::floor(v * 5))) % 2 == 0
                       ? 1.0f
                       : 0.0f;
        case CollectionLook::CardPattern::Waves:
            // Five bands down the card, each covering 28% of its period, bent by two full sine
            // periods across the width.
            return Fraction(v * 5 + 0.18f * std::sin(u * TAU * 2)) < 0.28f ? 1.0f : 0.0f;
    }
    return 0;
}

// A soft disc, optionally with a brighter rim, mixed in white over the picture.
void Bubble(Engine::Image& image, Engine::Vector2 centre, float radius, float fill, float rim) {
    // Only the disc's surroundings are visited, clipped to the image; a disc wholly outside leaves
    // an empty range, and At is never called out of bounds.
    const int left = std::max(0, static_cast<int>(centre.x - radius - 2));
    const int right = std::min(image.Width() - 1, static_cast<int>(centre.x + radius + 2));
    const int top = std::max(0, static_cast<int>(centre.y - radius - 2));
    const int bottom = std::min(image.Height() - 1, static_cast<int>(centre.y + radius + 2));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) - radius;
            const float inside = Clamp01(0.5f - d);
            // The rim lies just inside the disc: full where d is between -2 and -1, fading to
            // nothing at -3 and at 0.
            const float edge = Clamp01(1.5f - std::abs(d + 1.5f));
            Mix(image.At(x, y), Engine::Color::White(), fill * inside + rim * edge);
        }
}

void PaintBackgroundPattern(Engine::Image& image, CollectionLook::BackgroundPattern pattern) {
    const int width = image.Width(), height = image.Height();
    // Patterns scale with the shorter side, so a 540 by 960 picture gets a unit of about 77
    // pixels. The floor of 8 keeps the divisions below away from zero on tiny pictures.
    const float unit = std::max(8.0f, std::min(width, height) / 7.0f);
    switch (pattern) {
        case CollectionLook::BackgroundPattern::None:
            break;
        case CollectionLook::BackgroundPattern::Bubbles:
            for (std::uint32_t i = 0; i < 22; ++i) {
                // Each bubble takes three consecutive seeds of its own, so position and radius
                // vary independently and no two bubbles share a seed. The stars do the same with
                // four.
                const Engine::Vector2 centre{Hash(i * 3 + 1) * width, Hash(i * 3 + 2) * height};
                Bubble(image, centre, unit * (0.25f + 0.9f * Hash(i * 3 + 3)), 0.05f, 0.12f);
            }
            break;
        case CollectionLook::BackgroundPattern::Diamonds:
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const float fx = std::abs(Fraction(x / unit) - 0.5f);
                    // Odd columns move down half a cell. The sum of fx and fy is a diamond-shaped
                    // distance, and multiplying by unit below expresses it in pixels for a soft
                    // edge.
                    const float fy = std::abs(Fraction(y / unit + 0.5f * std::floor(x / unit)) - 0.5f);
                    Mix(image.At(x, y), Engine::Color::White(),
                        0.07f * Clamp01((0.24f - fx - fy) * unit + 0.5f));
                }
            break;
        case CollectionLook::BackgroundPattern::Stripes:
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    Mix(image.At(x, y), Engine::Color::White(),
                        Fraction((x + y) / (1.4f * unit)) < 0.5f ? 0.05f : 0.0f);
            break;
        case CollectionLook::BackgroundPattern::Stars:
            for (std::uint32_t i = 0; i < 140; ++i) {
                const Engine::Vector2 centre{Hash(i * 4 + 1) * width, Hash(i * 4 + 2) * height};
                const float size = Hash(i * 4 + 3);
                // Squaring the size favours small stars: 0.5 gives a radius of 1.05 pixels, while
                // the largest come close to 2.4.
                Bubble(image, centre, 0.6f + 1.8f * size * size, 0.25f + 0.6f * Hash(i * 4 + 4), 0);
            }
            break;
    }
}

// The edges darken a little, which keeps the eye on the board.
void Vignette(Engine::Image& image) {
    const float cx = image.Width() / 2.0f, cy = image.Height() / 2.0f;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            // The squared distance is about 2 in the corners and 1 at the middle of a side, so the
            // darkening is about 22% and 11% there and fades to nothing in the centre.
            Mix(image.At(x, y), Engine::Color::Black(), 0.22f * Clamp01((dx * dx + dy * dy) / 2));
        }
}

// Everything scales with the card, with floors that keep the thin parts visible when it is small:
// at 128 pixels the border is about 4.9, at 32 it is held at 2. PaintGlow repeats the corner ratio
// of one fifth, so change both together or the ring leaves the card's edge.
Engine::RoundedRectStyle CardStyle(const CollectionLook& look, int pixels) {
    Engine::RoundedRectStyle style;
    style.size = {pixels, pixels};
    style.cornerRadius = pixels / 5.0f;
    style.top = look.cardTop;
    style.bottom = look.cardBottom;
    style.border = look.frame;
    style.borderWidth = std::max(2.0f, pixels / 26.0f);
    style.shadow = look.shadow.WithAlpha(0.45f);
    style.shadowBlur = std::max(2.0f, pixels / 14.0f);
    style.shadowOffset = {0, std::max(1.0f, pixels / 24.0f)};
    return style;
}

int GlowHalo(int cardPixels) {
    return std::max(4, cardPixels / 6);
}

}  // namespace

BoardArt& BoardArt::Shared() {
    // A type local to this function serves as the world's key, so no other code can name the slot.
    struct Slot {
        BoardArt shared;
    };
    return Engine::World::Current().Get<Slot>().shared;
}

// Each value must stay at least 1: Find evicts when the count reaches it and relies on an entry of
// that kind being there to erase.
std::size_t BoardArt::Capacity(Kind kind) {
    switch (kind) {
        case Kind::Card:
            return 8;
        case Kind::Glow:
            return 2;
        case Kind::Background:
            return 3;
    }
    return 1;
}

int BoardArt::CardPixelsFor(float screenPixels) {
    // Rounds up, so a card is not painted smaller than it is shown until the maximum applies: 100
    // becomes 112, 20 becomes 32, and 300 becomes 304, then 256.
    const int stepped = static_cast<int>(std::ceil(screenPixels / CARD_STEP)) * CARD_STEP;
    return std::clamp(stepped, MIN_CARD_PIXELS, MAX_CARD_PIXELS);
}

Engine::Image BoardArt::PaintCard(const CollectionLook& look, int cardPixels) {
    const Engine::RoundedRectStyle style = CardStyle(look, cardPixels);
    Engine::Image image = Engine::ShapeRasterizer::RoundedRect(style);
    // The rasterized picture is larger than the card by the shadow's margin, so face coordinates
    // are shifted by it when the pixels are written.
    const int margin = Engine::ShapeRasterizer::ShadowMargin(style);
    const Engine::Vector2 half{cardPixels / 2.0f, cardPixels / 2.0f};
    const float pixel = 1.0f / cardPixels;
    for (int y = 0; y < cardPixels; ++y)
        for (int x = 0; x < cardPixels; ++x) {
            const Engine::Vector2 p{x + 0.5f - half.x, y + 0.5f - half.y};
            const float d = RoundedBoxDistance(p, half, style.cornerRadius);
            // Inside the frame only: pattern and gloss fade in over a pixel.
            const float inner = Clamp01(-(d + style.borderWidth + 0.5f));
            if (inner <= 0)
                continue;
            const float u = (x + 0.5f) * pixel, v = (y + 0.5f) * pixel;
            Engine::Pixel& out = image.At(x + margin, y + margin);
            // The pattern goes in before the gloss, so the gloss also lightens it. The gloss
            // starts at 35% on the top edge and is gone at 42% of the height.
            Mix(out, look.frame, 0.13f * inner * CardPatternCoverage(look.cardPattern, u, v, pixel));
            // A gloss over the upper part of the face, as if lit from above.
            Mix(out, Engine::Color::White(), 0.35f * inner * Clamp01(1 - v / 0.42f));
        }
    return image;
}

Engine::Image BoardArt::PaintGlow(int cardPixels) {
    const int halo = GlowHalo(cardPixels);
    const int size = cardPixels + 2 * halo;
    // White throughout and transparent at first; only alpha is written below, which leaves the
    // colour to the renderer's tint.
    Engine::Image image(size, size, Engine::Pixel{255, 255, 255, 0});
    const Engine::Vector2 half{cardPixels / 2.0f, cardPixels / 2.0f};
    const float ring = std::max(2.0f, cardPixels / 28.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the picture's centre against the card's half size, so d is 0 on the
            // card's edge and the halo gets the rest.
            const Engine::Vector2 p{x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f};
            const float d = RoundedBoxDistance(p, half, cardPixels / 5.0f);
            // A bright ring over the card's edge, a halo falling off outside; the face stays clear.
            const float alpha = d < 0 ? Clamp01(d + ring + 0.5f) : std::exp(-d / (halo / 2.5f)) * 0.85f;
            // For a 128-pixel card the ring is solid about 4 pixels inwards and gone after 5.
            // Outside, alpha starts at 0.85 and has dropped to about 0.07 at the end of the
            // 21-pixel halo.
            image.At(x, y).a = Engine::Color::ToByte(alpha);
        }
    return image;
}

Engine::Image BoardArt::PaintBackground(const CollectionLook& look, Engine::Vector2Int size) {
    Engine::GradientStyle style;
    // A side of zero, as from a window without area, still gives a one-pixel picture.
    style.size = {std::max(size.x, 1), std::max(size.y, 1)};
    style.from = look.backgroundTop;
    style.to = look.backgroundBottom;
    Engine::Image image = Engine::ShapeRasterizer::Gradient(style);
    PaintBackgroundPattern(image, look.backgroundPattern);
    Vignette(image);
    return image;
}

template <class Paint>
std::shared_ptr<const Engine::Texture> BoardArt::Find(Kind kind, const CollectionLook& look,
                                                      Engine::Vector2Int size, Paint&& paint) {
    std::size_t sameKind = 0;
    for (const Entry& entry : _entries)
        if (entry.kind == kind) {
            // The glow is the same for every look, so only its size has to match.
            if (entry.size == size && (kind == Kind::Glow || entry.look == look))
                return entry.texture;
            ++sameKind;
        }
    // The oldest of its kind gives way.
    if (sameKind >= Capacity(kind))
        _entries.erase(std::find_if(_entries.begin(), _entries.end(),
                                    [kind](const Entry& entry) { return entry.kind == kind; }));
    auto texture = std::make_shared<const Engine::Texture>(paint());
    _entries.push_back({kind, look, size, texture});
    return texture;
}

Engine::Sprite BoardArt::Card(const CollectionLook& look, int cardPixels, float cardSize) {
    auto texture =
        Find(Kind::Card, look, {cardPixels, cardPixels}, [&] { return PaintCard(look, cardPixels); });
    // The second argument is pixels per world unit: 128 pixels for a card 0.8 wide gives 160. The
    // shadow margin therefore falls outside the card's size.
    return Engine::Sprite(std::move(texture), cardPixels / cardSize);
}

Engine::Sprite BoardArt::Glow(int cardPixels, float cardSize) {
    auto texture = Find(Kind::Glow, {}, {cardPixels, cardPixels}, [&] { return PaintGlow(cardPixels); });
    return Engine::Sprite(std::move(texture), cardPixels / cardSize);
}

Engine::Sprite BoardArt::Background(const CollectionLook& look, Engine::Vector2Int size) {
    auto texture = Find(Kind::Background, look, size, [&] { return PaintBackground(look, size); });
    return Engine::Sprite(std::move(texture), 1);
}

}  // namespace Korvel::App
