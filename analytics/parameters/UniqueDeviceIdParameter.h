#pragma once

#include "analytics/parameters/Parameter.h"

namespace Korvel::Engine {
class DeviceFacts;
}

namespace Korvel::Analytics {

// The platform's unique id of this device (installation).
class UniqueDeviceIdParameter : public Parameter {
public:
    // The facts the id comes from; the app installs them at start-up and keeps them alive. Until then
    // (or with nullptr) the value is empty.
    static void SetDeviceFacts(const Engine::DeviceFacts* facts);

    std::optional<std::string> Value() const override;
};

}  // namespace Korvel::Analytics
