#pragma once

#include "analytics/sdk/AnalyticsParameter.h"
#include "analytics/services/AnalyticsService.h"
#include "analytics/services/FirebaseUserProperty.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Korvel::Analytics {

// Sends events to the analytics SDK with typed parameters, and sets its configured user properties at
// start-up.
class FirebaseAnalyticsService : public AnalyticsService {
public:
    FirebaseAnalyticsService() = default;
    // Entries may be empty.
    explicit FirebaseAnalyticsService(std::vector<std::unique_ptr<FirebaseUserProperty>> userProperties)
        : _userProperties(std::move(userProperties)) {}

    // Sets every present user property, in list order.
    void Initialization() override;
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters) override;

    // A 64-bit integer when the text is one ("007" is 7); else a double when it is one after every ","
    // became "." ("1,5" is 1.5, "1e3" is 1000); else the text itself ("True").
    static Sdk::AnalyticsParameter ToParameter(std::string_view key, std::string_view value);

    // Reads "userProperties": a list of user-property assets by "type" ("CountryCodeUserProperty"),
    // null for an empty slot.
    void Read(Engine::JsonReader& reader) override;

private:
    std::vector<std::unique_ptr<FirebaseUserProperty>> _userProperties;
};

}  // namespace Korvel::Analytics
