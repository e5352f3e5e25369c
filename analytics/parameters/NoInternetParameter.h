#pragma once

#include "analytics/parameters/Parameter.h"

namespace Korvel::Engine {
class IReachability;
}

namespace Korvel::Analytics {

// "True" when the platform reports no network at all, otherwise "False" (mobile data and a local
// network both count as connected).
class NoInternetParameter : public Parameter {
public:
    // The reachability to ask; nullptr returns to the platform's network interfaces. The caller keeps
    // it alive while installed.
    static void SetReachability(const Engine::IReachability* reachability);

    std::optional<std::string> Value() const override;
};

}  // namespace Korvel::Analytics
