#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Korvel::Engine {

struct ScreenFacts {
    int width = 1920;
    int height = 1080;
    float dpi = 96;
    bool fromDisplay = false;  // false: no display could be asked, these are the defaults
};

// The platform facts of this machine, read once when made: model, operating system, language, a unique
// id of this installation, the screen, and the application's identifier and version.
class DeviceFacts {
public:
    static constexpr std::string_view APPLICATION_IDENTIFIER = "com.korvel.pairs";
    static constexpr std::string_view DEVICE_ID_FILE = "device_id";

    // The unique id is kept in <dataFolder>/device_id (made on the first run). The screen comes from
    // the platform backend (SdlDisplay); the defaults stand for a machine without a display.
    explicit DeviceFacts(const std::filesystem::path& dataFolder, ScreenFacts screen = {});

    const std::string& DeviceModel() const { return _model; }
    const std::string& OperatingSystem() const { return _operatingSystem; }
    const std::string& SystemLanguage() const { return _language; }  // "ru"
    std::string_view SystemLanguageName() const;                     // "Russian"
    const std::string& UniqueDeviceId() const { return _deviceId; }
    const ScreenFacts& Screen() const { return _screen; }
    std::string_view ApplicationIdentifier() const { return APPLICATION_IDENTIFIER; }
    std::string_view ApplicationVersion() const;

    // The DMI product name unless it is empty or a vendor's placeholder, else the CPU model from
    // /proc/cpuinfo text, else "Linux PC".
    static std::string ModelFrom(std::string_view dmiProductName, std::string_view cpuInfo);
    // "Linux 6.1 / Debian GNU/Linux 12 (bookworm)" from /etc/os-release text and the kernel release.
    static std::string OperatingSystemFrom(std::string_view osRelease, std::string_view kernelRelease);
    // A random UUID made once and kept in the folder; read back on later runs. A damaged file is kept
    // aside as device_id.corrupt and replaced; when the folder cannot be written the id lasts one run.
    static std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);

private:
    std::string _model;
    std::string _operatingSystem;
    std::string _language;
    std::string _deviceId;
    ScreenFacts _screen;
};

}  // namespace Korvel::Engine
