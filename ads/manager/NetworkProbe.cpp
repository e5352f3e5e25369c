/*
 * Makes a new connectivity request for each check and keeps its verdict, either once or in an
 * endless loop.
 */
#include "ads/manager/NetworkProbe.h"

#include "ads/network/CheckInternetConnectionRequest.h"
#include "engine/log/Log.h"
#include "engine/routines/Wait.h"

#include <string>

namespace Korvel::Ads {

Engine::Routine NetworkProbe::Check() {
    CheckInternetConnectionRequest probe;
    co_await probe.Send();
    // A missing response counts as not reachable, so an earlier true does not survive a probe
    // without an answer.
    _isNetworkReachable = probe.Response() && probe.Response()->IsNetworkReachable();
    Engine::Log::Info(std::string("Network connection - <b><color=#") +
                      (_isNetworkReachable ? "00FF00" : "FF0000") + ">" +
                      (_isNetworkReachable ? "TRUE" : "FALSE") + "</color></b>");
}

Engine::Routine NetworkProbe::CheckLoop() {
    for (;;) {
        // The pause comes first, so a caller that needs an answer at once must await Check itself.
        co_await Engine::Seconds(INTERVAL_SECONDS);
        co_await Check();
    }
}

}  // namespace Korvel::Ads
