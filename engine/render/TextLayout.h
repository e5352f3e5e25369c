#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/FontLibrary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

class Font;
class Texture;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    std::string font{FontLibrary::TEXT_FONT};
    int size = 32;  // pixels
    Color color = Color::White();
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    int wrapWidth = 0;  // pixels; 0 keeps each line whole

    bool operator==(const TextStyle&) const = default;
};

// A text label laid out and painted into its own texture: lines broken at newlines and, with a wrap
// width, between words (inside a word only when it alone is too wide), each line aligned within
// the label's width. Emoji and other codepoints the font lacks come from the emoji font. The picture
// is rebuilt only when the text or the style changes, into the same Texture object, so an unchanged
// label costs nothing and a changing one (a countdown) only composes cached glyphs.
class TextLayout {
public:
    // Clear space left and right of the lines in the picture, for glyphs that reach past their pen
    // positions (the tail of a "j" at the start of a line).
    static constexpr int MARGIN = 2;

    explicit TextLayout(FontLibrary& fonts);
    ~TextLayout();

    void SetText(std::string_view text);
    const std::string& Text() const { return _text; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return _style; }

    // Width of the widest line and height of all lines, in pixels, without the margins.
    Vector2 PreferredSize();
    int LineCount();
    // Whether a word alone was too wide for the wrap width and was broken inside.
    bool BrokeInsideWord();
    // The characters of each line as painted, left to right.
    std::vector<std::u32string> Lines();
    // The label's picture: the text area (the wrap width, or the preferred width) plus MARGIN on
    // both sides, by the preferred height. Empty for empty text or a missing font.
    std::shared_ptr<const Texture> GetTexture();
    // Where the picture goes so the text sits aligned inside `box` (screen pixels, y down).
    Rect Placement(const Rect& box);

private:
    struct PlacedGlyph {
        const Glyph* glyph;
        float x;  // pen position from the line's start
        bool space;
        char32_t c;
        std::size_t index;  // in the text
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
        bool rightToLeft = false;  // its paragraph's direction, when the text has right-to-left letters
    };

    void Layout();
    // A broken line of right-to-left text laid out again in visual order.
    void Reorder(Line& line, const std::u32string& logical);
    // The line's width, trailing spaces left out.
    static void Finish(Line& line);
    void Paint();

    FontLibrary& _fonts;
    std::string _text;
    TextStyle _style;
    bool _layoutDirty = true;
    bool _pictureDirty = true;
    Font* _font = nullptr;
    std::vector<Line> _lines;
    bool _brokeInsideWord = false;
    Vector2 _preferredSize;
    std::shared_ptr<Texture> _texture;
};

}  // namespace Korvel::Engine
