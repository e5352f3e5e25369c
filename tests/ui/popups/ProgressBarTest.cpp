/*
 * Checks the arithmetic of the progress bar and the reward marker that is shown with it. The bar
 * keeps a value between two bounds, turns it into a share of the range and passes that share,
 * scaled by its fill, to an image. The tests set values and read the results back at once; only
 * the report about a wrong graphic needs frames to be stepped.
 */
#include "ui/popups/ProgressBar.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/LogCapture.h"
#include "ui/ScreenTestScene.h"
#include "ui/popups/Reward.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Popup {
namespace {

class ProgressBarTest : public ::testing::Test {
protected:
    // The panel already comes with an image, so it is only fetched here.
    Engine::UiImage& FillImage() {
        return *screen.Panel("Fill", {200, 400}, {300, 20}).GameObject().GetComponent<Engine::UiImage>();
    }

    Engine::LogCapture log;
    Testing::ScreenTestScene screen;
};

TEST_F(ProgressBarTest, ValueStaysWithinTheBoundsAndDrivesTheFilledImage) {
    Engine::UiImage& fill = FillImage();
    ProgressBar& bar = fill.GameObject().AddComponent<ProgressBar>(&fill);
    bar.SetMaxValue(4);
    bar.SetValue(3);
    EXPECT_EQ(Engine::ImageType::Filled, fill.Type()) << "switched to filled mode";
    // 3 of the range 0 to 4 is 0.75.
    EXPECT_FLOAT_EQ(0.75f, fill.FillAmount());

    bar.SetValue(9);
    EXPECT_EQ(4, bar.Value());
    bar.SetValue(-2);
    EXPECT_EQ(0, bar.Value());

    bar.SetIntValue(2);
    bar.SetFill(0.5f);
    // The fill scales the share: 2 of 4 is 0.5, and half of that is 0.25.
    EXPECT_FLOAT_EQ(0.25f, fill.FillAmount());
    bar.SetFill(3);
    EXPECT_EQ(1, bar.Fill());

    bar.SetMaxValue(1);  // the bounds never move the value
    // With the maximum now 1, the value stays 2 and lies outside the bounds, but its share is
    // still held at 1.
    EXPECT_EQ(2, bar.Value());
    EXPECT_EQ(1, bar.NormalizedValue());
}

TEST_F(ProgressBarTest, NormalizedAndWholeValues) {
    ProgressBar& bar = Engine::GameObject::Create("Bar").AddComponent<ProgressBar>();
    bar.SetMinValue(-1.5f);
    bar.SetMaxValue(2.5f);
    bar.SetValue(-1.2f);
    // Rounding down would give -2 for both -1.5 and -1.2.
    EXPECT_EQ(-1, bar.IntMinValue()) << "truncated towards zero";
    EXPECT_EQ(2, bar.IntMaxValue());
    EXPECT_EQ(-1, bar.IntValue());
    bar.SetNormalizedValue(0.25f);
    // The range is 4 wide, so 0.25 of it above -1.5 is -0.5. A share of 7 is cut to 1 and gives
    // the maximum.
    EXPECT_FLOAT_EQ(-0.5f, bar.Value());
    bar.SetNormalizedValue(7);
    EXPECT_FLOAT_EQ(2.5f, bar.Value());

    // The range is now 0 wide, and the share must come out as 0 and not as the result of a
    // division by zero.
    bar.SetMaxValue(-1.5f);  // equal bounds
    EXPECT_EQ(0, bar.NormalizedValue());
}

TEST_F(ProgressBarTest, AFillGraphicThatIsNoImageIsReportedOnce) {
    Engine::RectTransform& element = screen.Panel("Label", {200, 400}, {300, 20});
    Engine::Text& label =
        Engine::GameObject::Create<Engine::RectTransform>("Text", &element).AddComponent<Engine::Text>();
    // The bar accepts any graphic, so a text can be passed; setting a value and stepping three
    // frames must still log a single line.
    ProgressBar& bar = element.GameObject().AddComponent<ProgressBar>(&label);
    bar.SetValue(1);
    screen.Frames(3);
    EXPECT_EQ(1u, log.Count("'_fillGraphic' is not Image!"));
}

TEST_F(ProgressBarTest, RewardMarkerTintsItsIconAndShowsItsCount) {
    Engine::RectTransform& element = screen.Panel("Marker", {100, 100}, {80, 80});
    Engine::Text& icon = element.GameObject().AddComponent<Engine::Text>();
    Engine::Text& count =
        Engine::GameObject::Create<Engine::RectTransform>("Count", &element).AddComponent<Engine::Text>();
    Reward& marker = element.GameObject().AddComponent<Reward>(&icon, &count);
    marker.SetIcon("💡");
    EXPECT_EQ("💡", marker.Icon());
    marker.SetIsClaimed(false);
    EXPECT_EQ(Reward::NOT_ACTIVE_COLOR, icon.GetColor());
    marker.SetIsClaimed(true);
    EXPECT_EQ(Reward::ACTIVE_COLOR, icon.GetColor());
    marker.SetCount(12);
    EXPECT_EQ("12", count.GetText());

    // Built without texts, the marker must accept both setters, and it still remembers its count.
    Reward& bare = Engine::GameObject::Create("Bare").AddComponent<Reward>();
    bare.SetIcon("🔀");
    bare.SetCount(2);
    EXPECT_EQ("", bare.Icon());
    EXPECT_EQ(2, bare.Count());
}

}  // namespace
}  // namespace Korvel::UI::Popup
