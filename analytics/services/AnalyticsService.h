#pragma once

#include "analytics/services/IAnalyticsService.h"

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Analytics {

// The base of the service assets listed by the services provider; a kind that needs start-up work
// overrides Initialization.
class AnalyticsService : public IAnalyticsService {
public:
    void Initialization() override {}

    // Reads the kind's own members of its asset; the base has none.
    virtual void Read(Engine::JsonReader& reader) {}
};

}  // namespace Korvel::Analytics
