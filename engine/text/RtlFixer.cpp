/*
 * Uses FriBidi to bring text with right-to-left characters into the order and letter forms a
 * left-to-right renderer can draw. Fix is the whole path for text that does not wrap: it decodes
 * the UTF-8, sends each newline-separated line through FixLine and encodes the result. For wrapped
 * text the caller finds breaks with Shape, takes the direction from IsRightToLeftParagraph and
 * passes each line to ReorderLine, which ends in FixLine too. No state is kept between calls.
 */
#include "engine/text/RtlFixer.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace Korvel::Engine {

namespace {

constexpr char32_t LIGATURE_FILLER = 0xFEFF;

std::u32string FixLine(std::u32string_view line, FriBidiParType direction = FRIBIDI_PAR_ON) {
    if (line.empty())
        return {};
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    // log2vis runs the bidi algorithm and, with its default flags, Arabic joining and shaping.
    if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                        visual.data(), nullptr, nullptr, nullptr) == 0) {
        // On failure the line is still shown, in logical order and unshaped.
        return std::u32string(line);
    }
    std::u32string out;
    // An upper bound: dropped fillers can make the result shorter (lam plus alef gives one
    // character), so positions in it do not map back to the input.
    out.reserve(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) {
        // Shaping may merge lam-alef into one ligature and leave a zero-width filler behind.
        if (visual[i] != LIGATURE_FILLER)
            out.push_back(static_cast<char32_t>(visual[i]));
    }
    return out;
}

}  // namespace

bool RtlFixer::HasRightToLeft(std::u32string_view text) {
    for (char32_t c : text) {
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)))
            return true;
    }
    return false;
}

std::u32string RtlFixer::Shape(std::u32string_view text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    if (length == 0 || !HasRightToLeft(text))
        return std::u32string(text);
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    // The order matters: brackets need the types, levels need both, and joining needs the levels
    // before fribidi_shape rewrites chars in place. Nothing is removed, so the length stays the
    // same.
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return std::u32string(text);
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                  chars.data());
    return std::u32string(chars.begin(), chars.end());
}

bool RtlFixer::IsRightToLeftParagraph(std::u32string_view paragraph) {
    for (char32_t c : paragraph) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        // Digits, spaces and punctuation are not strong, so "12 " before a Hebrew letter still
        // gives true.
        if (FRIBIDI_IS_STRONG(type))
            return FRIBIDI_IS_RTL(type);
    }
    return false;
}

std::u32string RtlFixer::ReorderLine(std::u32string_view line, bool rightToLeft) {
    // The paragraph's direction is forced because a later line may begin with a Latin word, which
    // would otherwise set the direction of that line.
    return FixLine(line, rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR);
}

std::string RtlFixer::Fix(std::string_view text) {
    std::u32string decoded = Utf8::Decode(text);
    // Returning the input itself keeps malformed bytes, which decoding has already turned into
    // U+FFFD.
    if (!HasRightToLeft(decoded))
        return std::string(text);
    std::u32string out;
    out.reserve(decoded.size());
    std::size_t start = 0;
    while (true) {
        std::size_t end = decoded.find(U'\n', start);
        std::u32string_view line(decoded.data() + start,
                                 (end == std::u32string::npos ? decoded.size() : end) - start);
        out += FixLine(line);
        if (end == std::u32string::npos)
            break;
        // Added outside FixLine so that reordering cannot move it. After a trailing newline, one
        // last pass handles an empty line and ends the loop.
        out.push_back(U'\n');
        start = end + 1;
    }
    return Utf8::Encode(out);
}

}  // namespace Korvel::Engine
