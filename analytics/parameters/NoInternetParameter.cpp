/*
 * Asks the reachability installed in the current world at each read, or the platform's own when
 * none is installed.
 */
#include "analytics/parameters/NoInternetParameter.h"

#include "engine/net/Reachability.h"
#include "engine/world/World.h"

namespace Korvel::Analytics {
namespace {

const Engine::IReachability*& Installed() {
    struct Slot {
        const Engine::IReachability* reachability = nullptr;
    };
    return Engine::World::Current().Get<Slot>().reachability;
}

}  // namespace

void NoInternetParameter::SetReachability(const Engine::IReachability* reachability) {
    Installed() = reachability;
}

std::optional<std::string> NoInternetParameter::Value() const {
    static const Engine::Reachability PLATFORM;
    const Engine::IReachability& reachability = Installed() != nullptr ? *Installed() : PLATFORM;
    // The value states the absence of a network, so the answer is inverted: reachable gives
    // "False".
    return reachability.IsNetworkReachable() ? "False" : "True";
}

}  // namespace Korvel::Analytics
