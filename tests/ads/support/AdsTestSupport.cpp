/*
 * Gives ads tests a frame loop with a local server, an HTTP client and a host for routines.
 * RealtimeLoop installs its client and reachability report for the request layer while it lives. A
 * routine given to Run is started on the host, and frames are stepped until its flag turns true or
 * wall time runs out.
 */
#include "ads/support/AdsTestSupport.h"

#include "ads/network/NetworkServices.h"
#include "analytics/sdk/AnalyticsSdk.h"
#include "analytics/services/FirebaseServices.h"
#include "engine/loop/FramePhase.h"
#include "engine/objects/GameObject.h"
#include "engine/sdl/ApplicationOptions.h"
#include "engine/settings/StoredSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Korvel::Ads::Testing {
namespace {

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The flag is shared because the caller and the coroutine may each outlive the other.
std::shared_ptr<bool> RoutineHost::Run(Engine::Routine routine) {
    auto done = std::make_shared<bool>(false);
    (void)StartRoutine(Track(std::move(routine), done));
    return done;
}

// Parameters are taken by value so that they live in the coroutine frame across suspensions.
Engine::Routine RoutineHost::Track(Engine::Routine routine, std::shared_ptr<bool> done) {
    co_await routine;
    *done = true;
}

RealtimeLoop::RealtimeLoop()
    : host(Engine::GameObject::Create("Test host").AddComponent<RoutineHost>()),
      _poll(runtime.AddFrameHook(Engine::FramePhase::PlatformEvents, [this] { http.Poll(); })) {
    server.Start();
    NetworkServices::SetHttp(&http);
    NetworkServices::SetReachability(&reachability);
    // Taken last, so the first frame does not count the time spent starting the server.
    _lastStep = WallSeconds();
}

RealtimeLoop::~RealtimeLoop() {
    // Cleared before the members they point to are destroyed.
    NetworkServices::SetHttp(nullptr);
    NetworkServices::SetReachability(nullptr);
    server.Stop();
}

void RealtimeLoop::StepOnce() {
    if (sleepless) {
        runtime.Step(Engine::ApplicationOptions::HEADLESS_FRAME_TIME);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Measured after the sleep, which may last longer than asked: one that takes 3 ms gives a step
    // of about 3 ms.
    const double now = WallSeconds();
    runtime.Step(now - _lastStep);
    _lastStep = now;
}

bool RealtimeLoop::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double deadline = WallSeconds() + maxSeconds;
    while (!done()) {
        if (WallSeconds() > deadline) {
            return false;
        }
        StepOnce();
    }
    return true;
}

void RealtimeLoop::RunFor(double seconds) {
    const double end = WallSeconds() + seconds;
    // The extra second keeps the limit behind the end: for 2 seconds, done holds at 2 and the
    // limit is 3. Wall time counts even when sleepless.
    RunUntil([end] { return WallSeconds() >= end; }, seconds + 1);
}

bool RealtimeLoop::Run(Engine::Routine routine, double maxSeconds) {
    std::shared_ptr<bool> done = host.Run(std::move(routine));
    return RunUntil([done] { return *done; }, maxSeconds);
}

void MakeAnalyticsReady() {
    Analytics::FirebaseServices::InitializeFirebaseApp();
    // Close waits for the check's worker thread, which sets the flag before it ends.
    Analytics::Sdk::AnalyticsSdk::Close();
    EXPECT_TRUE(Analytics::FirebaseServices::IsInitialized());
}

}  // namespace Korvel::Ads::Testing
