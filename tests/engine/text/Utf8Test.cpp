/*
 * Checks UTF-8 in both directions on characters of one to four bytes, then the decoding of
 * malformed input.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(Utf8, DecodesValidTextAndMarksEveryMalformedByte) {
    EXPECT_EQ(U"aé€🍎", Utf8::Decode("aé€🍎"));
    EXPECT_EQ("aé€🍎", Utf8::Encode(U"aé€🍎"));
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    // Each malformed byte gets its own U+FFFD, so the three surrogate bytes give three. Decoding
    // resumes right after it, which keeps the x.
    for (const Case& c : {Case{"\x80x", U"\uFFFDx"},                    // stray continuation byte
                          Case{"\xC3", U"\uFFFD"},                      // truncated
                          Case{"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
                          Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
                          Case{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}}) {  // beyond U+10FFFF
        EXPECT_EQ(c.expected, Utf8::Decode(c.bytes));
    }
}

}  // namespace
}  // namespace Korvel::Engine
