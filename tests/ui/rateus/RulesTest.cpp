/*
 * Checks each rate-us rule by itself, without a prompt asking them in turn. A test adds the rule
 * to a bare object and calls OnOpen, which tells whether the rule allows the prompt, and OnResult,
 * which hands it the answer: true for rate now, false for not now. What a rule remembers shows in
 * stored settings, in its static state or in its next OnOpen, with the fake clock giving the date.
 */
#include "engine/objects/GameObject.h"
#include "engine/platform/DateTime.h"
#include "ui/UiTestSupport.h"
#include "ui/rateus/AskMeLaterRule.h"
#include "ui/rateus/DayRule.h"
#include "ui/rateus/ProjectRule.h"
#include "ui/rateus/RateUsCompletedRule.h"
#include "ui/rateus/SessionRule.h"

#include <gtest/gtest.h>

namespace Korvel::UI::RateUs {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::GameObject;
using Engine::StoredSettings;

class RulesTest : public ::testing::Test {
protected:
    template <class TRule, class... Args>
    TRule& Add(Args&&... args) {
        return prompt.AddComponent<TRule>(std::forward<Args>(args)...);
    }

    Testing::StoredSettingsFolder settings;
    Testing::FakeClockScope clock{DateTime(2025, 3, 14, 12, 0, 0, DateTimeKind::Local)};
    Testing::HeadlessLoop loop;
    GameObject& prompt = GameObject::Create("RateUs");
};

TEST_F(RulesTest, FreshInstallAllowsEverythingButTheLevelRule) {
    EXPECT_TRUE(Add<AskMeLaterRule>().OnOpen());
    EXPECT_TRUE(Add<DayRule>().OnOpen());
    EXPECT_TRUE(Add<RateUsCompletedRule>().OnOpen());
    EXPECT_TRUE(Add<SessionRule>().OnOpen());
    // Without a stored level the rule vetoes and takes no reference, so the value stays at -1.
    EXPECT_FALSE(Add<ProjectRule>().OnOpen());
    EXPECT_EQ(-1, ProjectRule::StartLevelNumber());
}

TEST_F(RulesTest, AskMeLaterCountsNotNowFromTheValueReadAtOpening) {
    AskMeLaterRule& rule = Add<AskMeLaterRule>();
    // The rule is opened before each count, as it counts on from what it read there: none stored
    // gives 1, 1 gives 2, 2 gives 3, and at 3 it vetoes.
    ASSERT_TRUE(rule.OnOpen());
    rule.OnResult(false);
    EXPECT_EQ(1, StoredSettings::GetInt("AskCount"));

    ASSERT_TRUE(rule.OnOpen());
    rule.OnResult(true);  // rate now leaves the count alone
    EXPECT_EQ(1, StoredSettings::GetInt("AskCount"));
    rule.OnResult(false);
    EXPECT_EQ(2, StoredSettings::GetInt("AskCount"));

    ASSERT_TRUE(rule.OnOpen());
    rule.OnResult(false);
    EXPECT_EQ(3, StoredSettings::GetInt("AskCount"));
    EXPECT_FALSE(rule.OnOpen());
}

TEST_F(RulesTest, DayRuleVetoesUntilTheLocalDateChanges) {
    DayRule& rule = Add<DayRule>();
    rule.OnResult(true);
    EXPECT_EQ("14-03-2025", StoredSettings::GetString("ShowDay"));
    EXPECT_FALSE(rule.OnOpen());

    clock.Clock().AdvanceSeconds(11 * 3600.0);  // 23:00 the same day
    EXPECT_FALSE(rule.OnOpen());
    // 12:00 plus 11 hours and 1 more is 00:00 on 15-03-2025: the date differs, although just half
    // a day has passed.
    clock.Clock().AdvanceSeconds(3600.0);
    EXPECT_TRUE(rule.OnOpen());
}

TEST_F(RulesTest, RateUsCompletedVetoesForEverAfterRateNow) {
    RateUsCompletedRule& rule = Add<RateUsCompletedRule>();
    rule.OnResult(false);
    EXPECT_TRUE(rule.OnOpen());
    rule.OnResult(true);
    EXPECT_EQ(1, StoredSettings::GetInt("RateUs"));
    settings.Restart();
    EXPECT_FALSE(rule.OnOpen());
}

TEST_F(RulesTest, SessionRuleAllowsUntilTheFirstAnswerOfTheRun) {
    SessionRule& first = Add<SessionRule>();
    // Sits on another object and gets no answer of its own, so its veto shows that the state is
    // shared between instances.
    SessionRule& second = GameObject::Create("OtherPrompt").AddComponent<SessionRule>();
    EXPECT_TRUE(first.OnOpen());
    first.OnResult(false);
    EXPECT_FALSE(first.OnOpen());
    EXPECT_FALSE(second.OnOpen());
}

TEST_F(RulesTest, ProjectRuleAllowsAfterTwoLevelsGainedInThisRun) {
    ProjectRule& rule = Add<ProjectRule>();
    StoredSettings::SetInt("Level_Number", 4);
    // The first asking takes 4 as the reference. Level 5 is one gained and vetoes, 6 is two and
    // passes; then 6 - 6 = 0 vetoes and 8 - 6 = 2 passes again.
    EXPECT_FALSE(rule.OnOpen());
    EXPECT_EQ(4, ProjectRule::StartLevelNumber());

    StoredSettings::SetInt("Level_Number", 5);
    EXPECT_FALSE(rule.OnOpen());
    StoredSettings::SetInt("Level_Number", 6);
    EXPECT_TRUE(rule.OnOpen());
    // Allowing moves the reference, so the next chance is two levels further on.
    EXPECT_EQ(6, ProjectRule::StartLevelNumber());
    EXPECT_FALSE(rule.OnOpen());
    StoredSettings::SetInt("Level_Number", 8);
    EXPECT_TRUE(rule.OnOpen());
}

}  // namespace
}  // namespace Korvel::UI::RateUs
