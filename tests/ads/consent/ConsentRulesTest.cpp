#include "ads/consent/ConsentRules.h"

#include <gtest/gtest.h>

namespace Korvel::Ads {
namespace {

TEST(ConsentRulesTest, PopupTable) {
    struct Case {
        bool applies;
        bool confirmed;
        bool shown;
        bool offline;
        bool popup;
    };
    const Case cases[] = {
        // Confirmed once: never again.
        {true, true, true, true, false},
        {true, true, false, false, false},
        {false, true, true, true, false},
        // Rules apply.
        {true, false, false, false, true},
        {true, false, true, false, true},
        // Not applying: only a popup left unanswered before, or no way to ask.
        {false, false, false, false, false},
        {false, false, true, false, true},
        {false, false, false, true, true},
        {false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "applies " << c.applies << ", confirmed " << c.confirmed
                                        << ", shown " << c.shown << ", offline " << c.offline);
        EXPECT_EQ(c.popup, ConsentRules::IsPopupNeeded(c.applies, c.confirmed, c.shown, c.offline));
    }
}

}  // namespace
}  // namespace Korvel::Ads
