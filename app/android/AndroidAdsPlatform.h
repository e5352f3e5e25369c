#pragma once

#include "ads/sdk/VexaAndroid.h"
#include "ads/sdk/VexaManager.h"
#include "app/AdsPlatform.h"

namespace Korvel::Engine {
class MainThreadQueue;
}

namespace Korvel::App {

// The ads of the Android game: the bridge to the SDK's Java plugin, whose answers come back through the
// Java message bridge and the main-thread queue, and the Android device source (Android ID, Play
// services' advertising identifier). The queue must outlive it.
class AndroidAdsPlatform final : public AdsPlatform {
public:
    explicit AndroidAdsPlatform(Engine::MainThreadQueue& queue);
    ~AndroidAdsPlatform() override;
    AndroidAdsPlatform(const AndroidAdsPlatform&) = delete;
    AndroidAdsPlatform& operator=(const AndroidAdsPlatform&) = delete;

    std::unique_ptr<Ads::DeviceDataBase> MakeDeviceSource(const Engine::DeviceFacts& facts) override;

private:
    Engine::MainThreadQueue& _queue;
    VexaSdk::VexaManager _manager;
    VexaSdk::VexaAndroid _bridge;
};

}  // namespace Korvel::App
