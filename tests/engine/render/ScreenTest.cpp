/*
 * Checks the safe area as plain arithmetic on screen size and insets, and the parser that reads
 * insets from text. No window or renderer is involved.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(Screen, SafeAreaKeepsClearOfTheInsets) {
    Screen screen;
    screen.SetSize(1080, 1920);
    EXPECT_EQ(Rect(0, 0, 1080, 1920), screen.SafeArea());
    screen.SetSafeAreaInsets({0, 88, 0, 34});  // a notch and a gesture bar
    // The insets are left, top, right and bottom, so the height is 1920 - 88 - 34 = 1798.
    EXPECT_EQ(Rect(0, 88, 1080, 1798), screen.SafeArea());
    // Left and right add up to 1400 on a width of 1080; the size must stop at 0 rather than go
    // negative.
    screen.SetSafeAreaInsets({700, 1200, 700, 1200});  // larger than the screen: empty, inside it
    const Rect squeezed = screen.SafeArea();
    EXPECT_EQ(0, squeezed.width);
    EXPECT_EQ(0, squeezed.height);
    EXPECT_LE(squeezed.x, 1080);
    EXPECT_LE(squeezed.y, 1920);
}

TEST(Screen, InsetsParseFromADesktopFlag) {
    EXPECT_EQ((SafeAreaInsets{0, 88, 0, 34}), SafeAreaInsets::Parse("0,88,0,34"));
    EXPECT_EQ((SafeAreaInsets{1.5f, 2, 3, 4}), SafeAreaInsets::Parse(" 1.5, 2 ,3,4"));
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "1,-2,3,4", "1,,3,4", "nan,0,0,0"}) {
        EXPECT_FALSE(SafeAreaInsets::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace Korvel::Engine
