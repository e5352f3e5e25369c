/*
 * Reads the base members through Parameter, then the fixed text that Value returns.
 */
#include "analytics/parameters/ManualParameter.h"

#include "engine/resources/JsonReader.h"

namespace Korvel::Analytics {

void ManualParameter::Read(Engine::JsonReader& reader) {
    Parameter::Read(reader);
    reader.Optional("value", _value);
}

}  // namespace Korvel::Analytics
