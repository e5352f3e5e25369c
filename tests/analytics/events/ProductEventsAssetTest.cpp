/*
 * Loads product events from JSON assets and checks both the loaded list and what a send makes of
 * it. The first two tests use the game's own asset, which has to load without a single log line.
 * The others point Resources at a folder of their own, where the asset is missing or partly
 * broken, and run ProductEventSystem::Initialization on it. There the folder, and the file if
 * there is one, must be in place before Initialization, since that call does the loading.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/events/LevelEvent.h"
#include "analytics/events/ProductEventSystem.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Korvel::Analytics {
namespace {

TEST(ProductEventsAsset, TheGamesAssetListsEveryEventTheGameSends) {
    // Starts capturing before the load, because the loader's complaints go to the log. Any line at
    // all, even an informational one, fails the test below.
    Engine::LogCapture log;
    std::unique_ptr<ProductEvents> settings = ProductEventSystem::LoadSettings();

    for (const Engine::LogMessage& message : log.Messages()) {
        ADD_FAILURE() << "unexpected line: " << message.text;
    }
    std::set<std::string> names;
    for (const AnalyticsEvent* event : settings->Events()) {
        names.insert(event->Name());
    }
    // The names are looked up as stored, with {0} still in them. Further events in the asset do
    // not fail the test.
    for (const char* name :
         {"kv_level_started", "kv_level_finished", "kv_level_{0}_started", "kv_level_{0}_finished",
          "kv_rewarded_started", "kv_rewarded_rejected", "kv_rateus_shown", "kv_rateus_accepted",
          "kv_rateus_postponed", "kv_sound_toggle", "kv_install", "kv_session_start", "kv_session_end",
          "kv_app_opened_from_notification"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    ASSERT_NE(nullptr, settings->DefaultAnalyticsEvent());
    // The name check above cannot tell the event's type. The level number is passed to
    // LevelEvent's Send, so an entry declared with another type would leave the placeholder
    // without a number.
    EXPECT_NE(nullptr, dynamic_cast<const LevelEvent*>(settings->FindEvent("kv_level_{0}_finished")));
}

TEST(ProductEventsAsset, TheLevelNumberGoesOutOneBasedFromTheStoredSettings) {
    Engine::StoredSettingsFolder stored("korvel-events");
    // The stored number counts from zero: 4 is the fifth level, so the map below has to hold "5".
    // Nothing is stored for the tile set in this fresh folder, which gives "none".
    Engine::StoredSettings::SetInt("Level_Number", 4);
    TestSupport::RecordedEvents events;
    std::unique_ptr<ProductEvents> settings = ProductEventSystem::LoadSettings();

    settings->SendEvent("kv_level_started");

    ASSERT_EQ(1u, events.Received().size());
    const EventParameterMap& sent = *events.Received()[0].parameters;
    EXPECT_EQ("5", *sent.Find("level_number"));
    EXPECT_EQ("none", *sent.Find("tile_set"));
    // These values change with the run and the machine, so only their presence is checked.
    for (const char* key : {"session_id", "timestamp", "no_internet"}) {
        EXPECT_NE(nullptr, sent.Find(key)) << key;
    }
}

// Assets of a test's own folder.
class ProductEventsFileTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the folder exists by the time Resources is
    // pointed at it.
    ProductEventsFileTest() { Engine::Resources::SetFolder(_folder.Path()); }

    Engine::TemporaryFolder _folder{"korvel-events-file"};
    Engine::LogCapture _log;
    TestSupport::RecordedEvents _events;
};

TEST_F(ProductEventsFileTest, AMissingAssetIsCreatedEmptySoEverySendIsNotFound) {
    ProductEventSystem::Initialization();

    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "<b>[ProductEventSystem]:</b> Create settings"));
    EXPECT_TRUE(ProductEventSystem::Settings().Events().empty());
    EXPECT_FALSE(ProductEventSystem::TrySendEvent("kv_level_started"));
    EXPECT_TRUE(_events.Received().empty());
}

TEST_F(ProductEventsFileTest, BrokenPartsAreReportedWithFileAndMemberAndTheRestLoads) {
    // Each fault sits beside valid entries, which shows whether a fault costs only the member, the
    // whole entry or more. Unknown types and non-objects lose the entry, while an unknown member
    // or a wrong parameter list does not.
    TestSupport::WriteFile(_folder.Path() / "ProductEvents.json", R"({
      "parameters": [
        {"id": "weather", "type": "WeatherParameter", "key": "w"},
        {"id": "level", "type": "PrefsParameter", "key": "level", "prefsType": "Colour"},
        {"type": "ManualParameter", "key": "no_id"},
        {"id": "fixed", "type": "ManualParameter", "key": "fixed", "value": "1", "colour": "red"},
        {"id": "fixed", "type": "ManualParameter", "key": "again"}
      ],
      "events": [
        {"type": "AnalyticsEvent", "name": "kv_a", "parameters": ["weather", "missing", 7, "fixed", "level"]},
        {"type": "FancyEvent", "name": "kv_b"},
        {"type": "AnalyticsEvent", "name": "kv_c", "parameters": "fixed"},
        "kv_d",
        {"type": "AnalyticsEvent", "name": "kv_e"}
      ]
    })");

    ProductEventSystem::Initialization();

    const std::string file = "ProductEvents.json: ";
    // A problem is given as the file name and the path of the member, with array positions counted
    // from zero.
    for (const char* problem :
         {"parameters[0].type: unknown type \"WeatherParameter\"",
          "parameters[1].prefsType: unknown stored-settings type \"Colour\"",
          "parameters[2].id: required member is missing", "parameters[3].colour: unknown member",
          "parameters[4].id: a parameter with id \"fixed\" is listed already",
          "events[0].parameters[1]: no parameter with id \"missing\"",
          "events[0].parameters[2]: expected a string, found 7",
          "events[1].type: unknown type \"FancyEvent\"", "events[2].parameters: expected an array",
          "events[3]: expected an object"}) {
        EXPECT_TRUE(_log.Contains(file + problem)) << problem;
    }
    // A file that exists but has faults is used as far as it can be read; new settings are made
    // only when there is none.
    EXPECT_FALSE(_log.Contains("Create settings"));
    std::vector<const AnalyticsEvent*> events = ProductEventSystem::Settings().Events();
    // Left are kv_a, kv_c and kv_e. The unknown event type and the bare string are dropped, while
    // kv_c stays although its parameters are not an array.
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ("kv_e", events[2]->Name());

    EXPECT_TRUE(ProductEventSystem::TrySendEvent("kv_a"));
    ASSERT_EQ(1u, _events.Received().size());
    // The first "fixed" keeps its value "1" despite its unknown member and the later entry with
    // the same id. The parameter with the unknown stored type still goes out, with an integer's
    // default of 0.
    EXPECT_EQ((EventParameterMap{{"fixed", "1"}, {"level", "0"}}), _events.Received()[0].parameters);
}

}  // namespace
}  // namespace Korvel::Analytics
