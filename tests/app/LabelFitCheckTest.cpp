/*
 * Puts one text of a given size and wording in a panel, steps the scene and compares the faults
 * LabelFitCheck finds with whether the text ought to fit. A table of cases covers plain, wrapped
 * and auto-sized text; two further tests cover the component's logging over many frames and a
 * label that is switched off.
 */
#include "app/LabelFitCheck.h"

#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "ui/ScreenTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvel::App {
namespace {

struct LabelCase {
    const char* name;
    bool wrap;
    bool autoSize;
    Engine::Vector2 size;
    const char* text;
    bool fits;
};

class LabelFitCheckTest : public ::testing::Test {
protected:
    Engine::Text& Label(const LabelCase& label) {
        Engine::Text& text =
            screen.Panel("Label", {200, 400}, label.size).GameObject().AddComponent<Engine::Text>();
        text.SetText(label.text);
        text.SetFontSize(32);
        text.SetWrap(label.wrap);
        if (label.autoSize)
            text.SetAutoSize(true, 16, 40);
        return text;
    }

    // Declared before the scene, so it is constructed first and destroyed last and spans the
    // scene's whole life.
    Engine::LogCapture log;
    UI::Testing::ScreenTestScene screen;
};

class LabelKinds : public LabelFitCheckTest, public ::testing::WithParamInterface<LabelCase> {};

constexpr const char* LONG = "A caption far too long for so small a control";

// Each kind of label, once within its control and once spilling out of it: too wide on one line, too
// tall when wrapped, too long to fit even at the smallest auto size.
INSTANTIATE_TEST_SUITE_P(
    Each, LabelKinds,
    ::testing::Values(LabelCase{"LineFits", false, false, {300, 50}, "Play", true},
                      LabelCase{"LineTooWide", false, false, {120, 50}, LONG, false},
                      LabelCase{"WrappedFits", true, false, {360, 200}, "Two short lines of text", true},
                      LabelCase{"WrappedTooTall", true, false, {200, 60}, LONG, false},
                      LabelCase{"AutoSizedFits", false, true, {300, 60}, "Continue", true},
                      LabelCase{"AutoSizedSpills", false, true, {80, 30}, LONG, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LabelKinds, FindsALabelOutsideItsControl) {
    const LabelCase& label = GetParam();
    Label(label);
    screen.Frames(1);
    const auto faults = LabelFitCheck::Faults();
    // The check can also fail with an empty list, when a label that should spill raises no fault,
    // so front() is guarded.
    EXPECT_EQ(label.fits, faults.empty()) << (faults.empty() ? "" : faults.front());
}

TEST_F(LabelFitCheckTest, LogsAnOverflowOnceWhenItLasts) {
    Label({"", false, false, {120, 50}, LONG, false});
    screen.scene.MakeCanvas("Checks").GameObject().AddComponent<LabelFitCheck>();
    // Runs for four times CHECK_FRAMES so that a fault logged again at later checks would raise
    // the count above one.
    screen.Frames(static_cast<int>(LabelFitCheck::CHECK_FRAMES) * 4);
    EXPECT_EQ(1, log.Count("[Invariants]"));
}

TEST_F(LabelFitCheckTest, AHiddenLabelIsNotChecked) {
    // The same text and size count as an overflow above, so only the inactive object can explain
    // an empty list.
    Label({"", false, false, {120, 50}, LONG, false}).GameObject().SetActive(false);
    screen.Frames(1);
    EXPECT_TRUE(LabelFitCheck::Faults().empty());
}

}  // namespace
}  // namespace Korvel::App
