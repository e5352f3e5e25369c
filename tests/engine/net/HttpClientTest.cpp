/*
 * Checks HttpClient end to end against a StandinServer on the local machine, which records what
 * arrives and answers by route. Send starts a transfer and returns a handle; callbacks run only
 * when the test calls Poll, so each test keeps polling, through Exchange for a single request or
 * PollUntil for a condition. The tests compare both sides: the response the client reports and the
 * request the server read. They cover encoding, status codes, timeouts, size limits, aborts and
 * destruction in mid-transfer.
 */
#include "engine/net/HttpClient.h"

#include "NetTestSupport.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Korvel::Engine {
namespace {

using NetTest::Exchange;
using NetTest::PollUntil;
using Tools::Standin::StandinMode;
using Tools::Standin::StandinRoute;
using Tools::Standin::StandinServer;

// Builds a plain text answer and leaves mode and delay at their defaults. WithMode and WithDelay
// take such a route by value and return the changed copy, so the calls can be nested in case
// tables.
StandinRoute Route(std::string method, std::string path, int status, std::string body) {
    StandinRoute route;
    route.method = std::move(method);
    route.path = std::move(path);
    route.status = status;
    route.contentType = "text/plain";
    route.body = std::move(body);
    return route;
}

StandinRoute WithMode(StandinRoute route, StandinMode mode) {
    route.mode = mode;
    return route;
}

StandinRoute WithDelay(StandinRoute route, std::chrono::milliseconds delay) {
    route.delay = delay;
    return route;
}

class HttpClientTest : public ::testing::Test {
protected:
    // The server is already running when a test sets its routes, so SetRoute has to take effect on
    // a live server.
    void SetUp() override { server.Start(); }

    // Polls until the stand-in has read this many requests, so a test acts on a transfer in flight.
    bool PollUntilReceived(std::size_t count) {
        return PollUntil(client, [&] { return server.Requests().size() >= count; });
    }

    // Declared before the client, so the client is destroyed first and its transfers end while the
    // server still exists.
    StandinServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetArrivesWithItsHeadersAndTheAnswerComesBack) {
    auto request = HttpRequest::Get(server.Url("/ip?probe=1"));
    request.headers.push_back({"X-Korvel-Trace", "abc 123"});

    HttpResponse response = Exchange(client, request);

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(200, response.statusCode);
    EXPECT_NE(std::string::npos, response.body.find("Current IP Address: 127.0.0.1"));
    auto received = server.RequestsTo("/ip");
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("GET", received[0].method);
    // The server files the request under its path alone: "/ip?probe=1" is found as "/ip", with the
    // query kept apart and without its question mark.
    EXPECT_EQ("probe=1", received[0].query);
    EXPECT_EQ("abc 123", received[0].Header("X-Korvel-Trace"));
    EXPECT_EQ("", received[0].body);
}

TEST_F(HttpClientTest, FormPostArrivesEncodedWithItsFieldsInOrder) {
    // The last field holds the characters that need encoding: the space becomes +, & becomes %26,
    // = becomes %3D, / becomes %2F, and the two UTF-8 bytes of é become %C3%A9. Dots and
    // underscores in the other fields stay as they are.
    const FormFields fields = {{"os_name", "android"},
                               {"os_version", "10.0"},
                               {"api_version", "1.0.0"},
                               {"device_type", "phone"},
                               {"package_name", "com.korvel.pairs"},
                               {"sdk_version", "0.0.1"},
                               {"ad_id", "a b&c=d/\xC3\xA9"}};

    HttpResponse response = Exchange(client, HttpRequest::PostForm(server.Url("/api/config"), fields));

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_NE(std::string::npos, response.body.find("\"ads\""));
    auto received = server.RequestsTo("/api/config");
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("POST", received[0].method);
    EXPECT_EQ("application/x-www-form-urlencoded", received[0].Header("Content-Type"));
    EXPECT_EQ(
        "os_name=android&os_version=10.0&api_version=1.0.0&device_type=phone&"
        "package_name=com.korvel.pairs&sdk_version=0.0.1&ad_id=a+b%26c%3Dd%2F%C3%A9",
        received[0].body);
    EXPECT_FALSE(received[0].Header("Expect").has_value());
}

TEST_F(HttpClientTest, JsonPostArrivesVerbatim) {
    // Longer than curl's threshold for "Expect: 100-continue", which the client must not send.
    const std::string json =
        R"({"advertising_id":"38400000-8cf0-11bd-b23e-10b96e40000d","locale":"Русский","pad":")" +
        std::string(2000, 'p') + R"("})";

    HttpResponse response = Exchange(client, HttpRequest::PostJson(server.Url("/v1/install"), json));

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(R"({"ccpa_applies":false,"gdpr_applies":false})", response.body);
    auto received = server.RequestsTo("/v1/install");
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("application/json", received[0].Header("Content-Type"));
    EXPECT_EQ(json, received[0].body);
    EXPECT_FALSE(received[0].Header("Expect").has_value());
}

TEST_F(HttpClientTest, StatusCodesAndBodiesComeBackAsAnswers) {
    const struct {
        int status;
        const char* body;
        bool success;
    } cases[] = {{200, "fine", true},     {201, "made", true},    {204, "", true},
                 {404, "missing", false}, {500, "broken", false}, {503, "later", false}};
    for (const auto& c : cases) {
        // Every round sets the same method and path, so the new route has to replace the one
        // before it.
        server.SetRoute(Route("GET", "/status", c.status, c.body));
        HttpResponse response = Exchange(client, HttpRequest::Get(server.Url("/status")));
        EXPECT_EQ(c.status, response.statusCode);
        EXPECT_EQ(c.body, response.body) << c.status;
        EXPECT_EQ(c.success, response.IsSuccess()) << c.status;
        // A 404 or 503 is still a complete answer: IsHttpError is true, while isNetworkError stays
        // false because the transfer itself worked.
        EXPECT_EQ(!c.success, response.IsHttpError()) << c.status;
        EXPECT_FALSE(response.isNetworkError) << c.status << " " << response.error;
    }
}

TEST_F(HttpClientTest, SlowAnswerCompletesOnALaterPoll) {
    server.SetRoute(WithDelay(Route("GET", "/slow", 200, "late"), std::chrono::milliseconds(300)));
    int calls = 0;
    HttpResponse result;
    HttpHandle handle = client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse& response) {
        ++calls;
        result = response;
    });
    // The answer is held back for 300 ms, so this early poll must return without waiting for it
    // and without calling back.
    client.Poll();
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(0, calls);

    ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; }));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(1, calls);
    EXPECT_EQ("late", result.body);
}

TEST_F(HttpClientTest, TimeoutEndsARequestThatGetsNoAnswer) {
    const struct {
        const char* name;
        StandinRoute route;
    } cases[] = {
        {"answer too late", WithDelay(Route("GET", "/late", 200, "late"), std::chrono::seconds(10))},
        {"never answers", WithMode(Route("GET", "/silent", 200, ""), StandinMode::Silent)},
    };
    for (const auto& c : cases) {
        server.SetRoute(c.route);
        auto request = HttpRequest::Get(server.Url(c.route.path));
        // Far below the 10-second delay of the first case, so the client's own limit has to end
        // the wait.
        request.timeout = std::chrono::milliseconds(300);

        HttpResponse response = Exchange(client, request);

        EXPECT_TRUE(response.isTimeout) << c.name << ": " << response.error;
        EXPECT_TRUE(response.isNetworkError) << c.name;
        EXPECT_FALSE(response.IsSuccess()) << c.name;
        EXPECT_EQ("", response.body) << c.name;
        // Exactly one request shows that it did reach the server before the timeout and was not
        // sent again afterwards.
        EXPECT_EQ(1u, server.RequestsTo(c.route.path).size()) << c.name;
    }
}

TEST_F(HttpClientTest, AnswerBeyondTheSizeLimitIsCut) {
    const struct {
        const char* name;
        StandinRoute route;
        // The limit is inclusive: with 1024 allowed, a body of 1024 bytes is kept and one of 1025
        // is refused.
        std::size_t limit;
        bool kept;
    } cases[] = {
        {"50 MB answer, default limit", WithMode(Route("GET", "/huge", 200, ""), StandinMode::HugeBody),
         HttpRequest::DEFAULT_MAX_RESPONSE_BYTES, false},
        {"one byte over", Route("GET", "/over", 200, std::string(1025, 'b')), 1024, false},
        {"exactly the limit", Route("GET", "/exact", 200, std::string(1024, 'b')), 1024, true},
    };
    for (const auto& c : cases) {
        server.SetRoute(c.route);
        auto request = HttpRequest::Get(server.Url(c.route.path));
        request.maxResponseBytes = c.limit;

        HttpResponse response = Exchange(client, request);

        EXPECT_EQ(c.kept, response.IsSuccess()) << c.name << ": " << response.error;
        EXPECT_EQ(!c.kept, response.isNetworkError) << c.name;
        EXPECT_FALSE(response.isTimeout) << c.name;
        if (c.kept) {
            EXPECT_EQ(c.route.body, response.body) << c.name;
        } else {
            // Nothing of a refused answer is handed over, not even the part that fit, so a caller
            // cannot take a cut body for a whole one.
            EXPECT_EQ("", response.body) << c.name;
            EXPECT_NE(std::string::npos, response.error.find("limit of " + std::to_string(c.limit)))
                << c.name;
        }
    }
}

TEST_F(HttpClientTest, AbortDeliversOneAbortedCompletionAndEndsTheTransfer) {
    server.SetRoute(WithMode(Route("GET", "/silent", 200, ""), StandinMode::Silent));
    int calls = 0;
    HttpResponse result;
    HttpHandle handle =
        client.Send(HttpRequest::Get(server.Url("/silent")), [&](const HttpResponse& response) {
            ++calls;
            result = response;
        });
    // Waits until the server has read the request, so the abort hits a transfer in flight and not
    // one still being set up.
    ASSERT_TRUE(PollUntilReceived(1));

    handle.Abort();
    EXPECT_EQ(0, calls) << "callbacks run only inside Poll";
    // Abort only asks for the end. The handle turns done in the next Poll, together with the
    // callback.
    EXPECT_FALSE(handle.IsDone());
    client.Poll();

    EXPECT_EQ(1, calls);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(result.isAborted);
    // An abort is its own kind of result, so callers can tell it from a failed connection.
    EXPECT_FALSE(result.isNetworkError);
    EXPECT_FALSE(result.IsSuccess());
    // The completion may arrive before the transfer is fully taken down, so the count is given
    // further polls to reach zero.
    EXPECT_TRUE(PollUntil(client, [&] { return client.ActiveTransfers() == 0; }));
    // Aborting a finished request must not bring a second completion.
    handle.Abort();
    client.Poll();
    EXPECT_EQ(1, calls);
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
    std::string second;
    // The inner Send happens while Poll is still running callbacks, so the client must accept new
    // transfers at that point. Both returned handles are dropped at once, which must not cancel
    // the requests.
    client.Send(HttpRequest::Get(server.Url("/ip")), [&](const HttpResponse&) {
        client.Send(HttpRequest::PostJson(server.Url("/v1/confirm"), "{}"),
                    [&](const HttpResponse& response) { second = response.body; });
    });
    ASSERT_TRUE(PollUntil(client, [&] { return !second.empty(); }));
    EXPECT_EQ(R"({"ok":true})", second);
}

TEST_F(HttpClientTest, HeaderThatWouldSplitTheRequestIsRefused) {
    auto request = HttpRequest::Get(server.Url("/ip"));
    // The line break would start a header line of its own on the wire. The request has to fail
    // before anything is sent, hence the empty request list below.
    request.headers.push_back({"X-Name", "value\r\nX-Injected: 1"});

    HttpResponse response = Exchange(client, request);

    EXPECT_TRUE(response.isNetworkError);
    EXPECT_NE(std::string::npos, response.error.find("Invalid header"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClientLifetime, DestroyingTheClientEndsTransfersWithoutCallbacks) {
    StandinServer server;
    server.SetRoute(WithMode(Route("GET", "/silent", 200, ""), StandinMode::Silent));
    server.SetRoute(WithMode(Route("GET", "/huge", 200, ""), StandinMode::HugeBody));
    server.SetRoute(WithDelay(Route("GET", "/late", 200, "late"), std::chrono::seconds(10)));
    server.Start();
    auto client = std::make_unique<HttpClient>();
    // Each callback holds its own share of the counter, so its lifetime does not depend on when
    // the client lets go of the callbacks.
    auto calls = std::make_shared<int>(0);
    std::vector<HttpHandle> handles;
    for (const char* path : {"/silent", "/huge", "/late"}) {
        auto request = HttpRequest::Get(server.Url(path));
        // Raised to the size of the huge body, so that the size limit does not end that transfer
        // before the client is destroyed.
        request.maxResponseBytes = StandinRoute::HUGE_BODY_BYTES;
        handles.push_back(client->Send(request, [calls](const HttpResponse&) { ++*calls; }));
    }
    // Once all three requests have been read, the client has a silent, a streaming and a delayed
    // transfer to end.
    ASSERT_TRUE(PollUntil(*client, [&] { return server.Requests().size() == 3; }));

    client.reset();

    EXPECT_EQ(0, *calls);
    for (HttpHandle& handle : handles) {
        // No callback ran, yet the handles must report done, or code waiting on one would wait
        // forever.
        EXPECT_TRUE(handle.IsDone());
        handle.Abort();  // harmless once the client is gone
    }
    server.Stop();
}

}  // namespace
}  // namespace Korvel::Engine
