/*
 * Asks the device facts installed in the current world for the id at each read; only the pointer
 * to them is kept here.
 */
#include "analytics/parameters/UniqueDeviceIdParameter.h"

#include "engine/device/DeviceFacts.h"
#include "engine/world/World.h"

namespace Korvel::Analytics {
namespace {

const Engine::DeviceFacts*& Facts() {
    struct Slot {
        const Engine::DeviceFacts* facts = nullptr;
    };
    return Engine::World::Current().Get<Slot>().facts;
}

}  // namespace

void UniqueDeviceIdParameter::SetDeviceFacts(const Engine::DeviceFacts* facts) {
    Facts() = facts;
}

std::optional<std::string> UniqueDeviceIdParameter::Value() const {
    // Without facts the result is an empty string, which is a present value and not nullopt.
    return Facts() != nullptr ? Facts()->UniqueDeviceId() : std::string();
}

}  // namespace Korvel::Analytics
