#include "ads/manager/NetworkProbe.h"

#include "ads/network/ServiceAddresses.h"
#include "ads/support/AdsTestSupport.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvel::Ads {
namespace {

using Tools::Standin::StandinConfig;

// The probe against the stand-in's probe address on 127.0.0.1.
class NetworkProbeTest : public ::testing::Test {
protected:
    NetworkProbeTest() {
        ServiceAddresses addresses;
        // The server is a member and so already exists when this body runs; its address must be
        // set before a test starts a probe.
        addresses.probe = loop.server.Url(StandinConfig::PROBE_PATH);
        ServiceAddresses::Set(addresses);
    }
    ~NetworkProbeTest() override { ServiceAddresses::Reset(); }

    void ProbeAnswers(int status) {
        Tools::Standin::StandinRoute route;
        route.method = "GET";
        route.path = StandinConfig::PROBE_PATH;
        route.status = status;
        loop.server.SetRoute(route);
    }

    std::size_t Probes() const { return loop.server.RequestsTo(StandinConfig::PROBE_PATH).size(); }

    Testing::StoredSettingsFolder settings;
    Testing::RealtimeLoop loop;
    Engine::LogCapture log;
    NetworkProbe probe;
};

TEST_F(NetworkProbeTest, TheLastAnswerIsKeptAndLogged) {
    struct Case {
        int status;
        bool reachable;
        const char* line;
    };
    // The last row repeats the first to show that a failed probe does not stick. The log is
    // cleared for each row because otherwise the line of the first would satisfy the third.
    const Case cases[] = {
        {204, true, "Network connection - <b><color=#00FF00>TRUE</color></b>"},
        {503, false, "Network connection - <b><color=#FF0000>FALSE</color></b>"},
        {200, true, "Network connection - <b><color=#00FF00>TRUE</color></b>"},
    };
    EXPECT_FALSE(probe.IsReachable()) << "before the first probe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        log.Clear();
        ProbeAnswers(c.status);
        ASSERT_TRUE(loop.Run(probe.Check()));
        EXPECT_EQ(c.reachable, probe.IsReachable());
        EXPECT_TRUE(log.Contains(c.line));
    }
}

// The loop pauses in game time before each probe, the next pause starting once the answer is in.
TEST_F(NetworkProbeTest, TheLoopProbesAfterEveryPause) {
    const double almostAPause = NetworkProbe::INTERVAL_SECONDS - 0.5;
    loop.sleepless = true;
    (void)loop.host.StartRoutine(probe.CheckLoop());
    ASSERT_TRUE(loop.RunUntil([this, almostAPause] { return loop.Realtime() >= almostAPause; }));
    EXPECT_EQ(0u, Probes());

    // Waits for the log line rather than for the request, since a request reaches the server
    // before its answer is in, and the next pause is measured from the answer.
    ASSERT_TRUE(loop.RunUntil([this] { return log.Contains("Network connection - "); }));
    EXPECT_EQ(1u, Probes());
    EXPECT_TRUE(probe.IsReachable());
    const double answered = loop.Realtime();
    // Half a second short of a full pause after the answer, the count must still be one.
    ASSERT_TRUE(
        loop.RunUntil([this, answered, almostAPause] { return loop.Realtime() >= answered + almostAPause; }));
    EXPECT_EQ(1u, Probes());
    EXPECT_TRUE(loop.RunUntil([this] { return Probes() >= 2; }));
}

}  // namespace
}  // namespace Korvel::Ads
