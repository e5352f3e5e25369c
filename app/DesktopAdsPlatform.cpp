/*
 * Chooses where device data comes from by the kind given at construction: the editor's source for
 * Editor, the desktop's for any other kind.
 */
#include "app/DesktopAdsPlatform.h"

#include "ads/device/DeviceDataDesktop.h"
#include "ads/device/DeviceDataEditor.h"

namespace Korvel::App {

std::unique_ptr<Ads::DeviceDataBase> DesktopAdsPlatform::MakeDeviceSource(const Engine::DeviceFacts& facts) {
    if (_kind == Ads::DesktopAdsSdk::Kind::Editor)
        return std::make_unique<Ads::DeviceDataEditor>(facts);
    return std::make_unique<Ads::DeviceDataDesktop>(facts);
}

}  // namespace Korvel::App
