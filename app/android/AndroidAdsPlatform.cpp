/*
 * Wakes the manager on the queue before installing it with the bridge for the rest of the ads
 * code.
 */
#include "app/android/AndroidAdsPlatform.h"

#include "ads/device/DeviceDataAndroid.h"
#include "ads/manager/AdsSdk.h"

namespace Korvel::App {

AndroidAdsPlatform::AndroidAdsPlatform(Engine::MainThreadQueue& queue) : _queue(queue) {
    (void)_manager.Awake(queue);
    Ads::AdsSdk::Install(_bridge, _manager);
}

AndroidAdsPlatform::~AndroidAdsPlatform() {
    // Runs before the members are destroyed, while both still exist.
    Ads::AdsSdk::Uninstall();
}

std::unique_ptr<Ads::DeviceDataBase> AndroidAdsPlatform::MakeDeviceSource(const Engine::DeviceFacts& facts) {
    return std::make_unique<Ads::DeviceDataAndroid>(facts, _queue);
}

}  // namespace Korvel::App
