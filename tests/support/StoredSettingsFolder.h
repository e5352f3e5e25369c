#pragma once

#include "engine/platform/TemporaryFolder.h"

#include <filesystem>
#include <string_view>

namespace Korvel::Engine {

// A test's stored settings in a real SQLite file of a fresh folder. The store is the test's world's; it
// is closed here only because its folder goes with this object. Restart() closes the file and opens it
// again, as a new run of the game does.
class StoredSettingsFolder {
public:
    explicit StoredSettingsFolder(std::string_view prefix = "korvel-settings");
    ~StoredSettingsFolder();
    StoredSettingsFolder(const StoredSettingsFolder&) = delete;
    StoredSettingsFolder& operator=(const StoredSettingsFolder&) = delete;

    void Restart();
    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
};

}  // namespace Korvel::Engine
