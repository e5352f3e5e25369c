/*
 * Checks a reminder on its own: its fire time, its stored id, the record it builds for the
 * service, and its loading from asset files. Fire times come from a table of cases, each setting
 * the fake clock before asking the reminder, because the base is taken from the current local
 * time. The other tests build reminders from JSON text or load them by name, either from the
 * game's assets or from a temporary folder, and read problems back from the captured log.
 */
#include "notifications/scheduling/Notification.h"

#include "engine/resources/Resources.h"
#include "notifications/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace Korvel::Notifications {
namespace {

using TestSupport::Local;
using TestSupport::MakeNotification;

// Clock faces as numbers: the cases are made before the test's time zone is in force.
using Face = std::array<int, 6>;

// Call this from a test body, where the fixture has already set the zone.
Engine::DateTime LocalFace(const Face& face) {
    return Local(face[0], face[1], face[2], face[3], face[4], face[5]);
}

// The name becomes the last part of the test's name, so it must be unique and hold nothing but
// letters and digits, as GoogleTest requires.
struct FireTimeCase {
    const char* name;
    const char* asset;
    Face now;
    Face expected;
};

class FireTimeTest : public TestSupport::NotificationFixture,
                     public ::testing::WithParamInterface<FireTimeCase> {};

TEST_P(FireTimeTest, BasePlusOffsetInLocalTime) {
    const FireTimeCase& c = GetParam();
    // The clock is set before FireTime is asked, replacing the fixture's 08:30, since both Today
    // and Now are read from it.
    _clock.Set(LocalFace(c.now));
    EXPECT_EQ(LocalFace(c.expected).ToString(), MakeNotification(c.asset)->FireTime().ToString());
}

// Today drops the time of day, so 08:30 and 23:59:59 on 1 May both lead to 19:00 on 2 May, while
// Now keeps it. Offsets are summed without limits on each part: 30 hours, 90 minutes and -60
// seconds make 31:29:00, which from midnight on 1 May is 07:29 on 2 May. A result already past is
// not moved to the next day.
INSTANTIATE_TEST_SUITE_P(
    Bases, FireTimeTest,
    ::testing::Values(
        FireTimeCase{"TodayAt19NextDayFromTheMorning",
                     R"({"id": 1, "fireTimeFrom": "Today", "fireTimeOffset": {"days": 1, "hours": 19}})",
                     Face{2024, 5, 1, 8, 30, 0}, Face{2024, 5, 2, 19, 0, 0}},
        FireTimeCase{"TodayAt19NextDayFromLateEvening",
                     R"({"id": 1, "fireTimeFrom": "Today", "fireTimeOffset": {"days": 1, "hours": 19}})",
                     Face{2024, 5, 1, 23, 59, 59}, Face{2024, 5, 2, 19, 0, 0}},
        FireTimeCase{"NowPlusTwoHours", R"({"id": 1, "fireTimeFrom": "Now", "fireTimeOffset": {"hours": 2}})",
                     Face{2024, 5, 1, 23, 15, 5}, Face{2024, 5, 2, 1, 15, 5}},
        FireTimeCase{"APastFireTimeStaysInThePast",
                     R"({"id": 1, "fireTimeFrom": "Today", "fireTimeOffset": {"hours": 19}})",
                     Face{2024, 5, 1, 20, 0, 0}, Face{2024, 5, 1, 19, 0, 0}},
        FireTimeCase{
            "ComponentsOutOfRangeAddUp",
            R"({"id": 1, "fireTimeFrom": "Now", "fireTimeOffset": {"hours": 30, "minutes": 90, "seconds": -60}})",
            Face{2024, 5, 1, 0, 0, 0}, Face{2024, 5, 2, 7, 29, 0}},
        FireTimeCase{"TheDefaultIsMidnightToday", R"({"id": 1})", Face{2024, 2, 29, 13, 0, 0},
                     Face{2024, 2, 29, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FireTimeCase>& info) { return info.param.name; });

class NotificationTest : public TestSupport::NotificationFixture {};

TEST_F(NotificationTest, TheStoredIdLivesUnderTheAssetsKeyAndSurvivesARestart) {
    auto notification = MakeNotification(R"({"id": 42})");
    // The key is built from the asset's id, so changing that id in an asset loses sight of the
    // copy stored under the old key.
    EXPECT_EQ("Notification_42", notification->IdKey());
    EXPECT_EQ(Notification::NOT_SCHEDULED, notification->ID());
    EXPECT_FALSE(notification->Scheduled());

    notification->SetID(7);
    // What is read afterwards has to come from the stored settings, not from the reminder object,
    // which holds the asset's own values.
    _settings.Restart();

    EXPECT_EQ(7, Engine::StoredSettings::GetInt("Notification_42"));
    EXPECT_TRUE(notification->Scheduled());
}

TEST_F(NotificationTest, TheServiceRecordCarriesARepeatIntervalOnlyWhenRepeating) {
    // Has an interval but no repeat flag, so the record must leave the interval out. The daily
    // reminder below sets both and gets 24 hours.
    auto once =
        MakeNotification(R"({"id": 1, "title": "T", "text": "X", "intentData": "d", "shouldAutoCancel": true,
                                     "smallIcon": "s", "largeIcon": "l", "repeatInterval": {"days": 1}})");
    auto daily = MakeNotification(R"({"id": 2, "repeat": true, "repeatInterval": {"days": 1}})");

    NotificationRecord record = once->Android();
    EXPECT_EQ("T", record.title);
    EXPECT_EQ("X", record.text);
    EXPECT_EQ("d", record.intentData);
    EXPECT_TRUE(record.shouldAutoCancel);
    EXPECT_EQ("s", record.smallIcon);
    EXPECT_EQ("l", record.largeIcon);
    EXPECT_EQ(once->FireTime(), record.fireTime);
    EXPECT_FALSE(record.repeatInterval.has_value());
    EXPECT_EQ(std::chrono::hours(24), daily->Android().repeatInterval);
}

TEST_F(NotificationTest, TheGamesRemindersLoadByName) {
    for (const char* name : {"notifications/NextDayReminder", "notifications/ThreeDaysReminder"}) {
        auto notification = Notification::Load(name);
        ASSERT_NE(nullptr, notification) << name;
        EXPECT_FALSE(notification->Text().empty());
    }
    // Two reminders with the same key would share one stored id, and scheduling or cancelling one
    // would act on the other's copy.
    EXPECT_NE(Notification::Load("notifications/NextDayReminder")->IdKey(),
              Notification::Load("notifications/ThreeDaysReminder")->IdKey());
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Warning, "reminder"));
    // These are the game's own assets, so changing the offset in NextDayReminder means changing
    // this time too.
    EXPECT_EQ(Local(2024, 5, 2, 19, 0), Notification::Load("notifications/NextDayReminder")->FireTime());
}

// A missing id is fatal because the storage key depends on it. An unknown base is logged as an
// error as well, yet the reminder loads, so the log level does not tell whether loading succeeded.
TEST_F(NotificationTest, AReminderWithoutAnIdIsNotLoadedAndOtherProblemsAreOnlyReported) {
    Engine::TemporaryFolder assets("korvel-reminders");
    Engine::Resources::SetFolder(assets.Path());
    Analytics::TestSupport::WriteFile(assets.Path() / "NoId.json", R"({"title": "T"})");
    Analytics::TestSupport::WriteFile(assets.Path() / "Odd.json",
                                      R"({"id": 3, "fireTimeFrom": "Tomorrow", "colour": 1})");

    EXPECT_EQ(nullptr, Notification::Load("NoId"));
    // A file that does not exist also gives null, with an error naming the reminder, so callers
    // must check the result of Load.
    EXPECT_EQ(nullptr, Notification::Load("Missing"));
    auto odd = Notification::Load("Odd");

    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "NoId.json: id: required member is missing"));
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Error, "<b>[Notification]:</b> Reminder \"Missing\" not found"));
    ASSERT_NE(nullptr, odd);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Odd.json: fireTimeFrom: unknown base \"Tomorrow\""));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "Odd.json: colour: unknown member"));
    // The unknown base falls back to Today, and with no offset that is midnight on 1 May, not the
    // clock's 08:30.
    EXPECT_EQ(Local(2024, 5, 1, 0, 0), odd->FireTime()) << "the default base stays";
}

}  // namespace
}  // namespace Korvel::Notifications
