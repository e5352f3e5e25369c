#include "ads/network/ServiceAddresses.h"
#include "ads/network/UserIpLookup.h"
#include "ads/network/UserIpRequest.h"
#include "ads/support/AdsTestSupport.h"
#include "engine/objects/GameObject.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Korvel::Ads {
namespace {

using Tools::Standin::StandinConfig;
using Tools::Standin::StandinMode;
using Tools::Standin::StandinRoute;

// The waiting send, shown through the IP-echo request: the simplest request of the pattern.
class ServerRequestTest : public ::testing::Test {
protected:
    void Route(int status, std::string body, std::chrono::milliseconds delay = {},
               StandinMode mode = StandinMode::Answer) {
        StandinRoute route;
        route.method = "GET";
        route.path = StandinConfig::IP_ECHO_PATH;
        route.status = status;
        route.contentType = "text/html";
        route.body = std::move(body);
        route.delay = delay;
        route.mode = mode;
        loop.server.SetRoute(route);
    }

    std::string Url() const { return loop.server.Url(StandinConfig::IP_ECHO_PATH); }

    Testing::RealtimeLoop loop;
    Engine::LogCapture log;
};

TEST_F(ServerRequestTest, OutcomeOfEachKindOfAnswer) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        int delayMs;
        StandinMode mode;
        std::optional<std::string> userIp;  // nothing: no response
        bool isError;
        const char* line;  // a log line the outcome writes, or ""
    };
    const Case cases[] = {
        {"address in the page", 200, "Current IP Address: 10.0.0.7", 0, StandinMode::Answer, "10.0.0.7",
         false, "Request UserIpRequest - OK"},
        {"page without digits", 200, "no address here", 0, StandinMode::Answer, "127.0.0.1", false,
         "<color=#00FF00>Response - UserIpResponse</color> :{\n    \"_userIp\": \"127.0.0.1\"\n}"},
        {"not found", 404, "missing", 0, StandinMode::Answer, std::nullopt, true,
         "Request UserIpRequest - FAILED"},
        {"server error", 503, "busy", 0, StandinMode::Answer, std::nullopt, true, "HTTP error 503"},
        {"answer after 2.5 s", 200, "1.2.3.4", 2500, StandinMode::Answer, std::nullopt, false,
         "<b>[Watchdog]</b> UserIpRequest: no answer within 2 s; going on without it"},
        {"connection held open", 200, "", 0, StandinMode::Silent, std::nullopt, false,
         "<b>[Watchdog]</b> UserIpRequest: no answer within 2 s; going on without it"},
        {"50 MB answer", 200, "", 0, StandinMode::HugeBody, std::nullopt, true,
         "Request UserIpRequest - FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Route(c.status, c.body, std::chrono::milliseconds(c.delayMs), c.mode);
        log.Clear();
        UserIpRequest request(Url());
        const double start = loop.Realtime();
        ASSERT_TRUE(loop.Run(request.Send()));
        EXPECT_LT(loop.Realtime() - start, 5.0) << "the watchdog, not the transfer timeout, ends the wait";
        EXPECT_EQ(c.isError, request.IsError());
        ASSERT_EQ(c.userIp.has_value(), request.Response().has_value());
        if (c.userIp) {
            EXPECT_EQ(*c.userIp, request.Response()->UserIp());
        }
        if (*c.line != '\0') {
            EXPECT_TRUE(log.Contains(c.line));
        }
        EXPECT_EQ(c.isError, log.Contains("Request UserIpRequest - FAILED"));
        EXPECT_EQ(c.delayMs > 2000 || c.mode == StandinMode::Silent, log.Contains("[Watchdog]"));
    }
}

TEST_F(ServerRequestTest, SendLogsTheRequestFirst) {
    Route(200, "8.8.4.4");
    UserIpRequest request(Url());
    ASSERT_TRUE(loop.Run(request.Send()));
    const auto messages = log.Messages();
    // The two indexed reads below need at least two messages, so a shorter log has to end the test
    // here.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ("<color=#FFFF00>Send UserIpRequest</color>:{\n    \"_url\": \"" + Url() + "\"\n}",
              messages[0].text);
    EXPECT_EQ("Send UserIpRequest", messages[1].text);
}

TEST_F(ServerRequestTest, UnreachableServerFailsAtOnce) {
    // The URL is read before the server stops, so the request aims at a port where nothing listens
    // any more.
    const std::string url = loop.server.Url(StandinConfig::IP_ECHO_PATH);
    loop.server.Stop();
    UserIpRequest request(url);
    ASSERT_TRUE(loop.Run(request.Send()));
    // IsError tells a refused connection from a watchdog timeout, which would leave it false.
    EXPECT_TRUE(request.IsError());
    EXPECT_FALSE(request.Response().has_value());
}

TEST_F(ServerRequestTest, LateAnswerToADestroyedRequestIsDropped) {
    // The answer is due after 300 ms. The request is gone after about 50 ms, and the later run of
    // 500 ms covers the moment when the answer would have arrived.
    Route(200, "5.6.7.8", std::chrono::milliseconds(300));
    {
        auto request = std::make_unique<UserIpRequest>(Url());
        std::shared_ptr<bool> done = loop.host.Run(request->Send());
        loop.RunFor(0.05);
        EXPECT_FALSE(*done);
        // The routine goes first (its host stops it), then the request: its exchange must not call back.
        loop.host.StopAllRoutines();
    }
    loop.RunFor(0.5);
    EXPECT_FALSE(log.Contains("Request UserIpRequest - OK"));
}

TEST_F(ServerRequestTest, WithoutAnHttpClientTheSendFails) {
    // With no client to hand the exchange to, Send must still end and report an error instead of
    // leaving its caller waiting.
    NetworkServices::SetHttp(nullptr);
    UserIpRequest request(Url());
    ASSERT_TRUE(loop.Run(request.Send()));
    EXPECT_TRUE(request.IsError());
    EXPECT_TRUE(log.Contains("No HTTP client is installed"));
}

TEST_F(ServerRequestTest, UserIpLookupAnswersTheAddressOrNothing) {
    ServiceAddresses addresses;
    addresses.ipEcho = Url();
    ServiceAddresses::Set(addresses);
    UserIpLookup lookup;
    for (const int status : {200, 404}) {
        SCOPED_TRACE(status);
        Route(status, "Current IP Address: 10.0.0.7");
        std::optional<std::optional<std::string>> answer;
        lookup.Lookup([&answer](std::optional<std::string> ip) { answer = std::move(ip); });
        ASSERT_TRUE(loop.RunUntil([&answer] { return answer.has_value(); }));
        EXPECT_EQ(status == 200 ? std::optional<std::string>("10.0.0.7") : std::nullopt, *answer);
    }
}

}  // namespace
}  // namespace Korvel::Ads
