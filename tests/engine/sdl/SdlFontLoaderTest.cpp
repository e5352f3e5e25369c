#include "engine/sdl/SdlFontLoader.h"

#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/sdl/SdlFontFile.h"
#include "engine/text/Utf8.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

std::filesystem::path FontFile(std::string_view name) {
    for (const auto& folder : FontLibrary::DefaultFolders()) {
        const std::filesystem::path file = folder / (std::string(name) + ".ttf");
        if (std::filesystem::is_regular_file(file))
            return file;
    }
    return {};
}

bool SameImage(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (!(a.At(x, y) == b.At(x, y)))
                return false;
        }
    }
    return true;
}

// What a label takes from a font at one size: metrics, kerning, glyphs, a rendered run.
void ExpectSameFont(Font& expected, Font& shared, std::string_view utf8) {
    EXPECT_EQ(expected.Ascent(), shared.Ascent());
    EXPECT_EQ(expected.Descent(), shared.Descent());
    EXPECT_EQ(expected.Height(), shared.Height());
    EXPECT_EQ(expected.LineSkip(), shared.LineSkip());
    const std::u32string text = Utf8::Decode(utf8);
    char32_t previous = 0;
    for (char32_t c : text) {
        EXPECT_EQ(expected.HasGlyph(c), shared.HasGlyph(c));
        if (previous != 0) {
            EXPECT_EQ(expected.Kerning(previous, c), shared.Kerning(previous, c));
        }
        const Glyph a = expected.Render(c), b = shared.Render(c);
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.advance, b.advance);
        EXPECT_TRUE(SameImage(a.image, b.image)) << "glyph U+" << std::hex << int(c);
        previous = c;
    }
    EXPECT_TRUE(SameImage(expected.RenderText(utf8), shared.RenderText(utf8)));
}

struct SharedFaceCase {
    const char* font;
    std::vector<int> sizes;  // opened in this order from one loader
    const char* text;
};

// Label fitting opens size after size of one file; they share the file's few faces, set to each size as
// it is used, and every size must draw as a font opened at that size alone would.
TEST(SdlFontLoader, SizesSharingAFileDrawAsIfOpenedAlone) {
    const SharedFaceCase cases[] = {
        {"DejaVuSans", {37, 24, 30, 27, 28, 64, 10, 13, 37, 1}, "AVATAR Wj, 0123 ÿ"},
        {"DejaVuSans-Bold", {18, 96, 18, 47}, "Level 12 — Tap"},
        {"NotoColorEmoji", {109, 20}, "🍎⭐"},
    };
    for (const SharedFaceCase& c : cases) {
        SCOPED_TRACE(c.font);
        const std::filesystem::path file = FontFile(c.font);
        ASSERT_FALSE(file.empty()) << c.font << " is installed";
        SdlFontLoader loader;
        std::vector<std::unique_ptr<Font>> sizes;
        for (int size : c.sizes) {
            sizes.push_back(loader.Open(file, size));
            ASSERT_NE(nullptr, sizes.back());
        }
        const std::size_t distinct = std::set<int>(c.sizes.begin(), c.sizes.end()).size();
        EXPECT_EQ(std::min(distinct, SdlFontFile::MAX_FACES), loader.OpenFaces());
        // Back to front, so that every size is used after another one set the face.
        for (std::size_t i = sizes.size(); i-- > 0;) {
            SCOPED_TRACE(c.sizes[i]);
            SdlFontLoader alone;
            const std::unique_ptr<Font> expected = alone.Open(file, c.sizes[i]);
            ASSERT_NE(nullptr, expected);
            ExpectSameFont(*expected, *sizes[i], c.text);
        }
    }
}

TEST(SdlFontLoader, AFileStaysOpenWhileAnyOfItsSizesIs) {
    const std::filesystem::path regular = FontFile("DejaVuSans"), bold = FontFile("DejaVuSans-Bold");
    ASSERT_FALSE(regular.empty());
    ASSERT_FALSE(bold.empty());
    SdlFontLoader loader;
    std::unique_ptr<Font> small = loader.Open(regular, 12);
    std::unique_ptr<Font> large = loader.Open(regular, 48);
    std::unique_ptr<Font> heading = loader.Open(bold, 30);
    EXPECT_EQ(3u, loader.OpenFaces());
    small.reset();
    EXPECT_GT(large->Render(U'A').advance, 20) << "the other size still draws";
    large.reset();
    EXPECT_EQ(1u, loader.OpenFaces()) << "the regular file closed with its last size";
    // A file opened again after all its sizes closed comes back as it was.
    std::unique_ptr<Font> again = loader.Open(regular, 48);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(2u, loader.OpenFaces());
    EXPECT_FALSE(again->Render(U'A').image.Empty());
}

TEST(SdlFontLoader, AFileThatIsNoFontOpensNothing) {
    LogCapture capture;
    TemporaryFolder folder("korvel_font_loader");
    const std::filesystem::path notAFont = folder.Path() / "Broken.ttf";
    std::ofstream(notAFont) << "not a font";
    SdlFontLoader loader;
    EXPECT_EQ(nullptr, loader.Open(notAFont, 20));
    EXPECT_EQ(nullptr, loader.Open(notAFont, 24)) << "nor at another size";
    EXPECT_EQ(0u, loader.OpenFaces());
    EXPECT_EQ(2u, capture.Count("Cannot open"));
}

}  // namespace
}  // namespace Korvel::Engine
