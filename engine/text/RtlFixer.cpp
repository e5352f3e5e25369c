/*
 * Reorders decoded text line by line with FriBidi so that a plain left-to-right renderer shows it
 * correctly. Fix decodes the UTF-8, leaves early when HasRightToLeft finds nothing, and otherwise
 * passes each line through FixLine before encoding the result again. No state is kept between
 * calls.
 */
#include "engine/text/RtlFixer.h"

#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <vector>

namespace Korvel::Engine {

namespace {

std::u32string FixLine(std::u32string_view line) {
    if (line.empty())
        return {};
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    // A neutral start value lets FriBidi derive the direction from the text; it is set anew for
    // each line, so one line cannot influence the next.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // log2vis runs the bidi algorithm and, with its default flags, Arabic joining and shaping.
    if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                        visual.data(), nullptr, nullptr, nullptr) == 0) {
        // If the conversion fails, the line stays in logical order rather than vanishing.
        return std::u32string(line);
    }
    std::u32string out;
    out.reserve(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) {
        // Shaping may merge lam-alef into one ligature and leave a zero-width filler behind.
        if (visual[i] != 0xFEFF)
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

std::string RtlFixer::Fix(std::string_view text) {
    std::u32string decoded = Utf8::Decode(text);
    // Returning the input instead of re-encoding keeps malformed bytes, which decoding has already
    // turned into U+FFFD.
    if (!HasRightToLeft(decoded))
        return std::string(text);
    std::u32string out;
    out.reserve(decoded.size());
    std::size_t start = 0;
    while (true) {
        // Newlines stay outside the reordering: "ab\n" gives the lines "ab" and "", with the
        // newline put back between them.
        std::size_t end = decoded.find(U'\n', start);
        std::u32string_view line(decoded.data() + start,
                                 (end == std::u32string::npos ? decoded.size() : end) - start);
        out += FixLine(line);
        if (end == std::u32string::npos)
            break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return Utf8::Encode(out);
}

}  // namespace Korvel::Engine
