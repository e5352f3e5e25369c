/*
 * Checks how a result number picks its text band: each band covers the results strictly below its
 * limit, and the last band also takes what no limit covers.
 */
#include "ui/popups/CongratulatoryText.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::UI::Popup {
namespace {

TEST(CongratulatoryText, ResultBandsPickTheFirstLimitAboveTheResultOrTheLast) {
    const std::vector<CongratulatoryText> bands{{"Good", 100}, {"Great", 200}, {"Superb", 300}};
    struct Case {
        int result;
        const char* expected;
    };
    // 100 is not below the limit 100, so it goes on to Great.
    const Case cases[] = {{50, "Good"},    {99, "Good"},    {100, "Great"},   {150, "Great"},
                          {299, "Superb"}, {300, "Superb"}, {1000, "Superb"}, {-5, "Good"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Asserted first, because the next line dereferences the pointer.
        ASSERT_NE(nullptr, CongratulatoryText::Choose(bands, c.result));
        EXPECT_EQ(c.expected, CongratulatoryText::Choose(bands, c.result)->text);
    }
    EXPECT_EQ(nullptr, CongratulatoryText::Choose({}, 150));
}

}  // namespace
}  // namespace Korvel::UI::Popup
