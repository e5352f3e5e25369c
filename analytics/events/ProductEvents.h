#pragma once

#include "analytics/events/AnalyticsEvent.h"
#include "analytics/events/ParameterPairs.h"
#include "analytics/events/ParameterTable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Analytics {

// The known product events, looked up by name, and the default event that serves as the template for
// events sent under any other name. Loaded once and never changed by the game.
class ProductEvents {
public:
    ProductEvents() = default;
    // Entries of events may be empty; defaultEvent may be absent.
    ProductEvents(std::unique_ptr<AnalyticsEvent> defaultEvent,
                  std::vector<std::unique_ptr<AnalyticsEvent>> events)
        : _defaultAnalyticsEvent(std::move(defaultEvent)), _events(std::move(events)) {}

    // The present events, in list order.
    std::vector<const AnalyticsEvent*> Events() const;
    const AnalyticsEvent* DefaultAnalyticsEvent() const { return _defaultAnalyticsEvent.get(); }
    // The first event whose name equals name exactly; nullptr when none does. A level event is found by
    // its format name ("kv_level_{0}_finished").
    const AnalyticsEvent* FindEvent(std::string_view name) const;
    // A parameter asset of the file by id, for scene components that send parameter objects; nullptr
    // when unknown.
    std::shared_ptr<Parameter> FindParameter(std::string_view id) const;

    // Sends the first event of that name under its own name; false, with a warning, when none has it.
    bool TrySendEvent(std::string_view name, const ParameterPairs& parameters = {}) const;
    void SendEvent(std::string_view name, const ParameterPairs& parameters = {}) const;
    // Sends a copy of the default event under name, with the default event's parameters; an error line
    // when there is no default event.
    void SendDefaultEvent(std::string_view name, const ParameterPairs& parameters = {}) const;

    // Reads "parameters" (the shared parameter assets, each with an "id" and its "type"),
    // "defaultEvent" and "events" (null for an empty slot); events have a "type" too ("AnalyticsEvent",
    // "LevelEvent"). A broken entry is reported and left empty; the rest loads.
    static ProductEvents FromJson(Engine::JsonReader& reader);

private:
    std::unique_ptr<AnalyticsEvent> _defaultAnalyticsEvent;
    std::vector<std::unique_ptr<AnalyticsEvent>> _events;
    ParameterTable _parameters;
};

}  // namespace Korvel::Analytics
