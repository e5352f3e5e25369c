/*
 * Creates the platform source on demand, waits for it and keeps a copy of its record. The factory
 * is shared by the whole process and has to be installed before the first GetDeviceInfo(), which
 * otherwise logs an error and ends without a record.
 */
#include "ads/device/DeviceDataManager.h"

#include "engine/log/Log.h"

namespace Korvel::Ads {
namespace {

DeviceDataManager::SourceFactory _sourceFactory;

}  // namespace

void DeviceDataManager::SetSourceFactory(SourceFactory factory) {
    _sourceFactory = std::move(factory);
}

Engine::Routine DeviceDataManager::GetDeviceInfo() {
    if (_deviceData == nullptr) {
        InitDeviceData();
    }
    if (_deviceInfo || _deviceData == nullptr) {
        co_return;
    }
    // The local copy keeps the source alive across the wait, even if OnDisable() drops the member
    // meanwhile.
    const std::shared_ptr<DeviceDataBase> source = _deviceData;
    co_await source->GetDeviceInfo();
    // A source that was dropped or replaced during the wait must not overwrite the current state
    // with its record.
    if (source == _deviceData) {
        _deviceInfo = source->DeviceInfo();
    }
}

void DeviceDataManager::InitDeviceData() {
    _deviceInfo.reset();
    _deviceData = _sourceFactory ? std::shared_ptr<DeviceDataBase>(_sourceFactory()) : nullptr;
    if (_deviceData == nullptr) {
        Engine::Log::Error(
            "<b>[DeviceDataManager]</b> No device data source is installed; the run has no device record");
    }
}

void DeviceDataManager::OnDisable() {
    _deviceData.reset();
}

}  // namespace Korvel::Ads
