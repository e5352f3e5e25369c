/*
 * Each analytics service turns the same event, a name with optional string pairs, into the form
 * its own SDK expects. The desktop SDKs write every call as one JSON line into a file of the
 * fixture's temporary folder, so a test logs events, reads the file back with Lines and compares
 * what was written. The country code property is tested here as well, both as a user property sent
 * at initialization and alone against different locale settings.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/sdk/AnalyticsSdk.h"
#include "analytics/sdk/AttributionSdk.h"
#include "analytics/sdk/CrashReporterSdk.h"
#include "analytics/sdk/DesktopSdks.h"
#include "analytics/sdk/EngineAnalytics.h"
#include "analytics/services/AdjustAnalyticsService.h"
#include "analytics/services/CountryCodeUserProperty.h"
#include "analytics/services/CrashlyticsAnalyticsService.h"
#include "analytics/services/EngineAnalyticsService.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Analytics {
namespace {

using nlohmann::json;
using TestSupport::ReadJsonLines;

// The four desktop SDKs write into a fresh data folder.
class ServiceKindsTest : public ::testing::Test {
protected:
    ServiceKindsTest() { Sdk::DesktopSdks::Open(_folder.Path()); }
    // Runs before the folder member is destroyed, so the files are closed while their folder still
    // exists. Some tests close the SDKs themselves, so a second Close has to be harmless.
    ~ServiceKindsTest() override { Sdk::DesktopSdks::Close(); }

    std::vector<json> Lines(const char* file) const { return ReadJsonLines(_folder.Path() / file); }

    Engine::TemporaryFolder _folder{"korvel-services"};
};

TEST_F(ServiceKindsTest, AnalyticsServiceSendsTypedParametersInMapOrder) {
    FirebaseAnalyticsService service;

    // The strings are typed on the way out: "120" becomes an integer, "0,5" becomes the double 0.5
    // with the comma read as a decimal point, and "False" stays text.
    service.LogEvent("kv_level_finished",
                     EventParameterMap{{"level_score", "120"}, {"ratio", "0,5"}, {"no_internet", "False"}});
    service.LogEvent("kv_plain");

    std::vector<json> lines = Lines(Sdk::AnalyticsSdk::FILE_NAME);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("LogEvent", lines[0]["call"]);
    EXPECT_EQ("kv_level_finished", lines[0]["name"]);
    // JSON arrays compare in order, and these names are not alphabetical, so the parameters must
    // keep the order in which the map was written.
    EXPECT_EQ(json::parse(R"([{"name": "level_score", "type": "integer", "value": 120},
                              {"name": "ratio", "type": "double", "value": 0.5},
                              {"name": "no_internet", "type": "string", "value": "False"}])"),
              lines[0]["parameters"]);
    EXPECT_FALSE(lines[1].contains("parameters"));
    EXPECT_TRUE(lines[0]["time"].is_string());
}

TEST_F(ServiceKindsTest, AnalyticsServiceSetsItsUserPropertiesAtInitialization) {
    TestSupport::ScopedEnvironment locale("LC_ALL", "pt_BR.UTF-8");
    std::vector<std::unique_ptr<FirebaseUserProperty>> properties;
    properties.push_back(std::make_unique<CountryCodeUserProperty>());
    // A null property is skipped: three entries produce two lines.
    properties.push_back(nullptr);
    properties.push_back(std::make_unique<CountryCodeUserProperty>("region"));
    FirebaseAnalyticsService service(std::move(properties));

    service.Initialization();

    std::vector<json> lines = Lines(Sdk::AnalyticsSdk::FILE_NAME);
    ASSERT_EQ(2u, lines.size());
    // The time differs on every run and is removed so that the rest of the line can be compared as
    // a whole.
    lines[0].erase("time");
    EXPECT_EQ(json::parse(R"({"call": "SetUserProperty", "name": "country_code", "value": "BR"})"), lines[0]);
    EXPECT_EQ("region", lines[1]["name"]);
    EXPECT_EQ("(region: BR)", CountryCodeUserProperty("region").ToString());
}

TEST_F(ServiceKindsTest, AttributionServiceSendsOnlyEventsWithATokenWithCallbackParameters) {
    // Names are matched without regard to case and the first match wins, so "kv_install" finds
    // "KV_Install" with q7x2m4 and never gets to "second".
    AdjustAnalyticsService service({{"KV_Install", "q7x2m4"}, {"kv_empty", ""}, {"kv_install", "second"}});

    EXPECT_EQ("q7x2m4", service.GetEventTokenOrDefault("kv_install"));
    EXPECT_EQ(std::nullopt, service.GetEventTokenOrDefault("kv_empty"));
    EXPECT_EQ(std::nullopt, service.GetEventTokenOrDefault("kv_unknown"));

    service.LogEvent("kv_install", EventParameterMap{{"session_id", "s-1"}, {"level", "2"}});
    service.LogEvent("kv_install");
    service.LogEvent("kv_unknown", EventParameterMap{{"a", "b"}});
    service.LogEvent("kv_empty");

    std::vector<json> lines = Lines(Sdk::AttributionSdk::FILE_NAME);
    // Four events are logged, but only the two kv_install calls have a token to send. The others
    // leave no line at all.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("q7x2m4", lines[0]["token"]);
    EXPECT_EQ(json::parse(R"([{"key": "session_id", "value": "s-1"}, {"key": "level", "value": "2"}])"),
              lines[0]["callbackParameters"]);
    EXPECT_FALSE(lines[1].contains("callbackParameters"));
}

// Every pair adds a space, key=value and a comma, including the last one. With no pairs only the
// name and its colon remain, so level 3 gives "kv_level_started: level=3,".
TEST(CrashlyticsAnalyticsService, EventTextEndsEveryPairWithAComma) {
    EXPECT_EQ("kv_level_started:",
              CrashlyticsAnalyticsService::CrashlyticsEventLogParams("kv_level_started", {}));
    EXPECT_EQ("kv_level_started: level=3,",
              CrashlyticsAnalyticsService::CrashlyticsEventLogParams("kv_level_started", {{"level", "3"}}));
    EXPECT_EQ("e: a=1, b=,",
              CrashlyticsAnalyticsService::CrashlyticsEventLogParams("e", {{"a", "1"}, {"b", ""}}));
}

TEST_F(ServiceKindsTest, CrashReporterServiceWritesOneLogLinePerEvent) {
    CrashlyticsAnalyticsService service;

    // An empty map still gives the colon after the name, while the overload without parameters,
    // used for ad_clicked, writes the bare name.
    service.LogEvent("kv_session_start", EventParameterMap{});
    service.LogEvent("kv_session_end", EventParameterMap{{"session_duration", "61"}});
    service.LogEvent("ad_clicked");

    std::vector<json> lines = Lines(Sdk::CrashReporterSdk::FILE_NAME);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("kv_session_start:", lines[0]["message"]);
    EXPECT_EQ("kv_session_end: session_duration=61,", lines[1]["message"]);
    EXPECT_EQ("ad_clicked", lines[2]["message"]);
}

TEST_F(ServiceKindsTest, EngineAnalyticsServiceSendsCustomEventsWithTheSameStrings) {
    EngineAnalyticsService service;

    service.LogEvent("kv_sound_toggle", EventParameterMap{{"value", "0"}, {"session_id", "s"}});
    service.LogEvent("kv_plain");

    std::vector<json> lines = Lines(Sdk::EngineAnalytics::FILE_NAME);
    ASSERT_EQ(3u, lines.size());  // the session start of Open first
    EXPECT_EQ("SessionStart", lines[0]["call"]);
    EXPECT_EQ("kv_sound_toggle", lines[1]["name"]);
    // Values stay strings here, so "0" is not turned into a number as the Firebase service would
    // do. Parameters form a JSON object, so this comparison does not check their order.
    EXPECT_EQ(json::parse(R"({"value": "0", "session_id": "s"})"), lines[1]["parameters"]);
    EXPECT_EQ("kv_plain", lines[2]["name"]);
}

TEST_F(ServiceKindsTest, ClosedSdksDropWhatTheyAreGivenAndTextsStayValidJson) {
    CrashlyticsAnalyticsService service;
    // The byte FF can never occur in UTF-8. It is replaced with U+FFFD, the bytes EF BF BD,
    // because JSON text must be valid Unicode.
    service.LogEvent("broken \xff text");
    Sdk::DesktopSdks::Close();
    // The service object still works after the SDKs are closed; its event is dropped without an
    // error, which leaves one line in the file.
    service.LogEvent("after close");

    std::vector<json> lines = Lines(Sdk::CrashReporterSdk::FILE_NAME);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("broken \xEF\xBF\xBD text", lines[0]["message"]);
}

TEST(CountryCodeUserProperty, ALocaleWithoutARegionLeavesItToTheNextAndNeverToNothing) {
    // One row gives the values of LC_ALL, LANG and LANGUAGE and the region they should lead to.
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* language;
        const char* expected;
    };
    // The variables are tried in turn until one names a region. "C" has none, so de_AT in LANG
    // gives AT; when neither helps, the list ru_RU:en in LANGUAGE gives RU. sv_FI in LC_ALL wins
    // over de_DE in LANG. If no variable has a region, the result is ZZ.
    for (const Case& c : {Case{"C", "de_AT.UTF-8", "", "AT"}, Case{"C.UTF-8", "", "ru_RU:en", "RU"},
                          Case{"sv_FI", "de_DE", "", "FI"}, Case{"C", "POSIX", "en", "ZZ"}}) {
        TestSupport::ScopedEnvironment all("LC_ALL", c.lcAll);
        // LC_CTYPE and LC_MESSAGES are fixed too, so that the settings of the machine running the
        // test cannot supply a region.
        TestSupport::ScopedEnvironment type("LC_CTYPE", "");
        TestSupport::ScopedEnvironment lang("LANG", c.lang);
        TestSupport::ScopedEnvironment messages("LC_MESSAGES", "");
        TestSupport::ScopedEnvironment language("LANGUAGE", c.language);
        EXPECT_EQ(c.expected, CountryCodeUserProperty().Value()) << c.lcAll << " " << c.lang;
    }
}

// The region is the two-letter part after an underscore or hyphen, put into capitals, so "pt-br"
// gives BR. An encoding such as .UTF-8 or a modifier such as @latin is cut off. The four letters
// in "zh_Hans" name a script, so they do not count as a region.
TEST(CountryCodeUserProperty, RegionComesFromTheLocaleName) {
    EXPECT_EQ("RU", CountryCodeUserProperty::RegionOf("ru_RU.UTF-8"));
    EXPECT_EQ("BR", CountryCodeUserProperty::RegionOf("pt-br"));
    EXPECT_EQ("RS", CountryCodeUserProperty::RegionOf("sr_RS@latin"));
    EXPECT_EQ("", CountryCodeUserProperty::RegionOf("C.UTF-8"));
    EXPECT_EQ("", CountryCodeUserProperty::RegionOf("en"));
    EXPECT_EQ("", CountryCodeUserProperty::RegionOf("zh_Hans"));
}

}  // namespace
}  // namespace Korvel::Analytics
