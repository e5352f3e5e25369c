#pragma once

#include "analytics/parameters/Parameter.h"

#include <cstdint>

namespace Korvel::Analytics {

// Whole seconds of the current session, as the engine's analytics service counts it.
class DurationParameter : public Parameter {
public:
    std::optional<std::string> Value() const override;

    // The text of a session length: milliseconds / 1000, truncated.
    static std::string FromMilliseconds(std::int64_t milliseconds);
};

}  // namespace Korvel::Analytics
