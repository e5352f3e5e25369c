/*
 * Gathers a component's configured parameters into key and value pairs and sends them as one event
 * through ProductEventSystem. The overload without arguments picks the source of the parameters;
 * the other picks the sending route.
 */
#include "analytics/senders/AnalyticsEventSender.h"

#include "analytics/events/ProductEventSystem.h"

namespace Korvel::Analytics {

AnalyticsEventSender::AnalyticsEventSender(Settings settings)
    : _eventName(std::move(settings.eventName)),
      _isSendDefaultEvent(settings.isSendDefaultEvent),
      _newEventName(std::move(settings.newEventName)),
      _isSendSOParameters(settings.isSendSOParameters),
      _additionalParameters(std::move(settings.additionalParameters)),
      _additionalSOParameters(std::move(settings.additionalSOParameters)) {}

bool AnalyticsEventSender::TrySendEvent() {
    // The two sources are alternatives: with the flag set, the fixed parameters are not sent.
    if (!_isSendSOParameters) {
        return TrySendEvent(_additionalParameters);
    }
    std::vector<AdditionalParameter> parameters;
    for (const std::shared_ptr<Parameter>& parameter : _additionalSOParameters) {
        // Empty slots are skipped, but a parameter without a value still sends its key with empty
        // text.
        if (parameter != nullptr) {
            parameters.emplace_back(parameter->Key(), parameter->Value().value_or(""));
        }
    }
    return TrySendEvent(parameters);
}

bool AnalyticsEventSender::TrySendEvent(const std::vector<AdditionalParameter>& parameters) {
    ParameterPairs pairs;
    pairs.reserve(parameters.size());
    for (const AdditionalParameter& parameter : parameters) {
        pairs.emplace_back(parameter.Key(), parameter.Value());
    }
    // This route uses _newEventName and reports true whatever happens to the event; the other uses
    // _eventName and passes on the system's own result.
    if (_isSendDefaultEvent) {
        ProductEventSystem::Settings().SendDefaultEvent(_newEventName, pairs);
        return true;
    }
    return ProductEventSystem::TrySendEvent(_eventName, pairs);
}

}  // namespace Korvel::Analytics
