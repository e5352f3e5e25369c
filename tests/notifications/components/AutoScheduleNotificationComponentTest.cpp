/*
 * Drives a reminder component through leaving, returning, quitting and scene loads, and checks
 * what reaches the desktop service. A typical test adds a component to an object, moves the player
 * with the stepped game or bare focus changes, then reads the service's entries, the reminder's
 * stored id or the log. The fixture's constructor has already set the fake clock and pointed the
 * notification centre at its own service, so both are in force before the reminder is made.
 */
#include "notifications/components/AutoScheduleNotificationComponent.h"

#include "engine/locale/Localization.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/RtlFixer.h"
#include "notifications/NotificationTestSupport.h"

#include <gtest/gtest.h>

namespace Korvel::Notifications {
namespace {

using TestSupport::Local;
using TestSupport::MakeNotification;

// Counted from the fixture's start at 08:30 on 1 May 2024, midnight plus one day and 19 hours is
// 19:00 on 2 May.
constexpr const char* REMINDER =
    R"({"id": 11, "title": "Asset title", "text": "Asset text", "fireTimeFrom": "Today",
                                     "fireTimeOffset": {"days": 1, "hours": 19}})";

// The component on its own object in a frame loop stepped headless.
class AutoScheduleTest : public TestSupport::NotificationFixture {
protected:
    // Two calls give two objects, each with its own component. No localization is passed in here:
    // the tests about translations call Constructor themselves.
    AutoScheduleNotificationComponent& Add(NotificationComponent::Settings settings) {
        return Engine::GameObject::Create("Reminder")
            .AddComponent<AutoScheduleNotificationComponent>(std::move(settings));
    }

    std::shared_ptr<const Notification> _reminder = MakeNotification(REMINDER);
    // Declared last, so it is destroyed first, while the reminder and the fixture's clock and
    // service still exist.
    TestSupport::SteppedGame _game;
};

TEST_F(AutoScheduleTest, LeavingSchedulesOneCopyAndReturningCancelsIt) {
    Add({.notification = _reminder});
    _game.driver.Step();

    for (int cycle = 0; cycle < 3; ++cycle) {
        _game.Leave();
        ASSERT_EQ(1u, _service.Entries().size()) << "cycle " << cycle;
        EXPECT_EQ(_service.Entries()[0].id, _reminder->ID());
        EXPECT_EQ(NotificationStatus::Scheduled, _service.CheckScheduledNotificationStatus(_reminder->ID()));

        _game.Return();
        EXPECT_TRUE(_service.Entries().empty()) << "cycle " << cycle;
        EXPECT_FALSE(_reminder->Scheduled());
        // The game is left at 08:30, 13:30 and 18:30 on 1 May, each time before the fire time on 2
        // May, so the status stays Scheduled in all three cycles.
        _clock.Advance(std::chrono::hours(5));
    }
    // Each leaving reports a lost focus and a pause: two schedules, the second refreshing the first.
    EXPECT_EQ(6u, _log.Count("Notification(Notification_11 = "));
}

TEST_F(AutoScheduleTest, AReminderDeliveredInTheBackgroundIsNotScheduledAgainAtQuit) {
    Add({.notification = _reminder});
    _game.Leave();
    std::int32_t id = _reminder->ID();

    _clock.Set(Local(2024, 5, 2, 19, 30));  // the reminder fired
    _game.runtime.Quit();

    ASSERT_EQ(1u, _service.Entries().size());
    EXPECT_EQ(id, _service.Entries()[0].id);
    // Scheduling afresh at 19:30 would count from 2 May and give 19:00 on 3 May, so the old fire
    // time shows that the delivered copy was left alone.
    EXPECT_EQ(Local(2024, 5, 2, 19, 0), _service.Entries()[0].record.fireTime);
    EXPECT_EQ(NotificationStatus::Delivered, _service.CheckScheduledNotificationStatus(id));
}

TEST_F(AutoScheduleTest, AfterQuittingTheFocusNoLongerCancels) {
    Add({.notification = _reminder});
    _game.runtime.Quit();
    _game.runtime.SetFocus(false);
    // Before quitting, this regained focus would cancel the copy and leave no entries.
    _game.runtime.SetFocus(true);

    EXPECT_TRUE(_reminder->Scheduled());
    EXPECT_EQ(1u, _service.Entries().size());
}

TEST_F(AutoScheduleTest, TheComponentSurvivesSceneLoadsAndAStoredIdIsCancelledOnTheNextReturn) {
    _reminder->Schedule();  // left pending by the previous run
    Add({.notification = _reminder});
    Engine::SceneManager::AddScene("Menu", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Menu");
    _game.driver.Step(2);

    ASSERT_NE(nullptr, Engine::Object::FindObjectOfType<AutoScheduleNotificationComponent>());
    // Focus alone is enough here, with no pause. The pending copy was not scheduled by this
    // component, so it is found through the id stored for the reminder.
    _game.runtime.SetFocus(false);
    _game.runtime.SetFocus(true);
    EXPECT_TRUE(_service.Entries().empty());
}

TEST_F(AutoScheduleTest, TitlesAndTextsAreLocalizedTermsAndAnEmptyOneLeavesTheAssetsOwn) {
    Engine::Localization russian(Engine::Localization::DefaultFolder(), "ru");
    auto& component = Add({.notification = _reminder, .title = "", .text = "notification_next_day_text"});
    component.Constructor(&russian);
    // With no offset, reminder 12 fires at midnight on 1 May, already past at 08:30, and still
    // gets its entry.
    auto& untranslated = Add({.notification = MakeNotification(R"({"id": 12})"), .title = "no_such_term"});
    untranslated.Constructor(&russian);

    _game.Leave();

    std::vector<DesktopNotificationService::Entry> entries = _service.Entries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("Asset title", entries[0].record.title);
    EXPECT_EQ("Новые пары уже ждут вас!", entries[0].record.text);
    // A term with no translation is shown as it stands.
    EXPECT_EQ("no_such_term", entries[1].record.title);
    EXPECT_TRUE(_log.Contains("(Notification_11 = " + std::to_string(entries[0].id) +
                              "; Title = \"\"; Text = \"Новые пары уже ждут вас!\") scheduled"));
}

TEST_F(AutoScheduleTest, RightToLeftTranslationsAreFixedForDisplay) {
    Engine::Localization arabic(Engine::Localization::DefaultFolder(), "ar");
    auto& component = Add({.notification = _reminder, .text = "notification_next_day_text"});
    component.Constructor(&arabic);

    EXPECT_EQ(Engine::RtlFixer::Fix(arabic.Get("notification_next_day_text")), component.Text());
    // Guards the check above: if fixing left this translation unchanged, an unfixed text would
    // pass too.
    EXPECT_NE(arabic.Get("notification_next_day_text"), component.Text());
}

TEST_F(AutoScheduleTest, AComponentWithoutAReminderWarnsAndSchedulesNothing) {
    Add({});
    _game.Leave();

    EXPECT_TRUE(_service.Entries().empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning,
                              "<b>[NotificationComponent]:</b> No notification to schedule"));
}

}  // namespace
}  // namespace Korvel::Notifications
