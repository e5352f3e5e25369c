/*
 * Checks the widgets that turn a number into label text. The first test runs the clock formatter
 * on its own over a table of format and seconds; the second attaches the widgets to an element and
 * reads the label back after setting a value. In the table, {0} to {3} stand for hours, minutes,
 * seconds and milliseconds.
 */
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTestScene.h"
#include "ui/widgets/FloatToTimeString.h"
#include "ui/widgets/IntToString.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Korvel::UI::Widgets {
namespace {

TEST(FloatToTimeString, SecondsAsClockParts) {
    struct Case {
        const char* format;
        float seconds;
        const char* expected;
    };
    // 125.4 s is 2 min 5 s, and 3723.0456 s is 3600 + 120 + 3 s plus 46 ms. 90000 s is 25 hours,
    // which wraps to 1.
    const Case cases[] = {
        {"{1}:{2}", 125.4f, "2:5"},
        {"{1:00}:{2:00}", 125.4f, "02:05"},
        {"{0}", 125.4f, "0"},
        {"{0}:{1:00}:{2:00}.{3:000}", 3723.0456f, "1:02:03.046"},
        {"{2}.{3}", 0.9996f, "1.0"},  // rounded to whole milliseconds first
        {"{0}", 90000.0f, "1"},       // the hours of the day, as a clock shows them
        {"{1:00}:{2:00}", -0.5f, "00:00"},
        {"{3}", -0.5f, "-500"},
        {"{1:00}:{2:00}", std::nanf(""), "00:00"},
        {"{0}", 1e30f, "11"},  // far beyond any countdown: clamped, not undefined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.expected, FloatToTimeString::TimeText(c.format, c.seconds));
    }
}

TEST(ToStringWidgets, ShowTheirValueInTheLabelOnTheirElement) {
    Testing::ScreenTestScene screen;
    Engine::RectTransform& element = screen.Panel("Level", {100, 100}, {200, 50});
    Engine::Text& label = element.GameObject().AddComponent<Engine::Text>();

    // The 1 is added to the value before it is shown, so a zero-based level index of 0 reads
    // "Level 1".
    IntToString& level = element.GameObject().AddComponent<IntToString>(1, "Level {0}");
    level.SetValue(0);
    EXPECT_EQ("Level 1", label.GetText());

    // Both widgets write to the same label on this element, so the clock's text replaces the
    // level's.
    FloatToTimeString& clock = element.GameObject().AddComponent<FloatToTimeString>("{1:00}:{2:00}");
    clock.SetValue(119);
    EXPECT_EQ("01:59", label.GetText());

    IntToString& unbound = Engine::GameObject::Create("NoLabel").AddComponent<IntToString>();
    unbound.SetValue(3);  // nothing to show it on, and nothing breaks
    EXPECT_EQ(nullptr, unbound.Text());
}

}  // namespace
}  // namespace Korvel::UI::Widgets
