/*
 * Checks NullFont's metrics over a table of sizes, then a control character and a string of two
 * emoji at size 20.
 */
#include "engine/null/NullFont.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

// Text lays out with fixed proportions of the size and draws nothing.
TEST(NullFont, MetricsFollowThePixelSizeAndGlyphsHaveNoInk) {
    // At size 10 a space is a quarter of the size, 2.5 cut to 2. At sizes 1 and 0 the ascent and
    // the advances stay at 1, while the descent is 0.
    const struct {
        int size, ascent, descent, letterAdvance, spaceAdvance;
    } cases[] = {{10, 8, -2, 5, 2}, {40, 32, -8, 20, 10}, {1, 1, 0, 1, 1}, {0, 1, 0, 1, 1}};
    for (const auto& c : cases) {
        const NullFont font(c.size);
        EXPECT_EQ(c.ascent, font.Ascent()) << c.size;
        EXPECT_EQ(c.descent, font.Descent()) << c.size;
        EXPECT_EQ(font.Ascent() - font.Descent(), font.Height()) << c.size;
        EXPECT_EQ(c.letterAdvance, font.Render(U'W').advance) << c.size;
        EXPECT_EQ(c.spaceAdvance, font.Render(U' ').advance) << c.size;
        EXPECT_TRUE(font.Render(U'W').image.Empty()) << c.size;
    }
    const NullFont font(20);
    EXPECT_FALSE(font.HasGlyph(U'\n'));
    EXPECT_EQ(0, font.Render(U'\n').advance);
    const Image emoji = font.RenderText("\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8A");  // two codepoints
    // Each emoji takes the full size, 2 x 20 = 40, not the half a letter gets.
    EXPECT_EQ(40, emoji.Width());
    EXPECT_EQ(20, emoji.Height());
    EXPECT_EQ(0, emoji.OpaqueBounds().width) << "a transparent picture";
}

}  // namespace
}  // namespace Korvel::Engine
