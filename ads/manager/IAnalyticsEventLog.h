#pragma once

#include "ads/sdk/VexaEvent.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

// The analytics manager's event log as the advertising layer reaches it: the analytics layer builds on
// this one, so the app binds an adapter to AnalyticsManager's EventLog.
class IAnalyticsEventLog {
public:
    virtual ~IAnalyticsEventLog() = default;
    // destination: the number shared by both enumerations (Everywhere 0, Firebase 1, AdjustByToken 2,
    // Adjust 3).
    virtual void EventLog(const std::string& eventName,
                          const std::optional<VexaSdk::VexaParameters>& parameters, int destination) = 0;
};

}  // namespace Korvel::Ads
