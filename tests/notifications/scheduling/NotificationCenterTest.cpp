/*
 * Checks how the notification centre loads channel settings and turns a reminder into calls on the
 * platform service. Scheduling hangs on two pieces of state: the id stored for the reminder and
 * the status the service gives for that id. Together they decide between a new send, an update in
 * place and leaving a delivered copy alone. Most tests use the fixture's desktop service, whose
 * statuses follow the fake clock; the last two swap in a scripted one to reach answers outside
 * that normal course.
 */
#include "notifications/scheduling/NotificationCenter.h"

#include "core/extensions/ArgumentNullError.h"
#include "engine/resources/Resources.h"
#include "notifications/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Korvel::Notifications {
namespace {

using TestSupport::Local;
using TestSupport::MakeNotification;

// Sets every text the centre can fall back on, so a test can tell an asset value from one passed
// by the caller.
constexpr const char* NEXT_DAY =
    R"({"id": 5, "title": "Asset title", "text": "Asset text", "intentData": "asset",
                                     "fireTimeFrom": "Today", "fireTimeOffset": {"days": 1, "hours": 19}})";

// The fixture's constructor has already run Initialization, so each test body starts with the
// channels registered and the loading messages in the log.
class NotificationCenterTest : public TestSupport::NotificationFixture {};

TEST_F(NotificationCenterTest, StartUpRegistersTheGamesChannelsInOrder) {
    ASSERT_TRUE(_log.Contains(Engine::LogLevel::Info, "<b>[NotificationCenter]:</b> Settings loaded"));
    ASSERT_EQ(1u, _service.Channels().size());
    const ChannelDescription& channel = _service.Channels()[0];
    EXPECT_EQ("reminders", channel.id);
    EXPECT_EQ("Reminders", channel.name);
    EXPECT_EQ(Importance::Default, channel.importance);
    EXPECT_EQ(LockScreenVisibility::Public, channel.lockScreenVisibility);
    const AndroidChannelSettings& settings = (*NotificationCenter::Settings().AndroidSettings())[0];
    EXPECT_EQ("Reminders(reminders)", settings.ToString());
    // The index is checked: with one channel, index 1 throws instead of reading past the end.
    EXPECT_THROW((*NotificationCenter::Settings().AndroidSettings())[1], std::out_of_range);
}

TEST_F(NotificationCenterTest, MissingSettingsAreCreatedEmptyAndSettingsWithoutAndroidAreAWarning) {
    Engine::TemporaryFolder assets("korvel-notification-settings");
    // An empty folder, so the first Initialization finds no settings and has to create them.
    Engine::Resources::SetFolder(assets.Path());
    DesktopNotificationService fresh;
    // A second service starts with no channels, so the count below does not include the one the
    // fixture registered.
    NotificationCenter::SetService(&fresh);

    NotificationCenter::Initialization();
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "<b>[NotificationCenter]:</b> Settings created"));
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Warning, "<b>[NotificationCenter]:</b> Android settings not found"));

    Analytics::TestSupport::WriteFile(assets.Path() / "NotificationSettings.json",
                                      R"({"androidNotificationsSettings":
        {"channels": [{"id": "a", "importance": "Loud"}, 3, {"id": "b", "lockScreenVisibility": "Private"}]}})");
    // The folder stays the same, so without this the second Initialization could be given the
    // empty settings held from the first.
    Engine::Resources::ClearCache();
    NotificationCenter::Initialization();

    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Error,
                      "NotificationSettings.json: androidNotificationsSettings.channels[0].importance: "
                      "unknown importance \"Loud\""));
    EXPECT_TRUE(_log.Contains("androidNotificationsSettings.channels[1]: expected an object"));
    // Of the three array elements, the number 3 is dropped and the other two are kept. A bad
    // importance does not cost a channel its place: "a" stays, with the default importance.
    ASSERT_EQ(2u, fresh.Channels().size());
    EXPECT_EQ(Importance::Default, fresh.Channels()[0].importance);
    EXPECT_EQ(LockScreenVisibility::Private, fresh.Channels()[1].lockScreenVisibility);
}

TEST_F(NotificationCenterTest, SchedulingSendsTheAssetsTextsUnlessGivenAndLogsWhatTheCallerPassed) {
    auto notification = MakeNotification(NEXT_DAY);

    std::int32_t id = notification->Schedule();

    EXPECT_EQ(id, notification->ID());
    std::vector<DesktopNotificationService::Entry> entries = _service.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("reminders", entries[0].channel);
    EXPECT_EQ("Asset title", entries[0].record.title);
    EXPECT_EQ("Asset text", entries[0].record.text);
    EXPECT_EQ(Local(2024, 5, 2, 19, 0), entries[0].record.fireTime);
    // The log shows the empty strings the caller passed, although the record sent carries the
    // asset's title and text.
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info,
                              "<b>[NotificationCenter]:</b> Notification(Notification_5 = " +
                                  std::to_string(id) + "; Title = \"\"; Text = \"\") scheduled"));

    notification->Cancel();
    // Each argument falls back on its own: the empty text takes the asset's, while the title and
    // data given here win.
    notification->Schedule("Own title", "", "own data");
    entries = _service.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("Own title", entries[0].record.title);
    EXPECT_EQ("Asset text", entries[0].record.text);
    EXPECT_EQ("own data", entries[0].record.intentData);
}

// With a base of Now, the fire time shows when a copy was last scheduled: 08:30 gives 10:30, and
// the refresh at 09:00 moves it to 11:00.
TEST_F(NotificationCenterTest, APendingReminderIsRefreshedInPlaceAndADeliveredOneIsKept) {
    auto notification =
        MakeNotification(R"({"id": 6, "fireTimeFrom": "Now", "fireTimeOffset": {"hours": 2}})");
    std::int32_t first = notification->Schedule();

    _clock.Set(Local(2024, 5, 1, 9, 0));
    EXPECT_EQ(first, notification->Schedule("Refreshed", "", ""));
    std::vector<DesktopNotificationService::Entry> entries = _service.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(Local(2024, 5, 1, 11, 0), entries[0].record.fireTime);
    EXPECT_EQ("Refreshed", entries[0].record.title);

    _clock.Set(Local(2024, 5, 1, 11, 30));  // fired while the game was away
    EXPECT_EQ(NotificationStatus::Delivered, _service.CheckScheduledNotificationStatus(first));
    // A new or refreshed copy would fire at 13:30, two hours after this call. The delivered one
    // keeps its id and its 11:00.
    EXPECT_EQ(first, notification->Schedule());
    ASSERT_EQ(1u, _service.Entries().size());
    EXPECT_EQ(Local(2024, 5, 1, 11, 0), _service.Entries()[0].record.fireTime) << "nothing new is scheduled";
}

TEST_F(NotificationCenterTest, AnIdTheServiceNoLongerKnowsGetsANewNotification) {
    auto notification = MakeNotification(NEXT_DAY);
    std::int32_t first = notification->Schedule();
    // Cancelling at the service leaves the id stored for the reminder, so the next Schedule starts
    // from an id that leads nowhere.
    _service.CancelNotification(first);  // gone behind the game's back

    std::int32_t second = notification->Schedule();

    EXPECT_NE(first, second);
    EXPECT_EQ(second, notification->ID());
    EXPECT_EQ(1u, _service.Entries().size());
}

TEST_F(NotificationCenterTest, CancellingRemovesThePendingCopyAndForgetsItsId) {
    auto notification = MakeNotification(NEXT_DAY);
    // Must be harmless without a stored id, so callers need not ask Scheduled first.
    notification->Cancel();  // nothing scheduled: nothing to do
    notification->Schedule();

    notification->Cancel();

    EXPECT_FALSE(notification->Scheduled());
    EXPECT_TRUE(_service.Entries().empty());
}

TEST_F(NotificationCenterTest, ProgrammingErrorsAndMissingPartsOfThePlatform) {
    EXPECT_THROW(NotificationCenter::Send(nullptr, "", "", ""), Core::ArgumentNullError);
    try {
        NotificationCenter::Schedule(nullptr, "", "", "");
    } catch (const Core::ArgumentNullError& error) {
        EXPECT_EQ("notification", error.ParamName());
    }

    // The game registers one channel, at index 0. A bad index in an asset is logged and gives
    // NOT_SCHEDULED, unlike the null reminder above, which throws.
    auto offChannel = MakeNotification(R"({"id": 8, "channelIndex": 3})");
    EXPECT_EQ(Notification::NOT_SCHEDULED, offChannel->Schedule());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "No channel at index 3 for Notification_8"));
    EXPECT_TRUE(_service.Entries().empty());

    // Having no service is allowed: the call warns and returns NOT_SCHEDULED. The next fixture
    // sets its own service again.
    NotificationCenter::SetService(nullptr);
    EXPECT_EQ(Notification::NOT_SCHEDULED, MakeNotification(NEXT_DAY)->Schedule());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "No local-notification service"));
}

// The platform's service at its edge, answering a chosen status for every id.
class ScriptedService final : public ILocalNotificationService {
public:
    explicit ScriptedService(NotificationStatus status) : _status(status) {}

    void RegisterChannel(const ChannelDescription&) override {}
    // The running count doubles as the new id, so the first send returns 1, which cannot be
    // mistaken for the 40 the tests store beforehand.
    int SendNotification(const NotificationRecord&, std::string_view) override { return ++sent; }
    void UpdateScheduledNotification(int, const NotificationRecord&, std::string_view) override { ++updated; }
    NotificationStatus CheckScheduledNotificationStatus(int) const override { return _status; }
    void CancelNotification(int) override {}

    int sent = 0;
    int updated = 0;

private:
    NotificationStatus _status;
};

TEST_F(NotificationCenterTest, AnUnavailableStatusIsAWarningAndAFreshSend) {
    ScriptedService unavailable(NotificationStatus::Unavailable);
    NotificationCenter::SetService(&unavailable);
    auto notification = MakeNotification(NEXT_DAY);
    // An id stored by hand makes the reminder look scheduled, so Schedule has a status to ask
    // about.
    notification->SetID(40);

    EXPECT_EQ(1, notification->Schedule());

    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning,
                              "<b>[NotificationCenter]:</b> Notification status unavailable"));
    // An unknown state is treated as no copy: one new send and no update of id 40.
    EXPECT_EQ(1, unavailable.sent);
    EXPECT_EQ(0, unavailable.updated);
}

TEST_F(NotificationCenterTest, AStatusOutsideTheEnumerationIsOutOfRange) {
    // Stands for a platform answer that matches no enumerator.
    ScriptedService odd(static_cast<NotificationStatus>(7));
    NotificationCenter::SetService(&odd);
    auto notification = MakeNotification(NEXT_DAY);
    notification->SetID(40);

    EXPECT_THROW(notification->Schedule(), std::out_of_range);
    // The exception leaves the stored id as it was, so the reminder still points at the same copy.
    EXPECT_EQ(40, notification->ID());
}

}  // namespace
}  // namespace Korvel::Notifications
