/*
 * Taps through the simulator's screen in a running frame loop and compares its labels, its cover
 * over the game's button and the pause with the simulator's state. A show call changes the
 * simulator, the next frames bring the screen in line, and a tap on the close control goes back to
 * the simulator, which may refuse it. So the tests step frames between a change and a look at the
 * screen.
 */
#include "ads/simulator/SimulatorScreen.h"

#include "ads/simulator/VexaSimulator.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTestScene.h"

#include <gtest/gtest.h>

#include <optional>

namespace Korvel::Ads {
namespace {

using VexaSdk::AdShowType;

// The simulator's screen over a game button, in the real frame loop drawn into a software target, with
// taps dispatched as the window's.
class SimulatorScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator.emplace(queue, SimulatorSettings{1.0f, 0.5, 3, 6, false});
        game.Panel("Game Button", {200, 60}, {400, 120});
        gameButton = &Engine::GameObject::Find("Game Button")->AddComponent<Engine::Button>();
        clicks = gameButton->Click.AddListener([this](const Engine::PointerEventData&) { ++gameClicks; });
        SimulatorScreen::Create(*simulator);
        simulator->InitializeSdk(false, false);
        simulator->EnableAds(AdShowType::Everything);
        // Loading takes 0.5 s, so 0.6 s of frames leaves both an interstitial and a rewarded video
        // ready to show.
        game.Seconds(0.6);
    }

    // Averages two opposite corners: (0, 0) and (200, 100) would give (100, 50). The object must
    // be in the scene, so call this only while it is shown.
    static Engine::Vector2 Centre(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        const auto corners = static_cast<const Engine::RectTransform&>(object->Transform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static std::string TextOf(const char* name) {
        return Engine::GameObject::Find(name)->GetComponent<Engine::Text>()->GetText();
    }
    static bool Shown(const char* name) { return Engine::GameObject::Find(name) != nullptr; }

    Engine::MainThreadQueue queue;
    std::optional<VexaSimulator> simulator;  // outlives the frame loop, as in the game
    UI::Testing::ScreenTestScene game;
    Engine::Button* gameButton = nullptr;
    int gameClicks = 0;
    Engine::Connection clicks;
};

TEST_F(SimulatorScreenTest, InterstitialCoversTheGameAndClosesOnlyOncePlayed) {
    game.Tap({200, 60});
    ASSERT_EQ(1, gameClicks) << "the game's button takes taps while no ad shows";
    EXPECT_FALSE(Shown("Test Ad"));

    simulator->ShowInterstitial("main", "");
    game.Frames(1);
    ASSERT_TRUE(Shown("Test Ad"));
    EXPECT_EQ("Test ad", TextOf("Test Ad Title"));
    EXPECT_EQ("Placement: main", TextOf("Test Ad Placement"));
    EXPECT_EQ("3", TextOf("Test Ad Countdown"));
    EXPECT_EQ("Close in 3", TextOf("Test Ad Close Label"));

    // The point is the one that clicked the game button before, so an unchanged count of 1 shows
    // that the ad took the tap.
    game.Tap({200, 60});
    EXPECT_EQ(1, gameClicks) << "the backdrop swallows taps meant for the game";
    game.Tap(Centre(SimulatorScreen::CLOSE_NAME));
    EXPECT_TRUE(simulator->Showing().has_value()) << "an interstitial cannot be closed while it plays";

    game.Seconds(3.1);
    EXPECT_EQ("Close", TextOf("Test Ad Close Label"));
    game.Tap(Centre(SimulatorScreen::CLOSE_NAME));
    EXPECT_FALSE(simulator->Showing().has_value());
    game.Frames(1);
    EXPECT_FALSE(Shown("Test Ad"));
    game.Tap({200, 60});
    EXPECT_EQ(2, gameClicks);
}

TEST_F(SimulatorScreenTest, RewardedVideoCountsDownWhileTheGameStandsStill) {
    simulator->ShowRewarded("hint", "");
    // After 2.5 s of the 6 s video, 3.5 s remain, shown as 4. The further 3.6 s bring the total to
    // 6.1 s, past the end.
    game.Seconds(2.5);
    EXPECT_TRUE(game.scene.runtime.IsPaused());
    EXPECT_EQ("Rewarded video", TextOf("Test Ad Title"));
    EXPECT_EQ("4", TextOf("Test Ad Countdown")) << "the countdown runs on real time";
    EXPECT_EQ("Skip", TextOf("Test Ad Close Label")) << "closable early, without a reward";
    game.Seconds(3.6);
    EXPECT_EQ("Reward earned", TextOf("Test Ad Countdown"));
    EXPECT_EQ("Close", TextOf("Test Ad Close Label"));
    game.Tap(Centre(SimulatorScreen::CLOSE_NAME));
    EXPECT_FALSE(simulator->Showing().has_value());
    EXPECT_FALSE(game.scene.runtime.IsPaused());
}

TEST_F(SimulatorScreenTest, BannerStripFollowsItsPosition) {
    const float height = static_cast<float>(game.scene.target->Size().y);
    // The string is not what places the strip: moving it to the top later changes both the place
    // and the label without a new show call.
    simulator->ShowBanner("bottom", "");
    game.Frames(1);
    ASSERT_TRUE(Shown("Test Banner"));
    // Screen y grows upwards, so the bottom strip lies in the lowest quarter and the top one above
    // three quarters.
    EXPECT_LT(Centre("Test Banner").y, height / 4);
    EXPECT_EQ("Test banner (bottom)", TextOf("Test Banner Label"));

    simulator->SetBannerPosition(VexaSdk::BannerPosition::Top, 0);
    game.Frames(1);
    EXPECT_GT(Centre("Test Banner").y, height * 3 / 4);
    EXPECT_EQ("Test banner (top)", TextOf("Test Banner Label"));

    simulator->HideBanner();
    game.Frames(1);
    EXPECT_FALSE(Shown("Test Banner"));
}

}  // namespace
}  // namespace Korvel::Ads
