/*
 * Checks the easing curves at and beyond their ends, then at chosen points in between.
 */
#include "engine/tweens/Easing.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on Linear being the first enumerator and InOutBounce the last, with no gaps between.
    // A curve added after InOutBounce would not be tested.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(0.0f, Easing::Evaluate(ease, 0));
        EXPECT_EQ(1.0f, Easing::Evaluate(ease, 1));
        EXPECT_EQ(0.0f, Easing::Evaluate(ease, -0.5f));
        EXPECT_EQ(1.0f, Easing::Evaluate(ease, 1.5f));
        // Continuous at the ends, up to the steep circular and exponential ends.
        EXPECT_NEAR(0.0f, Easing::Evaluate(ease, 1e-6f), 2e-3f);
        // A circular curve can still be about sqrt(2e-6), or 0.0014, below 1 here, which 2e-3 just
        // admits.
        EXPECT_NEAR(1.0f, Easing::Evaluate(ease, 1 - 1e-6f), 2e-3f);
    }
}

TEST(Easing, ReferenceValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The bounce rows depend on each other: InBounce and OutBounce at 0.5 add up to 1, and
    // InOutBounce at 0.25 is half of InBounce at 0.5. InOutBack at 0.25 is not half of InBack at
    // 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(c.expected, Easing::Evaluate(c.ease, c.t), 1e-5f);
    }
}

}  // namespace
}  // namespace Korvel::Engine
