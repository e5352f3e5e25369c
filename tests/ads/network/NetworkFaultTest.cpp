// The request layer against servers that misbehave, on 127.0.0.1 and the real clock: whatever the
// server does, the wait ends within the watchdog's limit and no answer is taken from it, so the caller
// goes on with its fallback. (Refused certificates and redirects out of https: HttpSecurityTest.)
#include "ads/consent/NewApplicationInstallRequest.h"
#include "ads/network/FaultServer.h"
#include "ads/support/AdsTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Korvel::Ads {
namespace {

using Testing::FaultServer;
using namespace std::chrono_literals;

constexpr std::size_t MEGABYTE = 1024 * 1024;

// Sends the bytes one a second, as a server stalled in the middle of its answer would.
bool Trickle(FaultServer::Connection& connection, const std::string& bytes) {
    for (const char byte : bytes)
        if (!connection.Send(std::string(1, byte)) || !connection.Pause(1s))
            return false;
    return true;
}

// Sends about that many bytes of the piece over and over, or until the client gives up.
void Flood(FaultServer::Connection& connection, const std::string& piece, std::size_t bytes) {
    for (std::size_t sent = 0; sent < bytes && connection.Send(piece); sent += piece.size()) {
    }
}

std::string Answer(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

struct Fault {
    const char* name;
    FaultServer::Behaviour behaviour;
};

TEST(NetworkFault, EveryFaultEndsWithinTheWatchdogAndNoAnswerIsTaken) {
    const std::string kilobyte(1024, 'a');
    const Fault faults[] = {
        {"never answers", [](auto& c) { c.Pause(30s); }},
        {"headers at 1 byte/s",
         [](auto& c) { Trickle(c, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"); }},
        {"body at 1 byte/s",
         [](auto& c) {
             c.Send("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n") &&
                 Trickle(c, R"({"ccpa_applies": false, "gdpr_applies": true})");
         }},
        {"50 MB with a length",
         [&](auto& c) {
             c.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(50 * MEGABYTE) + "\r\n\r\n");
             Flood(c, kilobyte, 50 * MEGABYTE);
         }},
        {"50 MB without a length",
         [&](auto& c) {
             c.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
             Flood(c, kilobyte, 50 * MEGABYTE);
         }},
        {"40 MB of headers",
         [&](auto& c) {
             c.Send("HTTP/1.1 200 OK\r\n");
             Flood(c, "X-Filler: " + kilobyte + "\r\n", 40 * MEGABYTE);
         }},
        {"malformed JSON", [](auto& c) { c.Send(Answer(R"({"ccpa_applies": tru)")); }},
        {"a member of the wrong type", [](auto& c) { c.Send(Answer(R"({"ccpa_applies": "no"})")); }},
        {"a number no double holds", [](auto& c) { c.Send(Answer(R"({"ccpa_applies": 1e400})")); }},
        {"a reset connection", [](auto& c) { c.Reset(); }},
        {"a redirect to a file",
         [](auto& c) {
             c.Send("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Testing::RealtimeLoop loop;
        Engine::LogCapture log;
        FaultServer server(fault.behaviour);
        NewApplicationInstallRequest request(server.Url("/v1/install"), DeviceInfo());
        const double start = loop.Realtime();
        ASSERT_TRUE(loop.Run(request.Send()));
        EXPECT_LT(loop.Realtime() - start, Watchdog::SECONDS + 1.5);
        EXPECT_FALSE(request.Response().has_value());
        EXPECT_EQ(1, server.Connections());
    }
}

// Nothing listens on the port: the exchange fails at once, without waiting out the watchdog.
TEST(NetworkFault, ARefusedConnectionFailsAtOnce) {
    Testing::RealtimeLoop loop;
    std::string url;
    {
        FaultServer closed([](auto&) {});
        url = closed.Url("/v1/install");
    }
    NewApplicationInstallRequest request(url, DeviceInfo());
    const double start = loop.Realtime();
    ASSERT_TRUE(loop.Run(request.Send()));
    EXPECT_LT(loop.Realtime() - start, Watchdog::SECONDS);
    EXPECT_TRUE(request.IsError());
    EXPECT_FALSE(request.Response().has_value());
}

}  // namespace
}  // namespace Korvel::Ads
