#include "ads/network/CheckInternetConnectionRequest.h"
#include "ads/network/UserIpData.h"
#include "ads/support/AdsTestSupport.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Korvel::Ads {
namespace {

using Tools::Standin::StandinConfig;
using Tools::Standin::StandinMode;
using Tools::Standin::StandinRoute;

class ProbeAndGeolocationTest : public ::testing::Test {
protected:
    // The route has to be set before the request is sent. Setting the same path again gives the
    // next case of a table its own answer.
    void Route(const char* path, int status, std::string body, StandinMode mode = StandinMode::Answer) {
        StandinRoute route;
        route.method = "GET";
        route.path = path;
        route.status = status;
        route.body = std::move(body);
        route.mode = mode;
        loop.server.SetRoute(route);
    }

    Testing::RealtimeLoop loop;
    Engine::LogCapture log;
};

TEST_F(ProbeAndGeolocationTest, ProbeAlwaysEndsWithAnAnswer) {
    struct Case {
        const char* name;
        int status;
        StandinMode mode;
        bool reachable;
    };
    const Case cases[] = {
        {"answers", 200, StandinMode::Answer, true},
        {"error status", 500, StandinMode::Answer, false},
        {"never answers", 200, StandinMode::Silent, false},
        {"answer too large", 200, StandinMode::HugeBody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Route(StandinConfig::PROBE_PATH, c.status, "ok", c.mode);
        log.Clear();
        CheckInternetConnectionRequest probe(loop.server.Url(StandinConfig::PROBE_PATH));
        const double start = loop.Realtime();
        ASSERT_TRUE(loop.Run(probe.Send()));
        ASSERT_TRUE(probe.Response().has_value());
        EXPECT_EQ(c.reachable, probe.Response()->IsNetworkReachable());
        EXPECT_LT(loop.Realtime() - start, 5.0);
        EXPECT_EQ(c.mode == StandinMode::Silent,
                  log.Contains("<b>[Watchdog]</b> CheckInternetConnectionRequest: no answer within 2 s"));
    }
}

TEST_F(ProbeAndGeolocationTest, ReachableProbeEndsWithTheAnswerNotTheWatchdog) {
    // A 204 with an empty body counts as reachable, so the probe needs no content.
    Route(StandinConfig::PROBE_PATH, 204, "");
    CheckInternetConnectionRequest probe(loop.server.Url(StandinConfig::PROBE_PATH));
    const double start = loop.Realtime();
    ASSERT_TRUE(loop.Run(probe.Send()));
    EXPECT_TRUE(probe.Response()->IsNetworkReachable());
    // The tighter bound separates an answer that ends the wait from one that is noticed when the
    // watchdog fires.
    EXPECT_LT(loop.Realtime() - start, 1.5);
}

TEST_F(ProbeAndGeolocationTest, GeolocationReadsTheServiceRecord) {
    UserIpData data(loop.server.Url(StandinConfig::GEOLOCATION_PATH));
    ASSERT_TRUE(loop.Run(data.Send()));
    EXPECT_EQ("DE", data.CountryCode());
    EXPECT_EQ("Berlin", data.GetData().city);
    EXPECT_FLOAT_EQ(13.405f, data.GetData().lon);
    EXPECT_EQ("127.0.0.1", data.GetData().query);
}

TEST_F(ProbeAndGeolocationTest, GeolocationBadAnswersLeaveTheRecordEmpty) {
    struct Case {
        const char* name;
        const char* body;
        const char* line;
    };
    // A number is not converted to text, so 49 is refused as a country code. An array is valid
    // JSON but has no members to read, so it gets the same message as a page of HTML.
    const Case cases[] = {
        {"not JSON", "<html>", "Unreadable answer: not a JSON object"},
        {"wrong member type", R"({"countryCode": 49})", "Unreadable answer: \"countryCode\" is not a text"},
        {"JSON array", "[1, 2]", "Unreadable answer: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Route(StandinConfig::GEOLOCATION_PATH, 200, c.body);
        UserIpData data(loop.server.Url(StandinConfig::GEOLOCATION_PATH));
        ASSERT_TRUE(loop.Run(data.Send()));
        EXPECT_EQ("", data.CountryCode());
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST_F(ProbeAndGeolocationTest, GeolocationTransportErrorIsLogged) {
    // The URL is taken while the server still runs. Once it is stopped the connection fails, yet
    // Send must still end and leave the record empty.
    const std::string url = loop.server.Url(StandinConfig::GEOLOCATION_PATH);
    loop.server.Stop();
    UserIpData data(url);
    ASSERT_TRUE(loop.Run(data.Send()));
    EXPECT_TRUE(log.Contains("Request error: "));
    EXPECT_EQ("", data.CountryCode());
}

}  // namespace
}  // namespace Korvel::Ads
