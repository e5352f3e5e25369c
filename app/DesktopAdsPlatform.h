#pragma once

#include "ads/simulator/DesktopAdsSdk.h"
#include "app/AdsPlatform.h"

namespace Korvel::Engine {
class MainThreadQueue;
}

namespace Korvel::App {

// The desktop game's ads: the simulator with the machine's own device data, or (--ads=editor) the
// editor's no-op bridge with the editor's placeholder test-phone identity.
class DesktopAdsPlatform final : public AdsPlatform {
public:
    DesktopAdsPlatform(Ads::DesktopAdsSdk::Kind kind, Engine::MainThreadQueue& queue)
        : _kind(kind), _sdk(kind, queue) {}

    std::unique_ptr<Ads::DeviceDataBase> MakeDeviceSource(const Engine::DeviceFacts& facts) override;
    Ads::VexaSimulator* Simulator() override { return _sdk.Simulator(); }

private:
    Ads::DesktopAdsSdk::Kind _kind;
    Ads::DesktopAdsSdk _sdk;
};

}  // namespace Korvel::App
