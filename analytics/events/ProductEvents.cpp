/*
 * Loads the event settings from JSON and sends events by name. FromJson builds the shared
 * parameters, then the default event and the listed events that point to them. TrySendEvent uses a
 * listed event as it is, whereas SendDefaultEvent borrows the default event's parameters for a
 * name chosen by the caller.
 */
#include "analytics/events/ProductEvents.h"

#include "analytics/events/LevelEvent.h"
#include "analytics/parameters/ParameterTypes.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/TypeRegistry.h"

namespace Korvel::Analytics {
namespace {

// The creators hold table by reference, so the registry may be used only while the table lives;
// FromJson keeps both within one call.
Engine::TypeRegistry<AnalyticsEvent> EventTypes(const ParameterTable& table) {
    Engine::TypeRegistry<AnalyticsEvent> types;
    types.Register("AnalyticsEvent", [&table](Engine::JsonReader& reader) -> std::unique_ptr<AnalyticsEvent> {
        auto event = std::make_unique<AnalyticsEvent>();
        event->Read(reader, table);
        return event;
    });
    types.Register("LevelEvent", [&table](Engine::JsonReader& reader) -> std::unique_ptr<AnalyticsEvent> {
        auto event = std::make_unique<LevelEvent>();
        event->Read(reader, table);
        return event;
    });
    return types;
}

}  // namespace

std::vector<const AnalyticsEvent*> ProductEvents::Events() const {
    std::vector<const AnalyticsEvent*> present;
    for (const auto& event : _events) {
        if (event != nullptr) {
            // The pointer does not own the event and is valid only while _events holds it.
            present.push_back(event.get());
        }
    }
    return present;
}

const AnalyticsEvent* ProductEvents::FindEvent(std::string_view name) const {
    for (const auto& event : _events) {
        if (event != nullptr && event->Name() == name) {
            return event.get();
        }
    }
    return nullptr;
}

std::shared_ptr<Parameter> ProductEvents::FindParameter(std::string_view id) const {
    auto found = _parameters.find(id);
    // Null comes back both for an unknown id and for one whose asset failed to load; otherwise the
    // caller shares ownership.
    return found != _parameters.end() ? found->second : nullptr;
}

bool ProductEvents::TrySendEvent(std::string_view name, const ParameterPairs& parameters) const {
    const AnalyticsEvent* event = FindEvent(name);
    if (event == nullptr) {
        Engine::Log::Warning("<b>[ProductEventSystem]:</b> Event '" + std::string(name) + "' not found");
        return false;
    }
    // Only LevelEvent's own Send fills in a number, so a level event sent here keeps "{0}" in its
    // name.
    event->Send(event->Name(), parameters);
    return true;
}

void ProductEvents::SendEvent(std::string_view name, const ParameterPairs& parameters) const {
    TrySendEvent(name, parameters);
}

void ProductEvents::SendDefaultEvent(std::string_view name, const ParameterPairs& parameters) const {
    if (_defaultAnalyticsEvent == nullptr) {
        Engine::Log::Error("<b>[ProductEvents]:</b> Default envent not found!");
        return;
    }
    // Renaming a copy leaves the template unchanged for the next send. The copy is a plain
    // AnalyticsEvent even if the default is a LevelEvent, so the given name goes out as it stands.
    AnalyticsEvent copy(*_defaultAnalyticsEvent);
    copy.SetName(std::string(name));
    copy.Send(copy.Name(), parameters);
}

ProductEvents ProductEvents::FromJson(Engine::JsonReader& reader) {
    ProductEvents settings;
    const Engine::TypeRegistry<Parameter>& parameterTypes = ParameterTypes::Registry();
    reader.Array("parameters", Engine::Presence::Optional, [&](Engine::JsonReader& element, std::size_t) {
        std::string id;
        if (!element.Required("id", id)) {
            element.SkipRemainingMembers();
            return;
        }
        // The first asset under an id stays and the second is not created, so all events listing
        // that id share one object.
        if (settings._parameters.contains(id)) {
            element.Error("id", "a parameter with id \"" + id + "\" is listed already");
            element.SkipRemainingMembers();
            return;
        }
        // A null result is stored as well, so an event listing this id gets an empty slot instead
        // of an unknown-id error.
        settings._parameters.emplace(id, std::shared_ptr<Parameter>(parameterTypes.Create(element)));
    });

    // Events have to be read after the parameters array: ids are resolved during Read, and against
    // an empty table each would be reported as unknown.
    Engine::TypeRegistry<AnalyticsEvent> eventTypes = EventTypes(settings._parameters);
    reader.Object("defaultEvent", Engine::Presence::Optional, [&](Engine::JsonReader& node) {
        settings._defaultAnalyticsEvent = eventTypes.Create(node);
    });
    reader.Array("events", Engine::Presence::Optional, [&](Engine::JsonReader& element, std::size_t) {
        settings._events.push_back(eventTypes.Create(element));
    });
    return settings;
}

}  // namespace Korvel::Analytics
