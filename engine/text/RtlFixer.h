#pragma once

#include <string>
#include <string_view>

namespace Korvel::Engine {

// Turns right-to-left text (Arabic, Hebrew) from logical order into the visual order a left-to-right
// text renderer needs, with Arabic letters replaced by their joined presentation forms. Each line is
// its own paragraph whose direction comes from its first strong character. Text without any
// right-to-left character is returned unchanged, byte for byte.
//
// Text that wraps must be broken into lines in logical order and each line then reordered on its own
// (reordering the paragraph first would put its end on the first line): Shape gives the joined forms
// in logical order to measure the breaks with, ReorderLine the visual order of one broken line.
class RtlFixer {
public:
    static std::string Fix(std::string_view text);
    static bool HasRightToLeft(std::u32string_view text);
    // Arabic letters replaced by their joined forms, still in logical order and one character for one
    // (a lam-alef ligature leaves U+FEFF behind it), so that a break found in it holds for the text.
    static std::u32string Shape(std::u32string_view text);
    // Whether a paragraph reads right to left: its first strong character is a right-to-left one.
    static bool IsRightToLeftParagraph(std::u32string_view paragraph);
    // One line of a paragraph in visual order, joined, in the paragraph's direction.
    static std::u32string ReorderLine(std::u32string_view line, bool rightToLeft);
};

}  // namespace Korvel::Engine
