#pragma once

#include "ads/device/DeviceDataBase.h"
#include "ads/device/IDeviceData.h"
#include "core/lifetime/SingletonBehaviour.h"

#include <functional>
#include <memory>
#include <optional>

namespace Korvel::Ads {

// Keeps the device record of this run, built once from the platform's source, for the configuration
// fetch and the consent exchanges. The platform's source comes from a factory the app installs (the
// desktop source on desktop builds, the Android one on Android); without one the run has no record.
class DeviceDataManager final : public Core::SingletonBehaviour<DeviceDataManager>, public IDeviceData {
public:
    static constexpr const char* FULL_NAME = "Korvel.Ads.DeviceDataManager";
    static constexpr const char* SHORT_NAME = "DeviceDataManager";

    using SourceFactory = std::function<std::unique_ptr<DeviceDataBase>()>;
    static void SetSourceFactory(SourceFactory factory);

    // Nothing until GetDeviceInfo() has ended, and nothing after it when the platform gave no record.
    const std::optional<Ads::DeviceInfo>& DeviceInfo() const override { return _deviceInfo; }
    Engine::Routine GetDeviceInfo() override;
    // A new platform source and no record.
    void InitDeviceData();

protected:
    // Drops the source: the next GetDeviceInfo() builds the record again.
    void OnDisable() override;

private:
    // Shared with the routines that wait on it, so that dropping it never pulls it from under them.
    std::shared_ptr<DeviceDataBase> _deviceData;
    std::optional<Ads::DeviceInfo> _deviceInfo;
};

}  // namespace Korvel::Ads
