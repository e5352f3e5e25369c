/*
 * Converts between UTF-8 bytes and code points without ever failing: what is invalid becomes
 * REPLACEMENT in either direction. Decode validates as it reads, while Encode leaves the checks
 * and the byte layout to Append, which can also be used alone to build a string piece by piece.
 */
#include "engine/text/Utf8.h"

namespace Korvel::Engine {

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(REPLACEMENT);
            // Only one byte is skipped after an error, so decoding picks up at the next valid
            // lead. E2 82 41 gives two replacement marks and then "A".
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is rejected as overlong.
        static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (codepoint < MIN_FOR_LENGTH[length] || codepoint > 0x10FFFF ||
                      (codepoint >= 0xD800 && codepoint <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += length;
    }
    return out;
}

// Picks the shortest form and puts six bits into each continuation byte: U+20AC becomes E2 82 AC.
// Surrogates and values above 0x10FFFF are replaced first, so the output is valid UTF-8.
void Utf8::Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = REPLACEMENT;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        Append(out, c);
    return out;
}

}  // namespace Korvel::Engine
