/*
 * Runs the server inside the test process and checks its answers, the requests it records and how
 * it shuts down. The fixture starts it before each test. Ordinary requests go through the HTTP
 * client, while malformed, half-sent or unanswered ones go over a bare socket. Requests are
 * recorded on the server's side, so a test that has no answer to wait for must wait for the record
 * instead.
 */
#include "tools/standin/StandinServer.h"

#include "engine/net/HttpClient.h"
#include "engine/net/NetTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Korvel::Tools::Standin {
namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::NetTest::Exchange;

// A plain TCP connection to the stand-in, for what an HTTP client library would never send.
class RawConnection {
public:
    explicit RawConnection(std::uint16_t port) {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // A failed connection leaves -1, which IsOpen reports and the destructor skips, so the
        // descriptor is not closed twice.
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(_socket);
            _socket = -1;
        }
    }
    ~RawConnection() {
        if (_socket >= 0) {
            close(_socket);
        }
    }
    bool IsOpen() const { return _socket >= 0; }
    bool Send(const std::string& text) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
        // would end the test program. A partial write counts as failure.
        return send(_socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Reads until the text holds `until` (or, when empty, until the server closes); the limit guards hangs.
    std::string Receive(const std::string& until = "") {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The text is kept between calls, so a later call returns what came earlier as well, and
        // returns at once if that already holds `until`.
        while (until.empty() || _received.find(until) == std::string::npos) {
            pollfd descriptor{_socket, POLLIN, 0};
            // Polling in steps of 100 ms lets the loop look at the deadline even when nothing
            // arrives.
            if (std::chrono::steady_clock::now() > deadline || poll(&descriptor, 1, 100) < 0) {
                break;
            }
            if ((descriptor.revents & (POLLIN | POLLHUP)) == 0) {
                continue;
            }
            char chunk[4096];
            ssize_t received = recv(_socket, chunk, sizeof chunk, 0);
            // Zero means an orderly close and a negative value an error such as a reset; both
            // count as closed. Running into the deadline does not set the flag.
            if (received <= 0) {
                _closed = true;
                break;
            }
            _received.append(chunk, static_cast<std::size_t>(received));
        }
        return _received;
    }
    bool ClosedByServer() const { return _closed; }

private:
    int _socket = -1;
    std::string _received;
    bool _closed = false;
};

// Polls the record until it holds enough requests, and gives up with false after ten seconds.
bool WaitForRequests(const StandinServer& server, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Requests().size() < count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class StandinServerTest : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }
    StandinServer server;
};

TEST_F(StandinServerTest, IpServicesAnswerWithTheCallersAddress) {
    HttpClient client;
    auto echo = Exchange(client, HttpRequest::Get(server.Url("/ip")));
    EXPECT_NE(std::string::npos, echo.body.find("Current IP Address: 127.0.0.1</body>")) << echo.body;
    // The page must carry the caller's address in place of the placeholder, not next to it.
    EXPECT_EQ(std::string::npos, echo.body.find(StandinRoute::CLIENT_IP_PLACEHOLDER));

    auto location = nlohmann::json::parse(Exchange(client, HttpRequest::Get(server.Url("/json"))).body);
    for (const char* text : {"status", "country", "countryCode", "region", "regionName", "city", "zip",
                             "timezone", "isp", "org", "as", "query"}) {
        EXPECT_TRUE(location.at(text).is_string()) << text;
    }
    EXPECT_TRUE(location.at("lat").is_number());
    EXPECT_TRUE(location.at("lon").is_number());
    EXPECT_EQ("127.0.0.1", location.at("query"));
    EXPECT_EQ(2u, server.Requests().size());
    EXPECT_EQ("127.0.0.1", server.Requests()[0].clientIp);
}

TEST_F(StandinServerTest, UnknownRouteIsNotFoundButRecorded) {
    HttpClient client;
    auto response = Exchange(client, HttpRequest::PostJson(server.Url("/v2/unknown"), "{}"));
    EXPECT_EQ(404, response.statusCode);
    ASSERT_EQ(1u, server.RequestsTo("/v2/unknown").size());
    EXPECT_EQ("{}", server.RequestsTo("/v2/unknown")[0].body);
    server.ClearRequests();
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(StandinServerTest, ExpectContinueGetsAnInterimAnswerBeforeTheBody) {
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.IsOpen());
    ASSERT_TRUE(
        connection.Send("POST /v1/confirm HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n"
                        "Expect: 100-continue\r\n\r\n"));
    // The body has not been sent yet, so this answer can only be a response to the head.
    EXPECT_EQ(0u, connection.Receive("\r\n\r\n").find("HTTP/1.1 100 Continue\r\n\r\n"));
    ASSERT_TRUE(connection.Send("{}"));
    // Reads until the server closes. The result still begins with the interim answer, so the final
    // status is searched for anywhere in it.
    std::string answer = connection.Receive();
    EXPECT_NE(std::string::npos, answer.find("HTTP/1.1 200 OK\r\n"));
    EXPECT_NE(std::string::npos, answer.find(R"({"ok":true})"));
    ASSERT_EQ(1u, server.Requests().size());
    EXPECT_EQ("{}", server.Requests()[0].body);
}

TEST_F(StandinServerTest, RequestsItCannotServeGetAClearStatus) {
    const struct {
        const char* name;
        std::string request;
        const char* status;
    } cases[] = {
        {"garbage", "HELLO\r\n\r\n", "HTTP/1.1 400 "},
        {"bad length", "POST /v1/install HTTP/1.1\r\nContent-Length: ten\r\n\r\n", "HTTP/1.1 400 "},
        {"body too large", "POST /v1/install HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
         "HTTP/1.1 413 "},
        {"chunked body", "POST /v1/install HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 501 "},
        {"head too large", "GET /ip HTTP/1.1\r\nX-Pad: " + std::string(70 * 1024, 'p') + "\r\n\r\n",
         "HTTP/1.1 431 "},
    };
    for (const auto& c : cases) {
        RawConnection connection(server.Port());
        ASSERT_TRUE(connection.IsOpen()) << c.name;
        // The result is left unchecked, since the server may refuse and close before it has taken
        // the whole request.
        connection.Send(c.request);
        EXPECT_EQ(0u, connection.Receive().find(c.status)) << c.name;
        EXPECT_TRUE(connection.ClosedByServer()) << c.name;
    }
    EXPECT_TRUE(server.Requests().empty()) << "only well-formed requests are recorded";
}

TEST_F(StandinServerTest, StopEndsConnectionsThatWaitOrAreHeldOpen) {
    StandinRoute silent;
    silent.method = "GET";
    silent.path = "/silent";
    silent.mode = StandinMode::Silent;
    StandinRoute late;
    late.method = "GET";
    late.path = "/late";
    // Far longer than the ten seconds Receive waits, so the connection cannot end because the
    // delay ran out.
    late.delay = std::chrono::minutes(10);
    server.SetRoute(silent);
    server.SetRoute(late);
    RawConnection held(server.Port());
    RawConnection waiting(server.Port());
    ASSERT_TRUE(held.Send("GET /silent HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_TRUE(waiting.Send("GET /late HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Both requests must have reached the server before it stops; otherwise the test might only
    // close connections whose requests were still unread.
    ASSERT_TRUE(WaitForRequests(server, 2));

    server.Stop();

    // An empty text alone could also mean that Receive ran into its limit, so the closed flag is
    // checked along with it.
    EXPECT_EQ("", held.Receive());
    EXPECT_TRUE(held.ClosedByServer());
    EXPECT_EQ("", waiting.Receive());
    EXPECT_TRUE(waiting.ClosedByServer());
}

}  // namespace
}  // namespace Korvel::Tools::Standin
