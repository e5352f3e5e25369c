#pragma once

#include "analytics/parameters/Parameter.h"
#include "analytics/senders/AdditionalParameter.h"
#include "engine/objects/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Analytics {

// Sends one configured product event with configured parameters; scenes bind SendEvent to a control or
// to another component's event, so they report events without code of their own.
class AnalyticsEventSender : public Engine::Component {
public:
    struct Settings {
        std::string eventName = "Event";
        // Send through the default event, under newEventName, instead of a known event.
        bool isSendDefaultEvent = false;
        std::string newEventName = "New event name";
        // Send the current values of additionalSOParameters instead of additionalParameters.
        bool isSendSOParameters = false;
        std::vector<AdditionalParameter> additionalParameters{};
        std::vector<std::shared_ptr<Parameter>> additionalSOParameters{};  // entries may be empty
    };

    AnalyticsEventSender() = default;
    explicit AnalyticsEventSender(Settings settings);

    void SendEvent() { TrySendEvent(); }
    // With the configured parameters. Parameter objects are sent whatever their ShouldSend says, with
    // their values of this moment.
    bool TrySendEvent();
    // With the given parameters: true for a send through the default event (even without one), else
    // whether the known event exists.
    bool TrySendEvent(const std::vector<AdditionalParameter>& parameters);

private:
    std::string _eventName = "Event";
    bool _isSendDefaultEvent = false;
    std::string _newEventName = "New event name";
    bool _isSendSOParameters = false;
    std::vector<AdditionalParameter> _additionalParameters;
    std::vector<std::shared_ptr<Parameter>> _additionalSOParameters;
};

}  // namespace Korvel::Analytics
