#pragma once

#include "ads/sdk/VexaEvent.h"
#include "engine/objects/Component.h"

namespace Korvel::Ads {

// Carries advertising events to analytics: the scene connects Log to AdsManager's VexaEvent.
class VexaEventAnalyticsLog final : public Engine::Component {
public:
    // The event's name, parameters and destination (the same numbers in both enumerations) to the
    // analytics manager's event log.
    void Log(const VexaSdk::VexaEvent& adsEvent);
};

}  // namespace Korvel::Ads
