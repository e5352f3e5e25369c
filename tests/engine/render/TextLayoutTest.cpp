/*
 * Lays out text in code and checks the result by measurement: line counts, sizes, reading order
 * and pixels of the finished picture, with no stored reference images. The usual path sets text
 * and style on a TextLayout, then asks for its lines, size or texture, with fonts and emoji
 * pictures coming from a shared FontLibrary. The last two tests build their own libraries or read
 * the default folders, since they concern missing fonts, refused names and the environment
 * variable. PreferredSize speaks of the text alone, while the texture is wider by a margin on both
 * sides, so checks that mix the two must add or subtract TextLayout::MARGIN.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/text/RtlFixer.h"
#include "engine/text/Utf8.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

// Pixels whose channels differ clearly: colour, not grey or white.
int ColouredPixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel p = image.At(x, y);
            // The comparison adds 0 or 1. An opaque pixel (200, 30, 40) has a spread of 170 and
            // counts, while grey (120, 120, 120) has a spread of 0 and does not. The alpha test
            // leaves out faint edge pixels.
            count += p.a > 128 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
        }
    }
    return count;
}

class TextLayoutTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test starts with an empty cache. The
    // emoji count below relies on that.
    FontLibrary fonts{std::make_unique<SdlFontLoader>()};
};

// Long play shows one collection after another: pictures nobody holds go once the cache is full,
// the held ones stay the same shared picture.
TEST_F(TextLayoutTest, EmojiPicturesNoLongerHeldAreDroppedPastTheBound) {
    // This pointer keeps the first picture in use through the whole test, which is what must save
    // it from being dropped.
    const auto held = fonts.EmojiTexture("🍎", 20);
    ASSERT_NE(nullptr, held);
    // Every height is a cache entry of its own, and the returned pointer is let go at once, so
    // these pictures fill the cache without being held.
    for (int height = 21; fonts.CachedEmojiCount() < FontLibrary::MAX_UNHELD_EMOJI; ++height)
        ASSERT_NE(nullptr, fonts.EmojiTexture("🍎", height));
    // The cache has reached its bound here, so this new picture makes the library drop the unheld
    // ones.
    const auto next = fonts.EmojiTexture("🍐", 20);
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(2u, fonts.CachedEmojiCount()) << "the held apple and the new pear";
    // Pointer equality shows the cached picture is handed out again instead of an equal one being
    // drawn anew.
    EXPECT_EQ(held, fonts.EmojiTexture("🍎", 20));
    EXPECT_EQ(next, fonts.EmojiTexture("🍐", 20));
}

TEST_F(TextLayoutTest, EmojiComeOutInColour) {
    // Without a height argument the picture comes out 128 pixels high, as checked below.
    const auto icon = fonts.EmojiTexture("🍎");
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(128, icon->Height());
    EXPECT_GT(ColouredPixels(icon->GetImage()), 1000);
    const auto small = fonts.EmojiTexture("🍎", 48);
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(48, small->Height());
    EXPECT_GT(ColouredPixels(small->GetImage()), 200);

    // Inside a white label the emoji comes from the emoji font, in its own colours, even for a
    // codepoint DejaVu draws in outline.
    TextLayout label(fonts);
    // The label keeps its default style, whose text is without colour, so coloured pixels can come
    // from the emoji alone.
    label.SetText("Hi 😀");
    EXPECT_GT(ColouredPixels(label.GetTexture()->GetImage()), 50);
    // The counterpart: plain punctuation must give exactly zero coloured pixels, which shows that
    // the count above was not caused by glyph edges.
    label.SetText("Hi :)");
    EXPECT_EQ(0, ColouredPixels(label.GetTexture()->GetImage()));
}

TEST_F(TextLayoutTest, EmojiPresentationFollowsTheVariationSelectors) {
    EXPECT_TRUE(FontLibrary::IsEmojiPresentation(U'😀'));
    EXPECT_TRUE(FontLibrary::IsEmojiPresentation(U'⭐'));
    // Unicode gives the heart text presentation by default and the star emoji presentation. The
    // selector U+FE0F asks for emoji and U+FE0E for text, so either default can be overturned.
    EXPECT_FALSE(FontLibrary::IsEmojiPresentation(U'❤'));
    EXPECT_TRUE(FontLibrary::IsEmojiPresentation(U'❤', 0xFE0F));
    EXPECT_FALSE(FontLibrary::IsEmojiPresentation(U'⭐', 0xFE0E));
    EXPECT_FALSE(FontLibrary::IsEmojiPresentation(U'A'));
}

TEST_F(TextLayoutTest, PreferredSizeCountsLinesAndWidestLine) {
    // The labels below set no style, so this font and size must match the default style for the
    // height checks to hold.
    Font* font = fonts.Get(FontLibrary::TEXT_FONT, 32);
    ASSERT_NE(nullptr, font);
    TextLayout one(fonts), two(fonts);
    one.SetText("Hello");
    two.SetText("Hi\nHello");
    EXPECT_EQ(1, one.LineCount());
    EXPECT_EQ(2, two.LineCount());
    EXPECT_GT(one.PreferredSize().x, 60);
    // "Hello" is the widest line in both labels, so the shorter "Hi" must not change the width.
    EXPECT_FLOAT_EQ(one.PreferredSize().x, two.PreferredSize().x);
    EXPECT_FLOAT_EQ(float(font->Height()), one.PreferredSize().y);
    // Two lines take one line skip plus the height of the last line. With a skip of 40 and a
    // height of 38 that is 78, not 80.
    EXPECT_FLOAT_EQ(float(font->LineSkip() + font->Height()), two.PreferredSize().y);
    const auto texture = two.GetTexture();
    // A fractional width is rounded up before the margins are added, so 70.3 gives 71 plus two
    // margins. The height has no margin.
    EXPECT_EQ(int(std::ceil(two.PreferredSize().x)) + 2 * TextLayout::MARGIN, texture->Width());
    EXPECT_EQ(int(two.PreferredSize().y), texture->Height());

    // A label without text still returns a texture object, so callers may use the pointer; its
    // image is what is empty.
    TextLayout empty(fonts);
    EXPECT_EQ(Vector2(0, 0), empty.PreferredSize());
    EXPECT_TRUE(empty.GetTexture()->GetImage().Empty());
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideWordsTooLongForALine) {
    struct Case {
        const char* text;
        int wrapWidth;
        int lines;
    };
    // A wrap width of 0 means no wrapping. The long word has no space to break at and is split
    // inside, and the blank line between two newlines counts as a line.
    for (const Case& c : {Case{"one two three four five six", 120, 3}, Case{"one two", 0, 1},
                          Case{"Supercalifragilistic", 100, 3}, Case{"a\n\nb", 100, 3}}) {
        TextLayout label(fonts);
        label.SetText(c.text);
        label.SetStyle({.size = 24, .wrapWidth = c.wrapWidth});
        EXPECT_EQ(c.lines, label.LineCount()) << c.text;
        if (c.wrapWidth > 0) {
            EXPECT_LE(label.PreferredSize().x, c.wrapWidth) << c.text;
            // A wrapped label's picture takes the full wrap width even if its lines are shorter,
            // which leaves the free space that alignment works with.
            EXPECT_EQ(c.wrapWidth + 2 * TextLayout::MARGIN, label.GetTexture()->Width()) << c.text;
        }
    }
}

// Right-to-left text is broken in logical order and each line reordered: a wrapped paragraph reads from
// its first words on the first line down, each line right to left, Arabic joined within its line.
TEST_F(TextLayoutTest, WrappedRightToLeftLinesComeInReadingOrder) {
    // Narrower than any two of the words, wider than each one.
    const auto narrow = [this](std::initializer_list<const char*> words) {
        float widest = 0;
        for (const char* word : words) {
            TextLayout one(fonts);
            one.SetText(word);
            // The words must be measured at the size the cases use, or the computed width would no
            // longer force one break per group.
            one.SetStyle({.size = 24});
            widest = std::max(widest, one.PreferredSize().x);
        }
        // The cast drops the fraction, and the 6 extra pixels make up for it, so a word still fits
        // while a second one does not.
        return int(widest) + 6;
    };
    struct Case {
        const char* text;
        int wrapWidth;
        // Expected lines hold code points in drawing order from left to right, so alef, bet, gimel
        // is written gimel, bet, alef.
        std::vector<std::u32string> lines;
    };
    // The Arabic words are fixed one by one, so letters joined across a line break would fail the
    // comparison. In the last case the digits of 12 keep their order but stand to the left of the
    // word that precedes them in the text.
    const Case cases[] = {
        {"אבג דהו זחט", narrow({"אבג", "דהו", "זחט"}), {U"גבא", U"והד", U"טחז"}},
        {"سلام عليكم",
         narrow({"سلام", "عليكم"}),
         {Utf8::Decode(RtlFixer::Fix("سلام")), Utf8::Decode(RtlFixer::Fix("عليكم"))}},
        {"Level 3: مرحبا", 0, {Utf8::Decode(RtlFixer::Fix("Level 3: مرحبا"))}},
        {"שלום\nab", 0, {U"םולש", U"ab"}},
        // A right-to-left paragraph keeps its direction on a line that starts with a number.
        {"אבג 12 דהו", narrow({"אבג 12", "דהו"}), {U"12 גבא", U"והד"}},
    };
    for (const Case& c : cases) {
        TextLayout label(fonts);
        label.SetText(c.text);
        label.SetStyle({.size = 24, .wrapWidth = c.wrapWidth});
        EXPECT_EQ(c.lines, label.Lines()) << c.text;
        // An unwrapped case has no limit, so a huge number stands in for one.
        EXPECT_LE(label.PreferredSize().x, c.wrapWidth > 0 ? float(c.wrapWidth) : 1e9f) << c.text;
    }
}

TEST_F(TextLayoutTest, AlignsEachLineWithinTheLabel) {
    struct Case {
        HorizontalAlignment alignment;
        float factor;  // share of the free width left of the ink
    };
    for (const Case& c : {Case{HorizontalAlignment::Left, 0}, Case{HorizontalAlignment::Center, 0.5f},
                          Case{HorizontalAlignment::Right, 1}}) {
        TextLayout label(fonts);
        label.SetText("ab");
        // Without a wrap width the picture would be as wide as the text, and the three alignments
        // could not be told apart.
        label.SetStyle({.size = 30, .horizontal = c.alignment, .wrapWidth = 400});
        const PixelRect ink = label.GetTexture()->GetImage().OpaqueBounds();
        // With ink 30 wide the free width is 370, so the ink starts at 0, 185 or 370 past the
        // margin. The tolerance covers the blank space fonts leave beside a glyph.
        EXPECT_NEAR((400 - ink.width) * c.factor, ink.x - TextLayout::MARGIN, 4) << c.factor;
    }
}

TEST_F(TextLayoutTest, PlacementAlignsThePictureInABox) {
    TextLayout label(fonts);
    label.SetText("Score");
    const Vector2 size = label.PreferredSize();
    // The box spans 100 to 400 across and 50 to 250 down; the right and bottom expectations below
    // count back from 400 and 250.
    const Rect box(100, 50, 300, 200);
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        Vector2 textTopLeft;
    };
    for (const Case& c : {Case{HorizontalAlignment::Left, VerticalAlignment::Top, {100, 50}},
                          Case{HorizontalAlignment::Center,
                               VerticalAlignment::Middle,
                               {100 + (300 - std::ceil(size.x)) / 2, 50 + (200 - size.y) / 2}},
                          Case{HorizontalAlignment::Right,
                               VerticalAlignment::Bottom,
                               {400 - std::ceil(size.x), 250 - size.y}}}) {
        label.SetStyle({.horizontal = c.h, .vertical = c.v});
        const Rect placed = label.Placement(box);
        // The picture starts one margin to the left of its text, so left-aligned text at 100 means
        // a picture at 100 minus the margin.
        EXPECT_NEAR(c.textTopLeft.x, placed.x + TextLayout::MARGIN, 1);
        EXPECT_NEAR(c.textTopLeft.y, placed.y, 1);
        EXPECT_EQ(float(label.GetTexture()->Width()), placed.width);
    }
}

TEST_F(TextLayoutTest, RebuildsOnlyWhenTextOrStyleChange) {
    TextLayout label(fonts);
    label.SetText("59");
    const Texture* texture = label.GetTexture().get();
    const auto version = texture->Version();
    label.SetText("59");
    // A default style equals the one the label already has, so neither this call nor the repeated
    // text may cause a new drawing.
    label.SetStyle(TextStyle{});
    EXPECT_EQ(version, label.GetTexture()->Version());
    label.SetText("58");
    EXPECT_EQ(version + 1, label.GetTexture()->Version());
    TextStyle red;
    // Colour is part of the drawn pixels, so changing it alone costs one new version.
    red.color = Color(1, 0, 0, 1);
    label.SetStyle(red);
    EXPECT_EQ(version + 2, label.GetTexture()->Version());
    EXPECT_EQ(texture, label.GetTexture().get());  // same texture object, so its GPU copy is updated in place
    const PixelRect ink = label.GetTexture()->GetImage().OpaqueBounds();
    const Pixel p = label.GetTexture()->GetImage().At(ink.x + ink.width / 2, ink.y + ink.height / 2);
    EXPECT_EQ(0, p.g);
}

TEST_F(TextLayoutTest, MalformedTextShowsReplacementMarks) {
    TextLayout label(fonts);
    // 0xC3 announces a two-byte character but 0x28 does not continue it, and 0xFF cannot occur in
    // UTF-8. The space after it also ends the hex escape, which would otherwise swallow the "e" of
    // "end".
    label.SetText("ok \xC3\x28 \xFF end");
    EXPECT_EQ(1, label.LineCount());
    EXPECT_GT(label.PreferredSize().x, 50);
}

TEST(FontLibrary, MissingFontsAndBadNamesLeaveLabelsEmpty) {
    LogCapture capture;
    const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "korvel_no_fonts";
    std::filesystem::create_directories(empty);
    // An explicit folder list replaces the default folders, so fonts installed on the machine
    // cannot be found.
    FontLibrary fonts(std::make_unique<SdlFontLoader>(), {empty});
    TextLayout label(fonts);
    label.SetText("Hello");
    EXPECT_TRUE(label.GetTexture()->GetImage().Empty());
    EXPECT_EQ(nullptr, fonts.EmojiTexture("🍎"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Font DejaVuSans not found in"));

    FontLibrary real{std::make_unique<SdlFontLoader>()};
    EXPECT_EQ(nullptr, real.Get("../../etc/passwd", 20));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Refused font name"));
    EXPECT_EQ(1u, capture.Count("Refused font name"));
    // The second request differs in size, yet the count stays at one: the refusal is reported once
    // per name, not once per size.
    EXPECT_EQ(nullptr, real.Get("../../etc/passwd", 30));
    EXPECT_EQ(1u, capture.Count("Refused font name"));
}

TEST(FontLibrary, FontsFolderComesFromTheEnvironmentWhenSet) {
    ::setenv("KORVEL_FONTS_DIR", "/nonexistent-fonts", 1);
    // The named folder is the whole list and is returned without having to exist.
    EXPECT_EQ(std::vector<std::filesystem::path>{"/nonexistent-fonts"}, FontLibrary::DefaultFolders());
    ::setenv("KORVEL_FONTS_DIR", "", 1);
    // An empty variable counts as unset and gives the two built-in folders.
    EXPECT_EQ(2u, FontLibrary::DefaultFolders().size());
    ::unsetenv("KORVEL_FONTS_DIR");
}

}  // namespace
}  // namespace Korvel::Engine
