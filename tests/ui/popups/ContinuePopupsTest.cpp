/*
 * Plays timed levels until a continue popup opens, or opens one directly, then presses its
 * controls and checks what follows. Each test calls Start, which builds the popups, binds them and
 * starts the level. Time then moves only through the scene's driver, so a countdown or a bomb runs
 * out when a test steps past it. Results are read from three records: the grants raised by the
 * popups, the events sent and the captured log. Tests that need a video start the ads before the
 * scene.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "game/features/Bomb.h"
#include "game/features/BombExplodedSignal.h"
#include "game/features/BombFeature.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/Timer.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "ui/RewardedAds.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/BombExplodedPopup.h"
#include "ui/popups/ContinuePopupViews.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::UI::Popup {
namespace {

using Analytics::TestSupport::ReceivedEvent;

// A timed level of 4 × 4 tiles, with a bomb that goes off after 4 seconds when asked for.
std::shared_ptr<const Game::Settings::Level> TimedLevel(float seconds, bool bomb) {
    // The features text carries its own leading comma, so it can follow the time directly and the
    // JSON stays valid when there is no bomb. A time of 3 is written as 3.000000.
    std::string features =
        bomb ? R"(, "features": [{"type": "BombFeature", "bombTemplate": "Bomb", "count": 2, "time": 4}])"
             : "";
    return Game::Testing::LevelFromJson(R"({"gridSettings": "grids/grid_4x4", "uniqueImages": 4, "time": )" +
                                        std::to_string(seconds) + features + "}");
}

// The three continue popups on the game scene of a timed level, the real ad manager behind them and
// the product events recorded.
class ContinuePopupsTest : public ::testing::Test {
protected:
    void Start(float seconds, bool bomb = false) {
        timeIsOver = ContinuePopupViews::CreateTimeIsOver(*scene.canvas);
        bombExploded = ContinuePopupViews::CreateBombExploded(*scene.canvas);
        getExtra = ContinuePopupViews::CreateGetExtra(*scene.canvas);
        // The popups are bound before the scene starts, so they are already in the container when
        // the level is set up.
        scene.container.BindInstance(*timeIsOver.popup);
        scene.container.BindInstance(*bombExploded.popup);
        scene.container.BindInstance(*getExtra.popup);
        // The connections are kept in the fixture so that the listeners last for the whole test.
        // Each listener adds its own word, which shows both which popup granted and how often.
        gotExtra.push_back(timeIsOver.popup->GetExtra.AddListener([this] { grants.push_back("time"); }));
        gotExtra.push_back(bombExploded.popup->GetExtra.AddListener([this] { grants.push_back("bomb"); }));
        gotExtra.push_back(getExtra.popup->GetExtra.AddListener([this] { grants.push_back("extra"); }));
        scene.Start({TimedLevel(seconds, bomb)});
    }
    bool Shown(const BasePopup& popup) const {
        // Looks at the popup's first child, which holds its visible content, and not at the popup
        // object itself.
        return popup.Transform().GetChild(0).GameObject().ActiveSelf();
    }
    // Taps a control once its popup has finished showing, and lets its press animation play.
    void Press(Widgets::Button& control) {
        // Every press moves the game on by at least 0.8 seconds, which counts against a running
        // countdown or bomb.
        scene.driver.RunFor(0.5);
        scene.Tap(static_cast<Engine::RectTransform&>(control.Transform()));
        scene.driver.RunFor(0.3);
    }
    // Names keep the order in which the events arrived, so the last one is the latest event.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const ReceivedEvent& event : events.Received())
            sent.push_back(event.name);
        return sent;
    }
    // Searches from the oldest event and returns the first match, so a later event with the same
    // name and key is not seen. An event that lacks the key is passed over, and the marker comes
    // back if none has it.
    std::string Parameter(const std::string& eventName, const std::string& key) const {
        for (const ReceivedEvent& event : events.Received()) {
            if (event.name == eventName && event.parameters) {
                for (const auto& [name, value] : *event.parameters) {
                    if (name == key)
                        return value;
                }
            }
        }
        return "<none>";
    }
    Game::Features::BombFeature& Bombs() {
        // Needs a level started with a bomb, where the bomb feature is the first and only one. The
        // cast to a reference throws if the feature is of another type.
        return dynamic_cast<Game::Features::BombFeature&>(*scene.levelManager->Level()->Features().at(0));
    }

    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Analytics::TestSupport::RecordedEvents events;
    Testing::RewardedAds ads;
    // Declared after the log, settings, events and ads, so those exist before the scene is built
    // and outlive it.
    Game::Testing::GameSceneFixture scene{Game::Testing::UnderScreens()};
    ContinuePopupViews::TimeIsOver timeIsOver;
    ContinuePopupViews::BombExploded bombExploded;
    ContinuePopupViews::GetExtra getExtra;
    std::vector<Engine::Connection> gotExtra;
    std::vector<std::string> grants;
};

TEST_F(ContinuePopupsTest, TimeOutPausesOffersAVideoAndTheRewardResumes) {
    ads.Start(scene.driver);
    Start(3);
    // Half a second past the 3 second limit, so the countdown has run out.
    scene.driver.RunFor(3.5);
    ASSERT_TRUE(Shown(*timeIsOver.popup));
    EXPECT_EQ("kv_rewarded_suggested", Sent().back()) << "reported through the default event";
    EXPECT_EQ("TimeIsOverPopup", Parameter("kv_rewarded_suggested", "screen_id"));
    // Counting starts after the offer is up, so the pause that came with it is not included. A
    // paused count of 0 at the end means that nothing paused the game again.
    int paused = 0, resumed = 0;
    Engine::Connection p = scene.gameManager->Paused.AddListener([&] { ++paused; });
    Engine::Connection r = scene.gameManager->Resumed.AddListener([&] { ++resumed; });

    Press(*timeIsOver.watch);
    EXPECT_EQ("kv_rewarded_started", Sent().back()) << "the tap is reported before the video";
    EXPECT_EQ("get_", Parameter("kv_rewarded_started", "button_id"));
    EXPECT_TRUE(log.Contains("<b>[TimeIsOverPopup]:</b> Show reward"));
    EXPECT_EQ(1, ads.VideosShown());
    Press(*timeIsOver.watch);  // again, before the first video paid
    ads.Reward();
    EXPECT_EQ(std::vector<std::string>{"time"}, grants) << "one reward grants once";
    EXPECT_TRUE(log.Contains("<b>[TimeIsOverPopup]:</b> Rewarded complete"));
    // The game resumes within the reward call, before another frame; the popup needs the following
    // half second to disappear.
    EXPECT_EQ(1, resumed);
    scene.driver.RunFor(0.5);
    EXPECT_FALSE(Shown(*timeIsOver.popup));
    EXPECT_EQ(0, paused);
}

TEST_F(ContinuePopupsTest, WhilePausedTheCountdownAndTheBombsStandStill) {
    Start(60, true);
    ASSERT_NE(nullptr, Bombs().CurrentBomb());
    getExtra.popup->ShowPopup();
    float time = scene.timer->CurrentTime();
    float bomb = Bombs().CurrentBomb()->CurrentTime();
    // Long enough for the 4 second bomb to go off if it were still running. The exact float
    // comparison holds only if neither timer moved at all.
    scene.driver.RunFor(10);
    EXPECT_EQ(time, scene.timer->CurrentTime());
    EXPECT_EQ(bomb, Bombs().CurrentBomb()->CurrentTime());
    EXPECT_FALSE(Shown(*bombExploded.popup));
}

TEST_F(ContinuePopupsTest, WithoutAVideoTheOfferStaysAndSaysSo) {
    // The ads are not started here, so the press finds no video to show.
    Start(3);
    scene.driver.RunFor(3.5);
    Press(*timeIsOver.watch);
    EXPECT_TRUE(log.Contains("<b>[TimeIsOverPopup]:</b> Video unavailable")) << "no ad manager at all";
    EXPECT_TRUE(Shown(*timeIsOver.popup));
    EXPECT_TRUE(grants.empty());

    Press(*timeIsOver.restart);
    EXPECT_TRUE(Game::Management::LevelManager::IsRestarted()) << "the scene reloads the level from here";
}

TEST_F(ContinuePopupsTest, AWatchedVideoAfterABombDisarmsTheRestOfThePlay) {
    ads.Start(scene.driver);
    Start(120, true);
    // Past the bomb's 4 seconds but far from the level's 120, so only the bomb can open a popup.
    scene.driver.RunFor(4.5);
    ASSERT_TRUE(Shown(*bombExploded.popup));
    EXPECT_EQ("BombExplodedPopup", Parameter("kv_rewarded_suggested", "screen_id"));
    Press(*bombExploded.watch);
    EXPECT_TRUE(log.Contains("<b>[BombExplodedPopup]:</b> Show reward"));
    // Unlike the time-out popup, which reports the start at the tap, this one reports it when the
    // reward arrives.
    EXPECT_EQ("<none>", Parameter("kv_rewarded_started", "button_id")) << "not before the reward here";
    ads.Reward();
    EXPECT_EQ("kv_rewarded_started", Sent().back());
    EXPECT_EQ(std::vector<std::string>{"bomb"}, grants);
    // The counter has reached the feature's full count of 2, although only one bomb has gone off.
    EXPECT_EQ(Bombs().Count(), Bombs().Counter()) << "no more bombs in this play";
    EXPECT_EQ(nullptr, Bombs().CurrentBomb());
    // A merge moves the play on, and 6 seconds would outlast a new 4 second bomb, so a bomb placed
    // by the move would show up as a popup.
    ASSERT_TRUE(scene.MergeAPair());
    scene.driver.RunFor(6);
    EXPECT_EQ(nullptr, Bombs().CurrentBomb());
    EXPECT_FALSE(Shown(*bombExploded.popup));
}

TEST_F(ContinuePopupsTest, ABombPopupOpenedWithoutABombStillGrants) {
    ads.Start(scene.driver);
    // This level has no features at all, so granting the reward must not rely on finding a bomb.
    Start(120);
    bombExploded.popup->ShowPopup();
    Press(*bombExploded.watch);
    ads.Reward();
    EXPECT_EQ(std::vector<std::string>{"bomb"}, grants);
    EXPECT_EQ("kv_rewarded_started", Sent().back());
}

TEST_F(ContinuePopupsTest, DecliningTheExtraOfferCancelsClosesResumesAndReports) {
    Start(120);
    // Both listeners write to one list, which proves that the cancel event is raised before the
    // game resumes.
    std::vector<std::string> order;
    Engine::Connection cancel = getExtra.popup->Cancel.AddListener([&] { order.push_back("cancel"); });
    Engine::Connection resumed = scene.gameManager->Resumed.AddListener([&] { order.push_back("resume"); });
    getExtra.popup->ShowPopup();
    Press(*getExtra.decline);
    EXPECT_EQ((std::vector<std::string>{"cancel", "resume"}), order);
    EXPECT_EQ("kv_rewarded_rejected", Sent().back());
    EXPECT_EQ("GetExtraPopup", Parameter("kv_rewarded_rejected", "screen_id"));
    scene.driver.RunFor(0.5);
    EXPECT_FALSE(Shown(*getExtra.popup));
}

}  // namespace
}  // namespace Korvel::UI::Popup
