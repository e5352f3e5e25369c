#pragma once

#include "analytics/parameters/Parameter.h"
#include "engine/resources/TypeRegistry.h"

namespace Korvel::Analytics {

// Every parameter kind under its asset "type" name (the class name, "PrefsParameter").
class ParameterTypes {
public:
    static const Engine::TypeRegistry<Parameter>& Registry();
};

}  // namespace Korvel::Analytics
