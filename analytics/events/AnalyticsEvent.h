#pragma once

#include "analytics/events/ParameterPairs.h"
#include "analytics/events/ParameterTable.h"
#include "analytics/parameters/Parameter.h"
#include "analytics/services/EventParameterMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Analytics {

// A product event: its name as the analytics services receive it and the parameters attached to every
// send, whose values are read at the moment of sending. Holds no state between sends. A copy shares the
// parameter objects.
class AnalyticsEvent {
public:
    AnalyticsEvent() = default;
    // Entries of parameters may be empty.
    AnalyticsEvent(std::string name, std::vector<std::shared_ptr<Parameter>> parameters)
        : _name(std::move(name)), _parameters(std::move(parameters)) {}
    virtual ~AnalyticsEvent() = default;
    AnalyticsEvent(const AnalyticsEvent&) = default;
    AnalyticsEvent& operator=(const AnalyticsEvent&) = default;

    const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    const std::vector<std::shared_ptr<Parameter>>& Parameters() const { return _parameters; }

    // Merges the own parameters (first, one per key without regard to case) with the caller's (an
    // exact repeat of a key is logged and dropped, an empty key silently), logs every pair and hands
    // the event to the analytics manager for every service, under eventName.
    virtual void Send(std::string_view eventName, const ParameterPairs& parameters = {}) const;
    // Under the event's own name.
    void Send(const ParameterPairs& parameters) const { Send(_name, parameters); }

    // The own parameters that would be sent now, in list order.
    EventParameterMap ParametersToDictionary() const;
    // Logs the own parameters as a send would; sends nothing.
    void DebugLog() const;

    // Reads "name" and "parameters": ids of the table, null for an empty slot.
    virtual void Read(Engine::JsonReader& reader, const ParameterTable& table);

private:
    std::string _name;
    std::vector<std::shared_ptr<Parameter>> _parameters;
};

}  // namespace Korvel::Analytics
