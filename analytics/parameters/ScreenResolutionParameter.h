#pragma once

#include "analytics/parameters/Parameter.h"

namespace Korvel::Analytics {

// The display's current resolution in pixels, "widthxheight".
class ScreenResolutionParameter : public Parameter {
public:
    std::optional<std::string> Value() const override;
};

}  // namespace Korvel::Analytics
