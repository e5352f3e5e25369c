/*
 * Checks shapes drawn in code by reading single pixels of the images and by counting their soft
 * edge pixels. The cache test goes through ProceduralSprites, which hands out sprites over shared
 * textures, while the others call ShapeRasterizer directly and need no render target. Each test
 * builds its own objects, so no state passes from one to the next.
 */
#include "engine/render/ProceduralSprites.h"

#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

// Pixels strictly between transparent and opaque: anti-aliased edges rather than hard steps.
int PartialPixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            count += image.At(x, y).a > 10 && image.At(x, y).a < 245;
    }
    return count;
}

TEST(ProceduralSprites, EqualStylesShareOneTexture) {
    ProceduralSprites sprites;
    const Sprite a = sprites.Star({64}, 64);
    // The second argument is pixels per unit and takes no part in the cache key: 64 pixels at 32
    // per unit make a two-unit sprite on the texture that already exists.
    const Sprite b = sprites.Star({64}, 32);
    const Sprite c = sprites.Star({65}, 64);
    EXPECT_EQ(a.GetTexture(), b.GetTexture());
    EXPECT_NE(a.GetTexture(), c.GetTexture());
    EXPECT_FLOAT_EQ(2, b.Size().x);
    sprites.Circle({});
    sprites.Circle({});
    // Two star sizes and one circle style: the repeated circle adds no entry.
    EXPECT_EQ(3u, sprites.CachedCount());
}

TEST(ProceduralSprites, CardSitsInTheMiddleOfItsShadowMargin) {
    const RoundedRectStyle style{
        {100, 60}, 12, Color::White(), Color::White(), Color::Clear(), 0, Color(0, 0, 0, 0.5f), 8, {0, 6}};
    const Image image = ShapeRasterizer::RoundedRect(style);
    const int margin = ShapeRasterizer::ShadowMargin(style);
    ASSERT_EQ(100 + 2 * margin, image.Width());
    ASSERT_EQ(60 + 2 * margin, image.Height());
    // The margin is equal on both sides, so the image centre is the card's centre. The card's
    // bottom edge lies at cy + 30, and cy + 30 + margin - 1 is the last row of the image.
    const int cx = image.Width() / 2, cy = image.Height() / 2;
    EXPECT_EQ((Pixel{255, 255, 255, 255}), image.At(cx, cy));
    // Just below the card there is shadow, fainter further down; above it almost none (offset down).
    const Pixel below = image.At(cx, cy + 32), further = image.At(cx, cy + 30 + margin - 1);
    EXPECT_GT(below.a, 60);
    EXPECT_LT(below.r, 40);
    EXPECT_LT(further.a, below.a);
    EXPECT_LT(image.At(cx, cy - 34).a, below.a / 2);
    // The rounded corner is cut: the card's own corner pixel is shadow, not face.
    EXPECT_LT(image.At(margin, margin).a, 128);
    EXPECT_GT(PartialPixels(image), 200);
}

TEST(ProceduralSprites, EdgesAreAntiAliased) {
    const Image star = ShapeRasterizer::Star({64});
    const Image disc = ShapeRasterizer::Circle({64});
    const Image ring = ShapeRasterizer::Circle({64, 6});
    EXPECT_EQ(255, star.At(32, 32).a);
    EXPECT_EQ(0, star.At(2, 60).a);
    EXPECT_EQ(255, disc.At(32, 32).a);
    // A ring 6 pixels thick covers about rows 0 to 5 in the middle column, so row 3 is inside the
    // band while the centre stays empty.
    EXPECT_EQ(0, ring.At(32, 32).a);
    EXPECT_EQ(255, ring.At(32, 3).a);
    for (const Image* image : {&star, &disc, &ring})
        EXPECT_GT(PartialPixels(*image), 60);
    // Transparent pixels carry the shape's colour, so filtering never darkens the rim.
    const Image white = ShapeRasterizer::Circle({32, 0, Color::White()});
    EXPECT_EQ((Pixel{255, 255, 255, 0}), white.At(0, 0));
}

TEST(ProceduralSprites, GradientsRunTopToBottomOrCornerToCorner) {
    const Image vertical = ShapeRasterizer::Gradient({{8, 100}, Color::Black(), Color::White()});
    EXPECT_LT(vertical.At(4, 0).r, 5);
    EXPECT_GT(vertical.At(4, 99).r, 250);
    EXPECT_NEAR(128, vertical.At(0, 50).r, 3);
    // Dividing by 8 lets columns differ slightly: row 20 is near level 52, inside the band 48 to
    // 55.
    EXPECT_EQ(vertical.At(0, 20).r / 8, vertical.At(7, 20).r / 8);
    const Image diagonal =
        ShapeRasterizer::Gradient({{100, 100}, Color::Black(), Color::White(), GradientDirection::Diagonal});
    EXPECT_LT(diagonal.At(0, 0).r, 5);
    EXPECT_GT(diagonal.At(99, 99).r, 250);
    EXPECT_NEAR(diagonal.At(99, 0).r, diagonal.At(0, 99).r, 3);
}

}  // namespace
}  // namespace Korvel::Engine
