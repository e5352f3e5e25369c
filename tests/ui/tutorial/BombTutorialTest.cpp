/*
 * Plays the start of a bomb level and checks that the explanation popup opens, holds the game's
 * clocks and lets them go on once it is closed. The popup is bound under IBombTutorialPopup before
 * Start, so it is in the container when the level begins, and it is open by the time the fixture
 * is built. The tests then step the frame loop and compare the level timer, the bomb's time and
 * the ring's fill.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/features/Bomb.h"
#include "game/features/BombFeature.h"
#include "game/features/IBombTutorialPopup.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/Timer.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "ui/UiTestSupport.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/tutorial/BombTutorialPopupView.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Tutorial {
namespace {

// The first play of a bomb level, whose bomb tutorial opens the explanation popup.
class BombTutorialTest : public ::testing::Test {
protected:
    BombTutorialTest() {
        view = BombTutorialPopupView::Create(*scene.canvas);
        scene.container.BindInstance<BombTutorialPopup, Game::Features::IBombTutorialPopup>(*view.popup);
        scene.Start(
            {Game::Testing::LevelFromJson(R"({"gridSettings": "grids/grid_4x4", "uniqueImages": 4, "time": 60,
            "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "count": 1, "time": 5},
                         {"type": "BombTutorialFeature"}]})")});
    }
    bool Shown() const { return view.popup->Transform().GetChild(0).GameObject().ActiveSelf(); }
    Game::Features::Bomb* CurrentBomb() {
        // The bomb feature is entry 0 because the level's JSON lists it first; with another order
        // the cast would throw std::bad_cast.
        auto& bombs =
            dynamic_cast<Game::Features::BombFeature&>(*scene.levelManager->Level()->Features().at(0));
        return bombs.CurrentBomb();
    }

    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Analytics::TestSupport::RecordedEvents events;
    Game::Testing::GameSceneFixture scene{Game::Testing::UnderScreens()};
    BombTutorialPopupView view;
};

TEST_F(BombTutorialTest, TheExplanationOpensOnceAndHoldsTheGameUntilItIsClosed) {
    ASSERT_TRUE(Shown());
    EXPECT_EQ(1, Engine::StoredSettings::GetInt("bomb_tutorial_showed"));
    ASSERT_NE(nullptr, CurrentBomb());
    float time = scene.timer->CurrentTime();
    float bomb = CurrentBomb()->CurrentTime();
    // Eight seconds exceed the bomb's 5, so a bomb that went on counting would have run out here.
    // The comparison is exact because a paused clock must not change at all.
    scene.driver.RunFor(8);
    EXPECT_EQ(time, scene.timer->CurrentTime()) << "paused while open";
    EXPECT_EQ(bomb, CurrentBomb()->CurrentTime());

    Engine::GameObject* gotIt = Engine::GameObject::Find("GotIt");
    ASSERT_NE(nullptr, gotIt);
    scene.Tap(static_cast<Engine::RectTransform&>(gotIt->Transform()));
    scene.driver.RunFor(0.6);
    EXPECT_FALSE(Shown());
    // With the closing, this makes at most 2.6 seconds of play, less than the bomb's 5, so there
    // is still a bomb to read below.
    scene.driver.RunFor(2);
    EXPECT_LT(scene.timer->CurrentTime(), time) << "the countdown goes on";
    EXPECT_LT(CurrentBomb()->CurrentTime(), bomb);
}

// The ring around the explanation's 💣 fills while the game stands still, as a bomb's fuse would.
TEST_F(BombTutorialTest, TheFuseRingFillsWhileTheExplanationIsOpen) {
    ASSERT_TRUE(Shown());
    Engine::GameObject* fuse = Engine::GameObject::Find("Fuse");
    ASSERT_NE(nullptr, fuse);
    auto* ring = fuse->GetComponent<Engine::UiImage>();
    ASSERT_NE(nullptr, ring);
    EXPECT_LT(ring->FillAmount(), 0.1f);
    // About 0.5 after 5 seconds means that a full ring takes about 10. Six more make 11, past the
    // end, where the fill must stay at 1.
    scene.driver.RunFor(5);
    EXPECT_NEAR(0.5f, ring->FillAmount(), 0.05f);
    scene.driver.RunFor(6);
    EXPECT_FLOAT_EQ(1, ring->FillAmount());
}

}  // namespace
}  // namespace Korvel::UI::Tutorial
