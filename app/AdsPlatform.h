#pragma once

#include <memory>

namespace Korvel::Engine {
class DeviceFacts;
}
namespace Korvel::Ads {
class DeviceDataBase;
class VexaSimulator;
}  // namespace Korvel::Ads

namespace Korvel::App {

// What a platform gives the ad manager: its ads SDK, installed for the ad manager while this object
// lives, and the source of the device's data. The desktop game has the simulator (or the editor bridge)
// and the desktop sources; the Android entry point the bridge to the SDK's Java plugin and the Android
// source.
class AdsPlatform {
public:
    virtual ~AdsPlatform() = default;

    // A fresh source each time the device data manager asks; the facts outlive it.
    virtual std::unique_ptr<Ads::DeviceDataBase> MakeDeviceSource(const Engine::DeviceFacts& facts) = 0;
    // The desktop simulator, whose screen goes over every scene; null on other platforms.
    virtual Ads::VexaSimulator* Simulator() { return nullptr; }
};

}  // namespace Korvel::App
