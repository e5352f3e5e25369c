/*
 * AnalyticsManager is tested on its two jobs: passing an event to the services provider and then
 * logging it, and loading that provider from a JSON asset. The first two tests use the default
 * resources, while ProviderAssetTest points the resource folder at a temporary one and writes its
 * own asset there. Loading tolerates bad input: a missing or malformed file gives an empty
 * provider, and a faulty entry is reported without stopping the rest. The resource folder and the
 * current provider are static state shared by all tests in the process, so the fixture resets
 * both.
 */
#include "analytics/services/AnalyticsManager.h"

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/services/AdjustAnalyticsService.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::Analytics {
namespace {

using D = AnalyticEventDestination;

TEST(AnalyticsManager, EventLogRoutesFirstThenLogsTheEventWithItsPairs) {
    Engine::LogCapture log;
    TestSupport::RecordedEvents events;

    // The two parameter maps and the call without a map take different paths into the log text,
    // which is why all three are compared in full below.
    AnalyticsManager::EventLog("kv_level_started", EventParameterMap{{"level", "3"}, {"tile_set", "fruits"}},
                               D::Everywhere);
    AnalyticsManager::EventLog("kv_empty", EventParameterMap{}, D::Everywhere);
    AnalyticsManager::EventLog("ad_shown", D::Firebase);

    ASSERT_EQ(2u, events.Received().size());  // the recording service sits under Everywhere only
    // An empty map arrives as an empty map and is not turned into missing parameters.
    EXPECT_EQ(EventParameterMap{}, events.Received()[1].parameters);
    std::vector<Engine::LogMessage> lines = log.Messages();
    ASSERT_EQ(3u, lines.size());
    // The header line ends in a semicolon and a line break, then each pair follows as "key =
    // value;" on its own line, in the order given.
    EXPECT_EQ(
        "<b>[AnalyticsManager]:</b> Event: kv_level_started; Destination: Everywhere;\n"
        "level = 3;\ntile_set = fruits;\n",
        lines[0].text);
    EXPECT_EQ("<b>[AnalyticsManager]:</b> Event: kv_empty; Destination: Everywhere;\n", lines[1].text);
    // The overload without parameters ends right after the destination, with no semicolon or line
    // break.
    EXPECT_EQ("<b>[AnalyticsManager]:</b> Event: ad_shown; Destination: Firebase", lines[2].text);
}

TEST(AnalyticsManager, TheGamesProviderRegistersAllFourServices) {
    Engine::LogCapture log;
    std::unique_ptr<AnalyticsServicesProvider> provider = AnalyticsManager::LoadAnalyticsServicesProvider();

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Analytics Services Provider loaded"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "")) << "the asset should load cleanly";
    std::vector<D> destinations;
    for (const AnalyticsServiceData& data : provider->AnalyticsServices()) {
        ASSERT_NE(nullptr, data.AnalyticsService());
        destinations.push_back(data.Destination());
    }
    // The order matters as well as the content, since the services are looked up by position just
    // below.
    EXPECT_EQ((std::vector<D>{D::Firebase, D::AdjustByToken, D::Crashlytics, D::EngineAnalytics}),
              destinations);
    // Tokens are not part of the general service type, so the second entry, registered under
    // AdjustByToken, is cast to its concrete class first.
    auto* adjust = dynamic_cast<AdjustAnalyticsService*>(provider->AnalyticsServices()[1].AnalyticsService());
    ASSERT_NE(nullptr, adjust);
    EXPECT_TRUE(adjust->GetEventTokenOrDefault("kv_install").has_value());
}

// Assets of a test's own folder.
class ProviderAssetTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetFolder(_folder.Path()); }
    // Without this reset, later tests in the same process would look for assets in a deleted
    // folder and send events to this test's provider. It runs before the members are destroyed, so
    // the folder still exists at this point.
    void TearDown() override {
        Engine::Resources::SetFolder({});
        AnalyticsManager::SetAnalyticsServicesProvider(nullptr);
    }

    // The name has to match the asset the manager looks up. A test that skips this call runs with
    // no provider file at all.
    void WriteProvider(const std::string& json) {
        TestSupport::WriteFile(_folder.Path() / "Analytics Services Provider.json", json);
    }

    Engine::TemporaryFolder _folder{"korvel-provider"};
    Engine::LogCapture _log;
};

TEST_F(ProviderAssetTest, AMissingProviderIsCreatedEmptyAndEventsAreStillLogged) {
    // No file has been written, so the manager has to create a provider by itself.
    AnalyticsManager::Initialization();

    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "Analytics Services Provider created"));
    EXPECT_TRUE(AnalyticsManager::AnalyticsServicesProvider().AnalyticsServices().empty());
    // There is no service to receive the event, but the log line is written all the same.
    AnalyticsManager::EventLog("kv_event", EventParameterMap{}, D::Everywhere);
    EXPECT_TRUE(_log.Contains("<b>[AnalyticsManager]:</b> Event: kv_event; Destination: Everywhere;"));
}

TEST_F(ProviderAssetTest, BadEntriesAreReportedWithFileAndMemberAndTheRestLoads) {
    // Five entries cover three kinds of fault. Entry 1 has an unknown destination and is dropped.
    // Entry 2 has an unknown service type and is kept without a service. Entry 3 has an extra
    // member, which only earns a warning.
    WriteProvider(R"({
      "analyticsServices": [
        {"destination": "Firebase", "service": {"type": "FirebaseAnalyticsService"}},
        {"destination": "Nowhere", "service": {"type": "CrashlyticsAnalyticsService"}},
        {"destination": "Adjust", "service": {"type": "MysteryService"}},
        {"destination": "Crashlytics", "service": {"type": "CrashlyticsAnalyticsService", "colour": "red"}},
        {"destination": "EngineAnalytics", "service": {"type": "EngineAnalyticsService"}}
      ]
    })");

    std::unique_ptr<AnalyticsServicesProvider> provider = AnalyticsManager::LoadAnalyticsServicesProvider();

    const std::string file = "Analytics Services Provider.json: ";
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error,
                              file + "analyticsServices[1].destination: unknown destination"));
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Error, file + "analyticsServices[2].service.type: unknown type"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning,
                              file + "analyticsServices[3].service.colour: unknown member"));
    const auto& services = provider->AnalyticsServices();
    // Entries 0, 2, 3 and 4 of the file remain and close the gap, so services[1] is the file's
    // entry 2 and services[3] its entry 4.
    ASSERT_EQ(4u, services.size());
    EXPECT_EQ(D::Adjust, services[1].Destination());
    EXPECT_EQ(nullptr, services[1].AnalyticsService());
    EXPECT_NE(nullptr, services[2].AnalyticsService());
    EXPECT_EQ(D::EngineAnalytics, services[3].Destination());
}

TEST_F(ProviderAssetTest, AFileThatIsNoJsonIsReportedAndLeftAlone) {
    // The text breaks off inside the array, so it cannot be parsed.
    const std::string text = "{ \"analyticsServices\": [ ";
    WriteProvider(text);

    std::unique_ptr<AnalyticsServicesProvider> provider = AnalyticsManager::LoadAnalyticsServicesProvider();

    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Analytics Services Provider.json: malformed JSON"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "Analytics Services Provider created"));
    EXPECT_TRUE(provider->AnalyticsServices().empty());
    // The file is read back to show that falling back to an empty provider did not overwrite it,
    // so a broken asset can still be repaired by hand.
    std::ifstream file(_folder.Path() / "Analytics Services Provider.json");
    EXPECT_EQ(text, std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace
}  // namespace Korvel::Analytics
