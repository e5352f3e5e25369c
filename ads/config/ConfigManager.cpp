/*
 * Settles the configuration text for a run. LoadConfig() waits for the device record, posts the
 * request and stores the accepted body; offline, without a record or after a failed request it
 * takes the stored copy instead. Both paths fill _config.
 */
#include "ads/config/ConfigManager.h"

#include "ads/config/ConfigNewRequest.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/network/NetworkServices.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Ads {

std::string ConfigManager::PreviousConfig() const {
    return Engine::StoredSettings::GetString(PREVIOUS_CONFIG_KEY);
}

void ConfigManager::SetPreviousConfig(const std::string& config) {
    Engine::StoredSettings::SetString(PREVIOUS_CONFIG_KEY, config);
    Engine::StoredSettings::Save();
}

Engine::Routine ConfigManager::LoadConfig() {
    if (!NetworkServices::IsNetworkReachable()) {
        co_await LoadPreviousConfig();
        co_return;
    }
    DeviceDataManager* devices = DeviceDataManager::Instance();
    if (devices != nullptr) {
        co_await devices->GetDeviceInfo();
    }
    if (devices == nullptr || !devices->DeviceInfo()) {
        // Without a device record there is nothing to ask the server for.
        co_await LoadPreviousConfig();
        co_return;
    }
    ConfigNewRequest request(*devices->DeviceInfo());
    co_await request.Send();
    if (!request.Response() || request.IsError()) {
        co_await LoadPreviousConfig();
        co_return;
    }
    // Reached only with a response and no error, so a failed fetch leaves the stored copy as it
    // was.
    _config = request.Response()->JSON();
    SetPreviousConfig(*_config);
}

Engine::Routine ConfigManager::LoadPreviousConfig() {
    Engine::Log::Info("Load previous config");
    // _config holds a value from here on even if nothing was ever stored, so a filled Config()
    // does not prove that a fetch succeeded.
    _config = PreviousConfig();
    co_return;
}

}  // namespace Korvel::Ads
