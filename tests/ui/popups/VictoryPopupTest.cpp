/*
 * Checks how the victory popup turns a won level into a result, a congratulation, lit reward
 * markers and claims. VictoryPopupTest drives a bare popup: Win fires a VictorySignal on the
 * fixture's bus, and the popup's events append strings to one log, so a test can check their order
 * as well as their values. VictoryScreenTest plays a level on the game scene instead and follows
 * the score through LevelManager into the stored settings, where the plain and the doubled claim
 * leave their counts.
 */
#include "ui/popups/VictoryPopup.h"

#include "analytics/AnalyticsTestSupport.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/management/LevelManager.h"
#include "game/management/VictorySignal.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "ui/RewardedAds.h"
#include "ui/ScreenTestScene.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/ProgressBar.h"
#include "ui/popups/Reward.h"
#include "ui/popups/VictoryPopupView.h"
#include "ui/popups/VideoOffer.h"
#include "ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::UI::Popup {
namespace {

using Engine::StoredSettings;
using Game::Management::VictorySignal;
using Game::Settings::RewardType;

// A level of 4 × 4 tiles with its own rewards at the given thresholds, all hints but the last, which is
// a shuffle.
std::shared_ptr<const Game::Settings::Level> LevelWithRewards(const std::vector<int>& thresholds) {
    // The type follows the position in the list, not the size of the threshold: {50, 100, 200}
    // gives hints at 50 and 100 and the shuffle at 200. A single threshold gives just the shuffle,
    // and an empty list gives no rewards.
    std::string rewards;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        rewards += std::string(i ? ", " : "") + R"({"type": ")" +
                   (i + 1 < thresholds.size() ? "Hint" : "Shuffle") + R"(", "icon": ")" +
                   (i + 1 < thresholds.size() ? "💡" : "🔀") + R"(", "score": )" +
                   std::to_string(thresholds[i]) + "}";
    }
    return Game::Testing::LevelFromJson(R"({"gridSettings": {"size": [4, 4]}, "uniqueImages": 4, "time": 90,
                                      "rewards": [)" +
                                        rewards + "]}");
}

// The victory popup's logic with markers and a bar of its own, on a signal bus.
class VictoryPopupTest : public ::testing::Test {
protected:
    VictoryPopupTest() {
        bus.DeclareSignal<VictorySignal>();
        popup = &Engine::GameObject::Create("Victory").AddComponent<VictoryPopup>();
        popup->Constructor(bus);
        // Each number is the upper end of a band, and the last text also serves for what lies
        // beyond: 35 gives Good, 155 gives Great and 300 gives Superb. The pattern then adds the
        // exclamation mark.
        popup->SetCongratulatoryTexts({{"Good", 100}, {"Great", 200}, {"Superb", 300}}, "{0}!");
        // Two markers, while the levels here list up to three rewards: the highest threshold then
        // has no marker and does not count towards the bar's maximum.
        for (int i = 0; i < 2; ++i)
            markers.push_back(&Marker("Slot" + std::to_string(i)));
        popup->SetProgressBarRewards({markers[0], markers[1]});
        hints = &Marker("Hints");
        // Starting above zero lets a test tell adding from replacing: one claimed hint must give
        // 5, not 1.
        hints->SetCount(4);
        popup->SetRewardForTypes({{hints, RewardType::Hint}});
        Engine::UiImage& fill =
            *screen.Panel("Fill", {100, 100}, {200, 20}).GameObject().GetComponent<Engine::UiImage>();
        bar = &fill.GameObject().AddComponent<ProgressBar>(&fill);
        popup->SetProgressBar(bar);
        listen.push_back(popup->UpdateScoreEvent.AddListener(
            [this](int v) { log.push_back("score " + std::to_string(v)); }));
        listen.push_back(popup->UpdateTimeLeftEvent.AddListener(
            [this](int v) { log.push_back("time " + std::to_string(v)); }));
        listen.push_back(popup->UpdateResultEvent.AddListener(
            [this](int v) { log.push_back("result " + std::to_string(v)); }));
        listen.push_back(popup->UpdateCongratulatoryTextEvent.AddListener(
            [this](const std::string& t) { log.push_back(t); }));
        listen.push_back(popup->NotRewards.AddListener([this] { log.push_back("no rewards"); }));
        listen.push_back(
            popup->ClaimRewards.AddListener([this](int v) { log.push_back("claim " + std::to_string(v)); }));
        listen.push_back(popup->Show.AddListener([this] { log.push_back("show"); }));
    }
    Reward& Marker(std::string name) {
        Engine::RectTransform& element = screen.Panel(name.c_str(), {50, 50}, {40, 40});
        Engine::Text& icon = element.GameObject().AddComponent<Engine::Text>();
        // Starts inactive, so a marker found active later was turned on by the popup.
        element.GameObject().SetActive(false);
        return element.GameObject().AddComponent<Reward>(&icon);
    }
    // The signal is given a bare pointer, so the level is kept in a member and outlives the call.
    void Win(int score, float time, const std::vector<int>& thresholds) {
        level = LevelWithRewards(thresholds);
        bus.Fire(VictorySignal(score, time, level.get()));
    }

    Testing::ScreenTestScene screen;
    Engine::SignalBus bus;
    VictoryPopup* popup = nullptr;
    std::vector<Reward*> markers;
    Reward* hints = nullptr;
    ProgressBar* bar = nullptr;
    std::shared_ptr<const Game::Settings::Level> level;
    std::vector<std::string> log;
    std::vector<Engine::Connection> listen;
};

TEST_F(VictoryPopupTest, ResultIsTheScorePlusTheWholeSecondsLeft) {
    // The time is cut, not rounded: 35.9 counts as 35, and 120 + 35 = 155. Both marked thresholds,
    // 50 and 100, are reached, so the log has no "no rewards" entry.
    Win(120, 35.9f, {50, 100, 200});
    EXPECT_EQ((std::vector<std::string>{"score 120", "time 35", "result 155", "Great!", "claim 155", "show"}),
              log);
    EXPECT_EQ(155, popup->ResultScore());
}

TEST_F(VictoryPopupTest, OnlyTheRewardsWithMarkersCountAndTheBarShowsTheClaimed) {
    // By position, 200 and 50 are hints and 100 is the shuffle. Once sorted, the markers take the
    // hint at 50 and the shuffle at 100, both within 120, and the hint at 200 is left without a
    // marker.
    Win(120, 0, {200, 50, 100});  // listed out of order: sorted by threshold
    EXPECT_TRUE(markers[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(markers[1]->IsClaimed());
    EXPECT_EQ("🔀", markers[1]->Icon()) << "sorted by threshold: the shuffle at 100 comes second";
    EXPECT_EQ(2, bar->IntMaxValue());
    EXPECT_EQ(2, bar->IntValue());
    EXPECT_EQ(5, hints->Count()) << "one hint among the two claimed, added to the screen's count";
    EXPECT_TRUE(hints->GameObject().ActiveSelf());
}

TEST_F(VictoryPopupTest, ABelowEveryThresholdResultShowsUnlitMarkersAndStillClaims) {
    // 30 + 5 = 35 stays under the lowest threshold, 50, so NotRewards fires between the
    // congratulation and the claim.
    Win(30, 5.5f, {50, 100, 200});
    EXPECT_TRUE(markers[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(markers[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(markers[0]->IsClaimed());
    EXPECT_FALSE(markers[1]->IsClaimed());
    EXPECT_EQ(0, bar->IntValue());
    EXPECT_EQ((std::vector<std::string>{"score 30", "time 5", "result 35", "Good!", "no rewards", "claim 35",
                                        "show"}),
              log);
    EXPECT_FALSE(hints->GameObject().ActiveSelf());
}

TEST_F(VictoryPopupTest, TwoClaimedHintsAddTwoToTheHintCount) {
    // The hints stand at 50 and 100, so the count goes from 4 to 6. Entry 3 of the log is the
    // congratulation, after score, time and result.
    Win(300, 0, {50, 100, 400});
    EXPECT_EQ(6, hints->Count());
    EXPECT_EQ("Superb!", log[3]) << "300 is beyond every band: the last one";
}

TEST_F(VictoryPopupTest, RestartMarksTheNextLoadAndADisabledPopupHearsNoVictory) {
    popup->Restart();
    EXPECT_TRUE(Game::Management::LevelManager::IsRestarted());

    popup->SetEnabled(false);
    Win(120, 1, {50});
    EXPECT_TRUE(log.empty());
}

// Only a level with a time limit has a time bonus to show: the screen's row goes on an untimed level.
TEST_F(VictoryPopupTest, TheTimeBonusRowShowsOnlyOnATimedLevel) {
    // This view's popup shares the bus with the fixture's bare popup, so both hear each signal;
    // the checks look at the row alone.
    VictoryPopupView view = VictoryPopupView::Create(*screen.canvas);
    view.popup->Constructor(bus);
    view.popup->ShowPopup();  // Find sees active objects only
    // Looked up once and kept: after the case of -1 the row is inactive, and Find would not return
    // it for the cases that follow.
    Engine::GameObject* row = Engine::GameObject::Find("TimeBonus");
    ASSERT_NE(nullptr, row);
    struct Case {
        const char* time;  // the level's limit, as its file says
        bool shown;
    };
    // The order matters: 45 after two untimed levels shows that the row comes back, not just that
    // it goes. Both -1 and 0 count as no limit.
    for (const Case& c : {Case{"90", true}, Case{"-1", false}, Case{"0", false}, Case{"45", true}}) {
        SCOPED_TRACE(c.time);
        const auto untimed = Game::Testing::LevelFromJson(
            std::string(R"({"gridSettings": {"size": [4, 4]}, "uniqueImages": 4, "time": )") + c.time + "}");
        bus.Fire(VictorySignal(80, 0, untimed.get()));
        EXPECT_EQ(c.shown, row->ActiveSelf());
    }
}

// The victory screen on the game scene: a level played to its end hands the result to the level
// progression, and the doubled claim behind a video credits it once more.
class VictoryScreenTest : public ::testing::Test {
protected:
    Engine::LogCapture capture;
    Testing::StoredSettingsFolder settings;
    Analytics::TestSupport::RecordedEvents events;
    Testing::RewardedAds ads;
    Game::Testing::GameSceneFixture scene{Game::Testing::UnderScreens()};
};

TEST_F(VictoryScreenTest, AWonLevelIsCreditedOnceAndTwiceWithTheVideo) {
    ads.Start(scene.driver);
    VictoryPopupView view = VictoryPopupView::Create(*scene.canvas);
    scene.container.BindInstance(*view.popup);
    Game::Management::LevelManager* levels = nullptr;
    // The listeners capture the pointer by reference because the level manager is known only after
    // Start. It must be set before the level is won, or they would call through null.
    Engine::Connection claim =
        view.popup->ClaimRewards.AddListener([&levels](int score) { levels->LevelCompleted(score); });
    Engine::Connection claimX2 =
        view.popup->ClaimX2Rewards.AddListener([&levels](int score) { levels->ClaimRewards(score); });
    // Thresholds 1 and 2 put both hints within easy reach, while 100000 keeps the shuffle out of
    // it.
    scene.Start({LevelWithRewards({1, 2, 100000})});
    levels = scene.levelManager;

    ASSERT_TRUE(scene.PlayToTheEnd());
    ASSERT_TRUE(scene.driver.RunUntil(
        [&] { return view.popup->Transform().GetChild(0).GameObject().ActiveSelf(); }, 300));
    EXPECT_EQ(1, StoredSettings::GetInt("Level_Number")) << "advanced to the next level";
    EXPECT_GT(view.popup->ResultScore(), 2);
    EXPECT_EQ(3 + 2, StoredSettings::GetInt("Reward_Hint"))
        << "both hints were reached, on the 3 charges of a start";
    EXPECT_FALSE(StoredSettings::HasKey("Reward_Shuffle")) << "the shuffle was not";

    scene.driver.RunFor(0.5);
    scene.Tap(static_cast<Engine::RectTransform&>(view.claimX2->Transform()));
    scene.driver.RunFor(0.3);
    EXPECT_EQ(1, ads.VideosShown());
    // The doubled claim is paid from here: two more hints take the stored count from 5 to 7.
    ads.Reward();
    EXPECT_EQ(3 + 4, StoredSettings::GetInt("Reward_Hint")) << "credited once more";
    EXPECT_FALSE(view.claimX2->Interactable()) << "one doubled claim per victory";
    EXPECT_GT(1.0f, view.claimX2->GameObject().GetComponent<Engine::CanvasGroup>()->Alpha())
        << "the spent control looks spent";
    Engine::GameObject* hints = Engine::GameObject::Find("Hints");
    ASSERT_NE(nullptr, hints);
    // The popup counts this victory's hints alone, 2 doubled to 4, while the stored 7 also holds
    // the 3 from the start.
    EXPECT_EQ(4, hints->GetComponent<Reward>()->Count()) << "the popup shows the doubled reward";
}

}  // namespace
}  // namespace Korvel::UI::Popup
