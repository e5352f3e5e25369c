#pragma once

#include "engine/render/Image.h"

namespace Korvel::Engine {

// A rendered glyph: its picture cropped to the ink, placed relative to the pen on the baseline.
// Outline glyphs are white with coverage in alpha, so a label tints them; colour glyphs (emoji)
// keep their own colours.
struct Glyph {
    Image image;
    int left = 0;     // from the pen to the picture's left edge
    int top = 0;      // from the baseline up to the picture's top edge
    int advance = 0;  // pen movement
    bool color = false;
};

}  // namespace Korvel::Engine
