/*
 * Checks composite formatting by comparing finished strings with literals: indexed items,
 * alignment, numeric specifiers and digit patterns, along with input that is not a valid item.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(Format, CompositeItems) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // Items that cannot be filled, such as an index beyond the arguments or a missing closing
    // brace, come out as written. Rounding comes before the sign, so -0.001 with two decimals
    // gives 0.00, and 2.6 under the pattern 00 gives 03.
    const Case cases[] = {
        {"Level = 7", Format("Level = {0}", 7)},
        {"FPS: 63; Frame Time: 16.00", Format("FPS: {0}; Frame Time: {1:F2}", 63, 16.0f)},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
        {"is mute - True", Format("is mute - {0}", true)},
        {"1.5", Format("{0}", 1.5f)},
        {"0.1", Format("{0}", 0.1f)},
        {"007", Format("{0:D3}", 7)},
        {"-07", Format("{0:D2}", -7)},
        {"1,234,567.00", Format("{0:N2}", 1234567.0)},
        {"{0} {x}", Format("{{0}} {x}", 1)},
        {"[  ab][ab  ]", Format("[{0,4}][{0,-4}]", "ab")},
        {"missing {3}", Format("missing {3}", 1)},
        {"0.00", Format("{0:F2}", -0.001)},
        {"unterminated {0", Format("unterminated {0", 1)},
        {"02:05", Format("{0:00}:{1:00}", 2, 5)},
        {"125", Format("{0:00}", 125)},
        {"-03", Format("{0:00}", -3)},
        {"03", Format("{0:00}", 2.6)},
        {"1.50", Format("{0:0.00}", 1.5f)},
        {"1.5 2", Format("{0:0.##} {1:0.##}", 1.5, 2.0)},
        {"0", Format("{0:#0}", 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual);
}

}  // namespace
}  // namespace Korvel::Engine
