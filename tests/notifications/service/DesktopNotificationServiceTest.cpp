/*
 * Drives the notification service through sending, updating, cancelling, restarting and launching,
 * and checks what it reports back. The fixture supplies the service, a clock the tests move by
 * hand, a settings store and a log capture. Persistence is checked by building a second service
 * over the same store, so what that one lists can only have come from storage. The last test needs
 * no fixture, since the launch arguments are parsed by a static function.
 */
#include "notifications/service/DesktopNotificationService.h"

#include "notifications/NotificationTestSupport.h"

#include <gtest/gtest.h>

namespace Korvel::Notifications {
namespace {

using Engine::StoredSettings;
using TestSupport::Local;

// Sets only the fields the tests share; the repeat interval keeps its default, so such a record
// fires once unless a test changes it.
NotificationRecord Record(std::string title, Engine::DateTime fireTime) {
    NotificationRecord record;
    record.title = std::move(title);
    record.text = "Come back";
    record.intentData = "data";
    record.fireTime = fireTime;
    return record;
}

class DesktopNotificationServiceTest : public TestSupport::NotificationFixture {};

TEST_F(DesktopNotificationServiceTest, ScheduledUntilTheFireTimeHasPassedThenDelivered) {
    int once = _service.SendNotification(Record("once", Local(2024, 5, 1, 19, 0)), "reminders");
    NotificationRecord repeating = Record("daily", Local(2024, 5, 1, 9, 0));
    repeating.repeatInterval = std::chrono::hours(24);
    int daily = _service.SendNotification(repeating, "reminders");

    EXPECT_NE(once, daily);
    EXPECT_EQ(NotificationStatus::Scheduled, _service.CheckScheduledNotificationStatus(once));
    // Lands exactly on the fire time: a one-off record counts as delivered at equality, not a
    // moment later.
    _clock.Set(Local(2024, 5, 1, 19, 0));
    EXPECT_EQ(NotificationStatus::Delivered, _service.CheckScheduledNotificationStatus(once));
    // The 09:00 firing is ten hours past, but the 24-hour interval leaves another at 09:00 on 2
    // May, so the record is still scheduled.
    EXPECT_EQ(NotificationStatus::Scheduled, _service.CheckScheduledNotificationStatus(daily));
    EXPECT_EQ(NotificationStatus::Unknown, _service.CheckScheduledNotificationStatus(99));
}

TEST_F(DesktopNotificationServiceTest, NotificationsSurviveARestartAndIdsAreNeverReused) {
    // A non-ASCII title and a value in each optional field, so that the whole-record comparison
    // after the restart notices a field lost or altered in storage.
    NotificationRecord record = Record("Кто здесь?", Local(2024, 5, 2, 19, 0));
    record.repeatInterval = std::chrono::minutes(90);
    record.shouldAutoCancel = true;
    record.smallIcon = "small";
    record.largeIcon = "large";
    int first = _service.SendNotification(record, "reminders");
    int second = _service.SendNotification(Record("two", Local(2024, 5, 3, 19, 0)), "reminders");
    // The newest id is cancelled before the restart, so no stored entry carries it any more.
    _service.CancelNotification(second);

    _settings.Restart();
    DesktopNotificationService nextRun;

    std::vector<DesktopNotificationService::Entry> entries = nextRun.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(first, entries[0].id);
    EXPECT_EQ("reminders", entries[0].channel);
    EXPECT_EQ(record, entries[0].record);
    // The id must pass the cancelled one as well. Were it derived from the highest surviving
    // entry, ids 1 and 2 with 2 cancelled would hand out 2 again.
    EXPECT_GT(nextRun.SendNotification(record, "reminders"), second);
}

TEST_F(DesktopNotificationServiceTest, UpdatingKeepsTheIdAndAnUnknownIdIsAWarning) {
    int id = _service.SendNotification(Record("old", Local(2024, 5, 2, 19, 0)), "reminders");

    _service.UpdateScheduledNotification(id, Record("new", Local(2024, 5, 3, 19, 0)), "news");
    // No entry has this id, and updating does not insert one: the list below still holds a single
    // entry.
    _service.UpdateScheduledNotification(77, Record("none", Local(2024, 5, 3, 19, 0)), "news");

    std::vector<DesktopNotificationService::Entry> entries = _service.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(id, entries[0].id);
    EXPECT_EQ("new", entries[0].record.title);
    EXPECT_EQ("news", entries[0].channel);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "No notification 77 to update"));
}

TEST_F(DesktopNotificationServiceTest, AnUnreadableStoreIsKeptAsideAndAFreshOneStarts) {
    // Well-formed JSON whose entry has text where the id should be a number, so the damage lies in
    // the content and not in the syntax.
    const std::string damaged = R"({"nextId": 4, "notifications": [{"id": "x"}]})";
    // The fixture's service already exists at this point, so the test relies on it reading the
    // store on first use and not when it is built.
    StoredSettings::SetString(DesktopNotificationService::STORE_KEY, damaged);

    EXPECT_TRUE(_service.Entries().empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Stored notifications are unreadable"));
    EXPECT_EQ(damaged, StoredSettings::GetString(DesktopNotificationService::CORRUPT_KEY));

    int id = _service.SendNotification(Record("fresh", Local(2024, 5, 2, 19, 0)), "reminders");
    EXPECT_EQ(1u, _service.Entries().size());
    EXPECT_EQ(NotificationStatus::Scheduled, _service.CheckScheduledNotificationStatus(id));
    // Saving the fresh list must not overwrite the damaged text that was set aside.
    EXPECT_EQ(damaged, StoredSettings::GetString(DesktopNotificationService::CORRUPT_KEY));
}

TEST_F(DesktopNotificationServiceTest, TheLaunchingNotificationIsReportedFromTheFlag) {
    int id = _service.SendNotification(Record("Hello", Local(2024, 5, 2, 19, 0)), "reminders");

    // A second service over the same store, told which id started the program; it finds the
    // channel and texts by looking that id up.
    DesktopNotificationService launched(DesktopNotificationService::LaunchIdFromArguments(
        {"korvel-pairs", "--headless", "--from-notification", std::to_string(id)}));
    std::optional<Analytics::NotificationIntent> intent = launched.GetLastNotificationIntent();
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ("reminders", intent->channel);
    EXPECT_EQ("Hello", intent->title);
    EXPECT_EQ("Come back", intent->text);
    EXPECT_EQ("data", intent->intentData);

    EXPECT_FALSE(_service.GetLastNotificationIntent().has_value()) << "a normal start";
    // An id that was never sent gives no intent, and a warning in place of a failure.
    EXPECT_FALSE(DesktopNotificationService(id + 10).GetLastNotificationIntent().has_value());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "which is not stored"));
}

TEST(DesktopNotificationService, LaunchFlagNeedsAPositiveId) {
    using Arguments = std::vector<std::string_view>;
    EXPECT_EQ(12, DesktopNotificationService::LaunchIdFromArguments({"game", "--from-notification", "12"}));
    EXPECT_EQ(std::nullopt,
              DesktopNotificationService::LaunchIdFromArguments(Arguments{"game", "--headless"}));
    // Capturing starts after the two well-formed cases, so the count below covers the loop alone:
    // one line for each of the four bad endings. "4x" is among them because the whole argument has
    // to be a number, not just its start.
    Engine::LogCapture log;
    for (Arguments arguments :
         {Arguments{"game", "--from-notification"}, Arguments{"game", "--from-notification", "x"},
          Arguments{"game", "--from-notification", "-3"}, Arguments{"game", "--from-notification", "4x"}}) {
        EXPECT_EQ(std::nullopt, DesktopNotificationService::LaunchIdFromArguments(arguments));
    }
    EXPECT_EQ(4u, log.Count("--from-notification needs a notification id"));
}

}  // namespace
}  // namespace Korvel::Notifications
