#pragma once

#include "ads/manager/IAnalyticsEventLog.h"
#include "ads/sdk/VexaEvent.h"
#include "engine/objects/Component.h"

namespace Korvel::Ads {

// Carries advertising events to analytics: the scene connects Log to AdsManager's VexaEvent.
class VexaEventAnalyticsLog final : public Engine::Component {
public:
    void Constructor(IAnalyticsEventLog& eventLog) { _eventLog = &eventLog; }

    // The event's name, parameters and destination (by number) to the analytics event log.
    void Log(const VexaSdk::VexaEvent& adsEvent);

private:
    IAnalyticsEventLog* _eventLog = nullptr;
};

}  // namespace Korvel::Ads
