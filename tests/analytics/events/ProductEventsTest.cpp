/*
 * Checks how ProductEvents finds and sends events, first on settings read from a JSON text and
 * then through ProductEventSystem. The fixture loads the same settings anew for each test and
 * records sends and log lines beside them. The default event stands apart from the event list:
 * SendDefaultEvent uses its parameters under the caller's name, while the sends by name look only
 * in the list.
 */
#include "analytics/events/ProductEvents.h"

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/events/LevelEvent.h"
#include "analytics/events/ProductEventSystem.h"
#include "analytics/parameters/ManualParameter.h"
#include "engine/resources/JsonReader.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::Analytics {
namespace {

// Settings read from JSON text with the game's loader; any problem fails the test.
ProductEvents Load(const char* text) {
    // Malformed JSON throws here, so the test fails before any settings exist.
    nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("ProductEvents.json");
    std::optional<ProductEvents> settings;
    {
        // The reader lives only in this block. It is gone before the report is read below, so
        // whatever it may still report when it ends is included.
        Engine::JsonReader reader(json, report);
        settings.emplace(ProductEvents::FromJson(reader));
    }
    for (const Engine::AssetProblem& problem : report.Problems()) {
        ADD_FAILURE() << problem.ToString();
    }
    // The move is written out because the value inside the optional is not a local variable, so a
    // plain return would try to copy it.
    return std::move(*settings);
}

// "shared" and "known" have the same key but different values, so the origin that arrives tells
// whose parameters were used. The null entry and the second kv_rewarded_started, which has no
// parameters, test which entries count and which of two equal names wins.
constexpr const char* SETTINGS = R"({
  "parameters": [
    {"id": "shared", "type": "ManualParameter", "key": "origin", "value": "default"},
    {"id": "known", "type": "ManualParameter", "key": "origin", "value": "known"},
    {"id": "session", "type": "SessionIdParameter", "key": "session_id"}
  ],
  "defaultEvent": {"type": "AnalyticsEvent", "name": "kv_default", "parameters": ["shared", "session"]},
  "events": [
    null,
    {"type": "AnalyticsEvent", "name": "kv_rewarded_started", "parameters": ["known", "session"]},
    {"type": "AnalyticsEvent", "name": "kv_rewarded_started", "parameters": []},
    {"type": "LevelEvent", "name": "kv_level_{0}_started", "parameters": ["session"]}
  ]
})";

class ProductEventsTest : public ::testing::Test {
protected:
    // Declared before the log capture and so loaded before it starts, which keeps lines written
    // during loading out of the counts.
    ProductEvents _settings = Load(SETTINGS);
    Engine::LogCapture _log;
    TestSupport::RecordedEvents _events;
};

TEST_F(ProductEventsTest, EventsAreThePresentEntriesInOrderAndTheFirstOfANameWins) {
    std::vector<const AnalyticsEvent*> events = _settings.Events();
    // Four entries are listed and the null one is left out. The event with the repeated name still
    // counts, though a search by name does not reach it.
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(events[0], _settings.FindEvent("kv_rewarded_started"));
    EXPECT_EQ(nullptr, _settings.FindEvent("KV_REWARDED_STARTED")) << "names are matched exactly";

    EXPECT_TRUE(_settings.TrySendEvent("kv_rewarded_started", {{"button_id", "add_time"}}));

    ASSERT_EQ(1u, _events.Received().size());
    const EventParameterMap& sent = *_events.Received()[0].parameters;
    // The later event of this name has no parameters, so finding "known" here proves that the
    // first one was sent.
    EXPECT_EQ("known", *sent.Find("origin"));
    EXPECT_EQ("add_time", *sent.Find("button_id"));
}

TEST_F(ProductEventsTest, AnUnknownNameIsAWarningAndSendsNothingEvenWithADefaultEvent) {
    EXPECT_FALSE(_settings.TrySendEvent("kv_unknown"));
    _settings.SendEvent("kv_unknown");

    EXPECT_TRUE(_events.Received().empty());
    // Both ways of sending leave the same warning, hence two lines. The configured default event
    // does not step in for an unknown name.
    EXPECT_EQ(2u, _log.Count("<b>[ProductEventSystem]:</b> Event 'kv_unknown' not found"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning,
                              "<b>[ProductEventSystem]:</b> Event 'kv_unknown' not found"));
}

TEST_F(ProductEventsTest, TheDefaultEventLendsItsParametersToAnyNameAndKeepsItsOwnName) {
    _settings.SendDefaultEvent("kv_rewarded_started", {{"screen_id", "TimeIsOverPopup"}});

    ASSERT_EQ(1u, _events.Received().size());
    EXPECT_EQ("kv_rewarded_started", _events.Received()[0].name);
    const EventParameterMap& sent = *_events.Received()[0].parameters;
    EXPECT_EQ("default", *sent.Find("origin")) << "the default event's parameters, not the known event's";
    EXPECT_EQ("TimeIsOverPopup", *sent.Find("screen_id"));
    // The name given to the send applies to that send only; the event itself is not renamed.
    EXPECT_EQ("kv_default", _settings.DefaultAnalyticsEvent()->Name());
}

TEST_F(ProductEventsTest, EventsThatShareASessionParameterSendTheSameId) {
    _settings.SendDefaultEvent("kv_suggested");
    _settings.SendEvent("kv_rewarded_started");
    // FindEvent returns the base type, while the level number is taken by LevelEvent. Casting to a
    // reference throws if the entry has another type, which fails the test.
    dynamic_cast<const LevelEvent&>(*_settings.FindEvent("kv_level_{0}_started")).Send(3);

    ASSERT_EQ(3u, _events.Received().size());
    const std::string id = *_events.Received()[0].parameters->Find("session_id");
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(36u, id.size());
    EXPECT_EQ(id, *_events.Received()[1].parameters->Find("session_id"));
    EXPECT_EQ("kv_level_3_started", _events.Received()[2].name);
    EXPECT_EQ(id, *_events.Received()[2].parameters->Find("session_id"));
    // Searched by its id in the settings, "session", not by "session_id", the key it is sent
    // under.
    EXPECT_EQ(_settings.FindParameter("session")->Value(), id);
}

TEST(ProductEvents, WithoutADefaultEventADefaultSendIsAnError) {
    Engine::LogCapture log;
    TestSupport::RecordedEvents events;
    ProductEvents empty;

    // With no default event there are no parameters to lend, and the caller's pairs alone are not
    // sent.
    empty.SendDefaultEvent("kv_anything", {{"a", "b"}});

    EXPECT_TRUE(events.Received().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "<b>[ProductEvents]:</b> Default envent not found!"));
}

TEST(ProductEventSystem, SendsThroughTheSettingsInUse) {
    TestSupport::RecordedEvents events;
    std::vector<std::unique_ptr<AnalyticsEvent>> list;
    // Left as constructed, the parameter has the key "Key" and the value "Value", which is where
    // that pair in the final map comes from.
    auto origin = std::make_shared<ManualParameter>();
    // Added by push_back because unique_ptr cannot be copied out of an initializer list.
    list.push_back(
        std::make_unique<AnalyticsEvent>("kv_sound_toggle", std::vector<std::shared_ptr<Parameter>>{origin}));
    // The null first argument means there is no default event. The settings take over the list,
    // and the system takes over the settings.
    ProductEventSystem::SetSettings(std::make_unique<ProductEvents>(nullptr, std::move(list)));

    EXPECT_TRUE(ProductEventSystem::TrySendEvent("kv_sound_toggle", {{"value", "0"}}));
    ProductEventSystem::SendEvent("kv_sound_toggle");
    EXPECT_FALSE(ProductEventSystem::TrySendEvent("kv_install"));

    // Three sends are tried but only two arrive, as kv_install is not in these settings.
    ASSERT_EQ(2u, events.Received().size());
    EXPECT_EQ((EventParameterMap{{"Key", "Value"}, {"value", "0"}}), events.Received()[0].parameters);
}

}  // namespace
}  // namespace Korvel::Analytics
