/*
 * Runs two waits at once: the user-IP lookup as its own routine on the host and the analytics
 * check once per frame in Run. The total is therefore about the longer of the two, not their sum.
 */
#include "ads/manager/AdsStartUpWait.h"

#include "ads/network/Watchdog.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/routines/WaitCondition.h"

#include <utility>

namespace Korvel::Ads {

AdsStartUpWait::AdsStartUpWait(Engine::Component& host, std::function<bool()> analyticsReady,
                               std::function<Engine::Routine()> lookUpUserIp, double analyticsLimitSeconds)
    : _host(host),
      _analyticsReady(std::move(analyticsReady)),
      _lookUpUserIp(std::move(lookUpUserIp)),
      _analyticsLimitSeconds(analyticsLimitSeconds) {}

Engine::Routine AdsStartUpWait::Run() {
    const Engine::RoutineHandle userIp = _host.StartRoutine(_lookUpUserIp());
    Watchdog analyticsLimit("Analytics start-up", _analyticsLimitSeconds);
    // Readiness is tested before the limit, so an SDK that is ready costs no frame and gives no
    // warning, even when the limit has run out.
    while (!_analyticsReady()) {
        if (analyticsLimit.HasFired()) {
            Engine::Log::Warning("<b>[AdsManager]</b> The analytics SDK is not ready; ads start without it");
            break;
        }
        co_await Engine::NextFrame();
    }
    auto lookedUp =
        Engine::Until([userIp] { return !Engine::Runtime::Current().Routines().IsRunning(userIp); });
    // The lookup has no limit here: with an analytics limit of 5 seconds and a lookup of 7, Run
    // ends after about 7.
    co_await lookedUp;
}

}  // namespace Korvel::Ads
