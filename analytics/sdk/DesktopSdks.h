#pragma once

#include <filesystem>

namespace Korvel::Analytics::Sdk {

// Opens and closes the files of all four desktop SDK layers at once, so the app starts them with one
// call in its earliest start-up phase (before the services set user properties).
class DesktopSdks {
public:
    static void Open(const std::filesystem::path& dataFolder);
    static void Close();
};

}  // namespace Korvel::Analytics::Sdk
