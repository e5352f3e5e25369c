#pragma once

#include "analytics/parameters/Parameter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Korvel::Analytics {

// The parameter assets of the product events file by id; events list ids, so that events share one
// parameter object (one session id for the whole run). An id whose asset failed to load maps to null.
using ParameterTable = std::map<std::string, std::shared_ptr<Parameter>, std::less<>>;

}  // namespace Korvel::Analytics
