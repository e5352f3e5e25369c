#pragma once

#include "analytics/parameters/Parameter.h"

namespace Korvel::Analytics {

// The current UTC time as whole microseconds since 1970-01-01T00:00:00Z, from the engine's clock.
class TimestampParameter : public Parameter {
public:
    std::optional<std::string> Value() const override;
};

}  // namespace Korvel::Analytics
