#pragma once

#include "analytics/events/AnalyticsEvent.h"

#include <cstdint>

namespace Korvel::Analytics {

// A product event sent for one level: its name is a composite format with "{0}" for the level number
// ("kv_level_{0}_finished").
class LevelEvent : public AnalyticsEvent {
public:
    using AnalyticsEvent::AnalyticsEvent;
    using AnalyticsEvent::Send;

    // Sends under the name with levelNumber (1-based) in place of "{0}"; a name without the placeholder
    // goes out unchanged.
    void Send(std::int32_t levelNumber, const ParameterPairs& parameters = {}) const;
};

}  // namespace Korvel::Analytics
