/*
 * Drives the rate-us prompt from opening to answer and checks the outcome, the stored settings,
 * the events sent and the link opened. Open asks the rules in the order given and stops at the
 * first veto; an answer changes the state that later openings are judged by. Part of that state is
 * static and lasts for a run, part lies in stored settings, and the day comes from the fake clock,
 * so a test moves run, day and level separately to single out one rule.
 */
#include "ui/rateus/RateApp.h"

#include "analytics/AnalyticsTestSupport.h"
#include "engine/platform/DateTime.h"
#include "ui/ScreenTestScene.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/BasePopup.h"
#include "ui/rateus/AskMeLaterRule.h"
#include "ui/rateus/DayRule.h"
#include "ui/rateus/ProjectRule.h"
#include "ui/rateus/RateUsCompletedRule.h"
#include "ui/rateus/RateUsView.h"
#include "ui/rateus/SessionRule.h"
#include "ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Korvel::UI::RateUs {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::StoredSettings;

// The prompt with all five rules, its rate-now control at y 300 and its not-now control at y 200, over
// real stored settings, a clock the test moves and the product events recorded.
class RateAppTest : public ::testing::Test {
protected:
    RateApp& MakePrompt() {
        Engine::GameObject& object = Engine::GameObject::Create("RateUs");
        RateApp::Settings settings;
        settings.androidAppId = "com.korvel.pairs";
        settings.confirmButton =
            &screen.Panel("RateNow", {200, 300}, {200, 60}).GameObject().AddComponent<Widgets::Button>();
        settings.cancelButton =
            &screen.Panel("NotNow", {200, 200}, {200, 60}).GameObject().AddComponent<Widgets::Button>();
        // The order counts, as the first veto ends the asking. The level rule stands last, so it
        // takes or moves its reference only when the four before it allow the opening.
        settings.rules = {&object.AddComponent<RateUsCompletedRule>(), &object.AddComponent<AskMeLaterRule>(),
                          &object.AddComponent<DayRule>(), &object.AddComponent<SessionRule>(),
                          &object.AddComponent<ProjectRule>()};
        RateApp& prompt = object.AddComponent<RateApp>(std::move(settings));
        prompt.Constructor(links.opener);
        connections.push_back(prompt.OpenEvent.AddListener([this] { outcomes.push_back("open"); }));
        connections.push_back(prompt.IsNotOpenedEvent.AddListener([this] { outcomes.push_back("vetoed"); }));
        connections.push_back(prompt.ResultEvent.AddListener(
            [this](bool r) { outcomes.push_back(r ? "rate now" : "not now"); }));
        screen.Frames(1);
        return prompt;
    }
    // Taps the centre of one of the two panels made in MakePrompt, so these points must move with
    // them.
    void Answer(bool rateNow) {
        screen.Tap({200, rateNow ? 300.0f : 200.0f});
        screen.Seconds(0.3);
    }
    // A later run of the game: the per-run state of the rules starts afresh.
    void NextRun() {
        // Both values are static and outlive a prompt; -1 makes the level rule take a fresh
        // reference when it is next asked.
        ProjectRule::SetStartLevelNumber(-1);
        SessionRule::SetIsShowed(false);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& event : events.Received())
            names.push_back(event.name);
        return names;
    }
    // Asks once, so that the level rule takes its reference, gains two levels and asks again: whether
    // that second opening went through.
    bool OpensAfterTwoLevels(RateApp& prompt) {
        // In a fresh run at level 0, the first Open takes 0 as the reference and is vetoed, and
        // the second, at 2, finds two levels gained. The first outcome is dropped, so the result
        // speaks for the second alone. The stored level rises by two even when the answer is
        // false.
        prompt.Open();
        StoredSettings::SetInt("Level_Number", StoredSettings::GetInt("Level_Number") + 2);
        outcomes.clear();
        prompt.Open();
        return outcomes == std::vector<std::string>{"open"};
    }

    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Testing::FakeClockScope clock{DateTime(2025, 3, 14, 10, 0, 0, DateTimeKind::Local)};
    Analytics::TestSupport::RecordedEvents events;
    Testing::RecordedLinks links;
    Testing::ScreenTestScene screen;
    std::vector<std::string> outcomes;
    std::vector<Engine::Connection> connections;
};

TEST_F(RateAppTest, FreshInstallOpensOnlyOnceTwoLevelsWereGained) {
    RateApp& prompt = MakePrompt();
    // With no level stored, the rule has nothing to count from. Level 0 then becomes the
    // reference, and level 2 is two beyond it. The two vetoed openings send no event.
    prompt.Open();
    EXPECT_TRUE(log.Contains("Korvel.UI.RateUs.SessionRule - True"));
    EXPECT_TRUE(log.Contains("Korvel.UI.RateUs.ProjectRule - False"));
    StoredSettings::SetInt("Level_Number", 0);
    prompt.Open();
    StoredSettings::SetInt("Level_Number", 2);
    prompt.Open();
    EXPECT_EQ((std::vector<std::string>{"vetoed", "vetoed", "open"}), outcomes);
    EXPECT_EQ(std::vector<std::string>{"kv_rateus_shown"}, Sent());
}

TEST_F(RateAppTest, AVetoByTheFirstRuleAsksNoOtherRuleAndSendsNothing) {
    StoredSettings::SetInt("RateUs", 1);
    // Had the level rule been asked, it would have taken 5 as its reference, so a value still at
    // -1 proves that it was not.
    StoredSettings::SetInt("Level_Number", 5);
    RateApp& prompt = MakePrompt();
    prompt.Open();
    EXPECT_EQ(std::vector<std::string>{"vetoed"}, outcomes);
    EXPECT_TRUE(log.Contains("Korvel.UI.RateUs.RateUsCompletedRule - False"));
    EXPECT_FALSE(log.Contains("Korvel.UI.RateUs.AskMeLaterRule"));
    EXPECT_EQ(-1, ProjectRule::StartLevelNumber()) << "the level rule was never asked";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RateAppTest, NotNowIsRememberedPerRunPerDayAndThreeTimesAtMost) {
    RateApp& prompt = MakePrompt();
    StoredSettings::SetInt("Level_Number", 0);
    for (int answers = 1; answers <= 3; ++answers) {
        SCOPED_TRACE(answers);
        // Each pass starts with a new run and a new day, so neither the session rule nor the day
        // rule stands in the way. The first answer falls on 15-03-2025.
        NextRun();
        clock.Clock().AdvanceSeconds(86400);
        ASSERT_TRUE(OpensAfterTwoLevels(prompt));
        Answer(false);
        EXPECT_EQ(answers, StoredSettings::GetInt("AskCount"));
        EXPECT_EQ(clock.Clock().Now().ToString("dd-MM-yyyy"), StoredSettings::GetString("ShowDay"));

        // In the first two passes the day rule vetoes here, being asked before the session rule;
        // one day on, the session rule is left to do it.
        EXPECT_FALSE(OpensAfterTwoLevels(prompt)) << "the same day";
        clock.Clock().AdvanceSeconds(86400);
        log.Clear();
        EXPECT_FALSE(OpensAfterTwoLevels(prompt)) << "the same run";
        // After the third answer the count rule vetoes before the session rule is asked.
        EXPECT_EQ(answers < 3, log.Contains("Korvel.UI.RateUs.SessionRule - False"));
    }
    // The run is new and the last answer a day old, so the count of three is what remains to veto.
    // The log is cleared so that the line found comes from this opening.
    NextRun();
    log.Clear();
    EXPECT_FALSE(OpensAfterTwoLevels(prompt)) << "after the third not-now";
    EXPECT_TRUE(log.Contains("Korvel.UI.RateUs.AskMeLaterRule - False"));
    EXPECT_TRUE(links.Opened().empty());
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(3, std::count(sent.begin(), sent.end(), "kv_rateus_postponed"));
}

TEST_F(RateAppTest, RateNowOpensTheStorePageAndNeverAsksAgain) {
    RateApp& prompt = MakePrompt();
    StoredSettings::SetInt("Level_Number", 0);
    ASSERT_TRUE(OpensAfterTwoLevels(prompt));
    Answer(true);
    EXPECT_EQ(std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.korvel.pairs"},
              links.Opened());
    EXPECT_TRUE(log.Contains(
        "<b>[RateApp]</b> Link - https://play.google.com/store/apps/details?id=com.korvel.pairs"));
    EXPECT_EQ(1, StoredSettings::GetInt("RateUs"));
    EXPECT_EQ("kv_rateus_accepted", Sent().back());

    // A new run, thirty days and two more levels satisfy the session, day and level rules, which
    // leaves the stored answer as the cause of the veto.
    NextRun();
    clock.Clock().AdvanceSeconds(86400 * 30);
    EXPECT_FALSE(OpensAfterTwoLevels(prompt));
    EXPECT_TRUE(log.Contains("Korvel.UI.RateUs.RateUsCompletedRule - False"));
}

TEST_F(RateAppTest, DisablingAndEnablingStillGivesOneAnswerPerClick) {
    RateApp& prompt = MakePrompt();
    // If enabling added a click listener that disabling did not remove, one tap would give several
    // answers after these rounds.
    for (int i = 0; i < 3; ++i) {
        prompt.SetEnabled(false);
        prompt.SetEnabled(true);
    }
    Answer(false);
    EXPECT_EQ(std::vector<std::string>{"not now"}, outcomes);
    prompt.SetEnabled(false);
    Answer(false);
    EXPECT_EQ(std::vector<std::string>{"not now"}, outcomes) << "a disabled prompt does not answer";
}

TEST_F(RateAppTest, ThePromptScreenShowsWhenItOpensAndClosesOnTheAnswer) {
    // MakePrompt is not called here: prompt, popup and controls come from the view, so the name
    // NotNow finds the view's own control.
    RateUsView view = RateUsView::Create(*screen.canvas, "com.korvel.pairs");
    view.prompt->Constructor(links.opener);
    Engine::GameObject& content = view.popup->Transform().GetChild(0).GameObject();
    StoredSettings::SetInt("Level_Number", 0);
    view.prompt->Open();
    EXPECT_FALSE(content.ActiveSelf()) << "vetoed: nothing shows";
    StoredSettings::SetInt("Level_Number", 2);
    view.prompt->Open();
    EXPECT_TRUE(content.ActiveSelf());
    screen.Seconds(0.5);

    Engine::Transform& notNow = Engine::GameObject::Find("NotNow")->Transform();
    Engine::Vector3 centre = notNow.TransformPoint({0, 0, 0});
    screen.Tap({centre.x, centre.y});
    screen.Seconds(0.6);
    EXPECT_EQ(1, StoredSettings::GetInt("AskCount"));
    EXPECT_FALSE(content.ActiveSelf());
}

// Left as it is, the & would end the id and start a second query parameter. Encoded, & becomes %26
// and = becomes %3D, while the dots stay.
TEST(RateAppLink, StoreLinkEncodesTheIdentifier) {
    EXPECT_EQ("https://play.google.com/store/apps/details?id=com.korvel.pairs%26x%3D1",
              RateApp::StoreLink("com.korvel.pairs&x=1"));
}

}  // namespace
}  // namespace Korvel::UI::RateUs
