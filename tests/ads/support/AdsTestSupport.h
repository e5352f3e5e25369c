#pragma once

#include "engine/loop/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/IReachability.h"
#include "engine/objects/Component.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"
#include "support/StoredSettingsFolder.h"
#include "tools/standin/StandinServer.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvel::Ads::Testing {

// Hosts routines under test and tells when each has ended.
class RoutineHost final : public Engine::Component {
public:
    // Starts the routine at once; the flag turns true when it has ended.
    std::shared_ptr<bool> Run(Engine::Routine routine);

private:
    Engine::Routine Track(Engine::Routine routine, std::shared_ptr<bool> done);
};

// The platform's network report, set by the test.
class FakeReachability final : public Engine::IReachability {
public:
    bool reachable = true;
    bool IsNetworkReachable() const override { return reachable; }
};

// The frame loop as the window runs it: each frame is stepped with the wall-clock time that passed (or,
// sleepless, as a headless run steps it: a fixed frame time at once, without sleeping), the
// HTTP client is polled in the platform-events phase and installed for the request layer, together with
// a reachability report the test sets. A stand-in for the makers' services listens on 127.0.0.1.
class RealtimeLoop {
public:
    RealtimeLoop();
    ~RealtimeLoop();
    RealtimeLoop(const RealtimeLoop&) = delete;
    RealtimeLoop& operator=(const RealtimeLoop&) = delete;

    // Steps until done holds (checked before each frame); false when maxSeconds of wall time ran out.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10);
    void RunFor(double seconds);
    // Starts the routine on the host and steps until it has ended; false when it did not end in time.
    bool Run(Engine::Routine routine, double maxSeconds = 10);

    // Frame time since the loop started, as routines see it.
    double Realtime() const { return runtime.Clock().realtimeSinceStartup; }

    bool sleepless = false;
    Engine::Runtime runtime;
    Engine::HttpClient http;
    FakeReachability reachability;
    Tools::Standin::StandinServer server;
    RoutineHost& host;

private:
    void StepOnce();

    Engine::Connection _poll;
    double _lastStep = 0;
};

// Lets the analytics SDK's start-up report ready, as it does on a healthy device, so that the ad
// manager's start-up does not wait out its limit.
void MakeAnalyticsReady();

using Engine::StoredSettingsFolder;

}  // namespace Korvel::Ads::Testing
