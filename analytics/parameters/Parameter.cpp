/*
 * Logs a parameter and reads the asset members common to all kinds.
 */
#include "analytics/parameters/Parameter.h"

#include "engine/log/Log.h"
#include "engine/resources/JsonReader.h"

namespace Korvel::Analytics {

void Parameter::Log() const {
    // Value is virtual and computed on reading, so logging can start the same work as a send.
    Engine::Log::Info("<b>[Parameter]:</b> Key: " + _key + "; Value: " + Value().value_or(""));
}

void Parameter::Read(Engine::JsonReader& reader) {
    reader.Optional("key", _key);
    reader.Optional("shouldSend", _shouldSend);
}

}  // namespace Korvel::Analytics
