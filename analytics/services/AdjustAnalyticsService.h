#pragma once

#include "analytics/services/AnalyticsService.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Analytics {

// Sends events to the attribution SDK under the event tokens the attribution service issued; an event
// without a token in the table is not sent there.
class AdjustAnalyticsService : public AnalyticsService {
public:
    // One row of the table: an event name and its six-character event token.
    class Pair {
    public:
        Pair(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}
        const std::string& Key() const { return _key; }
        const std::string& Value() const { return _value; }

    private:
        std::string _key;
        std::string _value;
    };

    AdjustAnalyticsService() = default;
    explicit AdjustAnalyticsService(std::vector<Pair> dictionary) : _dictionary(std::move(dictionary)) {}

    // The token of the first row whose name equals eventName without regard to case; nothing when no
    // row matches or its token is empty.
    std::optional<std::string> GetEventTokenOrDefault(std::string_view eventName) const;

    void LogEvent(std::string_view eventName) override;
    // The pairs become callback parameters of the SDK event, in map order.
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters) override;

    // Reads "dictionary": [{"key": event name, "value": token}, ...].
    void Read(Engine::JsonReader& reader) override;

private:
    std::vector<Pair> _dictionary;
};

}  // namespace Korvel::Analytics
