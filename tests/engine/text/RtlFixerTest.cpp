#include "engine/text/RtlFixer.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(RtlFixer, ReordersAndJoinsArabic) {
    // سلام: seen initial, lam-alef ligature (final), meem isolated, laid out right to left.
    EXPECT_EQ(U"\uFEE1\uFEFC\uFEB3", Utf8::Decode(RtlFixer::Fix("سلام")));
    // Latin before it keeps its place in a left-to-right line; the Arabic word turns around.
    EXPECT_EQ(U"Level 3: \uFE8E\uFE92\uFEA3\uFEAE\uFEE3", Utf8::Decode(RtlFixer::Fix("Level 3: مرحبا")));
}

TEST(RtlFixer, ReversesHebrewAndFixesEachLineOnItsOwn) {
    EXPECT_EQ("םולש", RtlFixer::Fix("שלום"));
    EXPECT_EQ("םולש\nab", RtlFixer::Fix("שלום\nab"));
}

TEST(RtlFixer, LeavesTextWithoutRightToLeftLettersUntouched) {
    for (const char* text : {"", "Hello, world (1) [2]", "Время 0:59", "🍎 ok", "bad \xFF byte"}) {
        EXPECT_EQ(text, RtlFixer::Fix(text));
    }
}

}  // namespace
}  // namespace Korvel::Engine
