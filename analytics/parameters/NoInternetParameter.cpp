/*
 * Tells whether the network is missing by asking the installed reachability or, when none is
 * installed, the platform's own. The installed pointer is shared by all instances.
 */
#include "analytics/parameters/NoInternetParameter.h"

#include "engine/net/Reachability.h"

namespace Korvel::Analytics {
namespace {

const Engine::IReachability*& Installed() {
    static const Engine::IReachability* reachability = nullptr;
    return reachability;
}

}  // namespace

void NoInternetParameter::SetReachability(const Engine::IReachability* reachability) {
    Installed() = reachability;
}

std::optional<std::string> NoInternetParameter::Value() const {
    static const Engine::Reachability PLATFORM;
    const Engine::IReachability& reachability = Installed() != nullptr ? *Installed() : PLATFORM;
    // The answer is inverted because the parameter states absence: a reachable network gives
    // "False".
    return reachability.IsNetworkReachable() ? "False" : "True";
}

}  // namespace Korvel::Analytics
