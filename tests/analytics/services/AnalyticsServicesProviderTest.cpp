/*
 * The provider holds a list of destination and service pairs and decides which services an event
 * reaches. The routing tests are a table: each row describes the entries, the requested
 * destination and the indexes expected to receive the event, and one test body runs them all.
 * Every service writes into a list of its own, so a non-empty list means that its entry was
 * reached. Two further tests cover the provider's own default destination and the initialization
 * of its services.
 */
#include "analytics/services/AnalyticsServicesProvider.h"

#include "analytics/AnalyticsTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Analytics {
namespace {

using TestSupport::ReceivedEvent;
using TestSupport::RecordingService;
using D = AnalyticEventDestination;

// Entries: (destination, has a service). Each service records into its own list, by entry index.
struct RoutingCase {
    // Also becomes the last part of the generated test's name, so it must be unique in the table
    // and contain no spaces.
    const char* name;
    // False puts an entry in the list with a destination but a null service.
    std::vector<std::pair<D, bool>> entries;
    D destination;
    std::vector<int> reached;  // entry indexes, in the order reached
};

class RoutingTest : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(RoutingTest, EventsReachTheRoutedServicesInListOrder) {
    const RoutingCase& c = GetParam();
    std::vector<ReceivedEvent> received;
    // Created at full size and not resized afterwards: the services write into these lists, and
    // growing the vector could move them.
    std::vector<std::vector<ReceivedEvent>> perEntry(c.entries.size());
    std::vector<AnalyticsServiceData> services;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        auto [destination, present] = c.entries[i];
        // Absent services are added too, so that an index in the provider matches the index in the
        // row.
        services.emplace_back(destination,
                              present ? std::make_unique<RecordingService>(perEntry[i]) : nullptr);
    }
    AnalyticsServicesProvider provider(std::move(services));

    // Both overloads are sent to the same destination, so a reached entry must hold exactly two
    // events. An entry reached by one overload alone fails the size check below.
    provider.LogEvent("kv_event", EventParameterMap{{"a", "1"}}, c.destination);
    provider.LogEvent("kv_plain", c.destination);

    std::vector<int> reached;
    for (std::size_t i = 0; i < perEntry.size(); ++i) {
        if (!perEntry[i].empty()) {
            reached.push_back(static_cast<int>(i));
            ASSERT_EQ(2u, perEntry[i].size());
            EXPECT_EQ("kv_event", perEntry[i][0].name);
            EXPECT_EQ((EventParameterMap{{"a", "1"}}), perEntry[i][0].parameters);
            EXPECT_EQ("kv_plain", perEntry[i][1].name);
            // An event sent without parameters stays distinct from one sent with an empty map.
            EXPECT_FALSE(perEntry[i][1].parameters.has_value());
        }
    }
    EXPECT_EQ(c.reached, reached);
}

// Contains AdjustByToken but not Adjust. The row for an unregistered destination depends on that
// difference.
const std::vector<std::pair<D, bool>> FOUR_SERVICES = {
    {D::Firebase, true}, {D::AdjustByToken, true}, {D::Crashlytics, true}, {D::EngineAnalytics, true}};

// Everywhere and a single destination treat null services differently. Everywhere passes over
// them, so entries 0 and 2 of three are reached. A single destination stops at its first matching
// entry: with Adjust listed twice only index 0 receives the event, and if that first entry is
// empty nothing does, even though index 1 has a service. The cast value 42 matches no entry and is
// ignored without an error.
INSTANTIATE_TEST_SUITE_P(
    Destinations, RoutingTest,
    ::testing::Values(RoutingCase{"EverywhereReachesAll", FOUR_SERVICES, D::Everywhere, {0, 1, 2, 3}},
                      RoutingCase{"EverywhereSkipsEmptyEntries",
                                  {{D::Firebase, true}, {D::Adjust, false}, {D::Crashlytics, true}},
                                  D::Everywhere,
                                  {0, 2}},
                      RoutingCase{"OneDestinationReachesItsService", FOUR_SERVICES, D::Crashlytics, {2}},
                      RoutingCase{"TheFirstOfTwoEntriesWins",
                                  {{D::Adjust, true}, {D::Firebase, true}, {D::Adjust, true}},
                                  D::Adjust,
                                  {0}},
                      RoutingCase{"AnEmptyFirstEntryHidesTheSecond",
                                  {{D::Adjust, false}, {D::Adjust, true}},
                                  D::Adjust,
                                  {}},
                      RoutingCase{"AnUnregisteredDestinationGoesNowhere", FOUR_SERVICES, D::Adjust, {}},
                      RoutingCase{"AnUnknownNumberGoesNowhere", FOUR_SERVICES, static_cast<D>(42), {}}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return info.param.name; });

TEST(AnalyticsServicesProvider, OverloadsWithoutADestinationUseTheProvidersOwn) {
    std::vector<ReceivedEvent> firebase;
    std::vector<ReceivedEvent> crashlytics;
    std::vector<AnalyticsServiceData> services;
    services.emplace_back(D::Firebase, std::make_unique<RecordingService>(firebase));
    services.emplace_back(D::Crashlytics, std::make_unique<RecordingService>(crashlytics));
    // The second argument is the destination used when a call names none, so both events below go
    // to Crashlytics and Firebase stays empty.
    AnalyticsServicesProvider provider(std::move(services), D::Crashlytics);

    provider.LogEvent("one");
    provider.LogEvent("two", EventParameterMap{});

    EXPECT_TRUE(firebase.empty());
    ASSERT_EQ(2u, crashlytics.size());
    // The comparison fails for missing parameters, so it proves that the empty map was passed on.
    EXPECT_EQ(EventParameterMap{}, crashlytics[1].parameters);
}

TEST(AnalyticsServicesProvider, InitializationRunsEveryPresentServiceThenLogs) {
    Engine::LogCapture log;
    // The recording service needs a list to write to, but this test logs no events.
    std::vector<ReceivedEvent> ignored;
    int initialized = 0;
    std::vector<AnalyticsServiceData> services;
    // Both services add to the same counter, so its final value is the number of services
    // initialized.
    services.emplace_back(D::Firebase, std::make_unique<RecordingService>(ignored, &initialized));
    services.emplace_back(D::Adjust, nullptr);
    services.emplace_back(D::Crashlytics, std::make_unique<RecordingService>(ignored, &initialized));
    AnalyticsServicesProvider provider(std::move(services));

    provider.Initialization();

    // Three entries but only two services: the null one in the middle is skipped and does not stop
    // the one after it.
    EXPECT_EQ(2, initialized);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "<b>[AnalyticsServicesProvider]:</b> Services initialized"));
}

}  // namespace
}  // namespace Korvel::Analytics
