/*
 * A sender component turns its settings into one product event, and these tests read the result
 * from _events, which records what reaches the analytics services. The fixture installs a small
 * event catalogue with one named event and one default event, so a send either finds its name
 * there, takes the default path or fails with a warning. The last three tests place a notification
 * handler in front of the sender: it asks an intent source how the app was launched and passes the
 * answer on as a parameter. The handler keeps a pointer to its sender, so the sender is created
 * first.
 */
#include "analytics/senders/AnalyticsEventSender.h"

#include "analytics/SceneFixture.h"
#include "analytics/events/ProductEventSystem.h"
#include "analytics/parameters/ManualParameter.h"
#include "analytics/senders/AppStartFromNotificationHandler.h"
#include "engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace Korvel::Analytics {
namespace {

class SenderTest : public TestSupport::SceneFixture {
protected:
    SenderTest() {
        // Filled with push_back because a braced list would have to copy its elements, and
        // unique_ptr cannot be copied.
        std::vector<std::unique_ptr<AnalyticsEvent>> events;
        events.push_back(std::make_unique<AnalyticsEvent>("kv_app_opened_from_notification",
                                                          std::vector<std::shared_ptr<Parameter>>{}));
        auto defaultEvent =
            std::make_unique<AnalyticsEvent>("kv_default", std::vector<std::shared_ptr<Parameter>>{});
        ProductEventSystem::SetSettings(
            std::make_unique<ProductEvents>(std::move(defaultEvent), std::move(events)));
    }

    // Each call adds another sender to the same object; the settings are fixed at that point and
    // the tests do not change them later.
    AnalyticsEventSender& Sender(AnalyticsEventSender::Settings settings) {
        return _object.AddComponent<AnalyticsEventSender>(std::move(settings));
    }

    // Initialised after the SceneFixture base and before the constructor body. It is a reference,
    // so the fixture does not own the object.
    Engine::GameObject& _object = Engine::GameObject::Create("Senders");
    TestSupport::RecordedEvents _events;
};

TEST_F(SenderTest, FixedPairsGoToTheKnownEvent) {
    AnalyticsEventSender& sender = Sender(
        {.eventName = "kv_app_opened_from_notification", .additionalParameters = {{"a", "1"}, {"b", "2"}}});

    EXPECT_TRUE(sender.TrySendEvent());

    ASSERT_EQ(1u, _events.Received().size());
    EXPECT_EQ((EventParameterMap{{"a", "1"}, {"b", "2"}}), _events.Received()[0].parameters);
}

TEST_F(SenderTest, ParameterObjectsAreSentWithTheirCurrentValueWhateverTheirSendFlag) {
    // Shared ownership lets the test keep changing the parameter after the sender has received it.
    auto unsent = std::make_shared<ManualParameter>();
    unsent->SetKey("mood");
    unsent->SetShouldSend(false);
    // With isSendSOParameters set, the fixed pair "ignored" is left out and the object list is
    // used instead. The null entry in that list is skipped, and mood is sent although its own send
    // flag is false.
    AnalyticsEventSender& sender = Sender({.eventName = "kv_app_opened_from_notification",
                                           .isSendSOParameters = true,
                                           .additionalParameters = {{"ignored", "x"}},
                                           .additionalSOParameters = {nullptr, unsent}});

    // Set after the sender was built, so "calm" can only arrive if the value is read at the time
    // of sending.
    unsent->SetValue("calm");
    sender.SendEvent();

    ASSERT_EQ(1u, _events.Received().size());
    EXPECT_EQ((EventParameterMap{{"mood", "calm"}}), _events.Received()[0].parameters);
}

TEST_F(SenderTest, TheDefaultEventPathIsTrueEvenWithoutADefaultEvent) {
    // The default event is sent under newEventName, so kv_default does not appear as the received
    // name.
    AnalyticsEventSender& sender = Sender({.isSendDefaultEvent = true, .newEventName = "kv_banner_tapped"});

    EXPECT_TRUE(sender.TrySendEvent());
    ASSERT_EQ(1u, _events.Received().size());
    EXPECT_EQ("kv_banner_tapped", _events.Received()[0].name);

    // This replaces the catalogue with one that has no default event. The same sender still
    // returns true, yet the count stays at 1 and an error is logged: on this path the result does
    // not tell whether anything was sent.
    ProductEventSystem::SetSettings(std::make_unique<ProductEvents>());
    EXPECT_TRUE(sender.TrySendEvent());
    EXPECT_EQ(1u, _events.Received().size());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Default envent not found!"));
}

TEST_F(SenderTest, AnUnlistedNameIsFalseWithTheNotFoundWarning) {
    // Settings left untouched carry the event name "Event", as the warning below shows, and the
    // catalogue has no such entry.
    AnalyticsEventSender& sender = Sender({});

    EXPECT_FALSE(sender.TrySendEvent());
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Warning, "<b>[ProductEventSystem]:</b> Event 'Event' not found"));
}

// The local-notification service at the platform's edge.
class LaunchedBy final : public INotificationIntentSource {
public:
    // An empty optional stands for a launch that did not come from a notification.
    explicit LaunchedBy(std::optional<NotificationIntent> intent) : _intent(std::move(intent)) {}
    std::optional<NotificationIntent> GetLastNotificationIntent() const override { return _intent; }

private:
    std::optional<NotificationIntent> _intent;
};

TEST_F(SenderTest, ANormalLaunchSendsTheFourLettersNull) {
    AnalyticsEventSender& sender = Sender({.eventName = "kv_app_opened_from_notification"});
    LaunchedBy normally(std::nullopt);
    auto& handler = _object.AddComponent<AppStartFromNotificationHandler>(
        AppStartFromNotificationHandler::Settings{.sender = &sender});
    // Despite its name this is an ordinary method that hands over the intent source. It has to run
    // before Send, and the source is a local that must stay alive until then.
    handler.Constructor(&normally);

    handler.Send();

    ASSERT_EQ(1u, _events.Received().size());
    // The key is the handler's default, "reason", and the value is the text "null" rather than a
    // missing parameter.
    EXPECT_EQ((EventParameterMap{{"reason", "null"}}), _events.Received()[0].parameters);
    EXPECT_FALSE(_log.Contains("App launched from notification"));
}

TEST_F(SenderTest, ALaunchFromANotificationSendsItsTextAndLogsIt) {
    AnalyticsEventSender& sender = Sender({.eventName = "kv_app_opened_from_notification"});
    // The second field is logged as the title, the third as the text and the fourth as intentData.
    // Only the text becomes the event's parameter value.
    LaunchedBy notification(
        NotificationIntent{"reminders", "Come back", "Your tiles miss you", "reminder_day"});
    // Setting parameterKey replaces the default key "reason" with "source".
    auto& handler = _object.AddComponent<AppStartFromNotificationHandler>(
        AppStartFromNotificationHandler::Settings{.sender = &sender, .parameterKey = "source"});
    handler.Constructor(&notification);

    handler.Send();

    ASSERT_EQ(1u, _events.Received().size());
    EXPECT_EQ((EventParameterMap{{"source", "Your tiles miss you"}}), _events.Received()[0].parameters);
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Info,
                      "<b>AppStartFromNotificationHandler</b> - App launched from notification - title - "
                      "Come back, text - Your tiles miss you, intentData - reminder_day"));
}

TEST_F(SenderTest, AHandlerWithoutASenderIsAMissingReference) {
    auto& handler = _object.AddComponent<AppStartFromNotificationHandler>();

    // A plain try block is used because the message is checked too: it names the missing member.
    // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
    try {
        handler.Send();
        FAIL() << "expected a missing reference";
    } catch (const MissingReferenceError& error) {
        EXPECT_STREQ("_sender", error.what());
    }
    EXPECT_TRUE(_events.Received().empty());
}

}  // namespace
}  // namespace Korvel::Analytics
