/*
 * Gives the run one device record, taken from a source that the installed factory makes on first
 * use. GetDeviceInfo() waits for that source and copies its record; later calls end at once while
 * source and record are both present.
 */
#include "ads/device/DeviceDataManager.h"

#include "engine/log/Log.h"
#include "engine/world/World.h"

namespace Korvel::Ads {
namespace {

// Installed by the platform's start-up; kept by the current world.
DeviceDataManager::SourceFactory& Factory() {
    struct Slot {
        DeviceDataManager::SourceFactory factory;
    };
    return Engine::World::Current().Get<Slot>().factory;
}

}  // namespace

void DeviceDataManager::SetSourceFactory(SourceFactory factory) {
    Factory() = std::move(factory);
}

Engine::Routine DeviceDataManager::GetDeviceInfo() {
    if (_deviceData == nullptr) {
        InitDeviceData();
    }
    if (_deviceInfo || _deviceData == nullptr) {
        co_return;
    }
    // This local share keeps the source alive through the wait, even if OnDisable() drops the
    // member meanwhile.
    const std::shared_ptr<DeviceDataBase> source = _deviceData;
    co_await source->GetDeviceInfo();
    // A source dropped or replaced during the wait no longer matches, and its record is ignored.
    if (source == _deviceData) {
        _deviceInfo = source->DeviceInfo();
    }
}

void DeviceDataManager::InitDeviceData() {
    _deviceInfo.reset();
    const SourceFactory& factory = Factory();
    _deviceData = factory ? std::shared_ptr<DeviceDataBase>(factory()) : nullptr;
    if (_deviceData == nullptr) {
        Engine::Log::Error(
            "<b>[DeviceDataManager]</b> No device data source is installed; the run has no device record");
    }
}

void DeviceDataManager::OnDisable() {
    _deviceData.reset();
}

}  // namespace Korvel::Ads
