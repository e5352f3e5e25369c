/*
 * Keeps the settings store in a slot of the current World: Open and Close replace or empty that
 * slot, and Store fills it with an in-memory store when it finds it empty.
 */
#include "engine/settings/StoredSettings.h"

#include "engine/log/Log.h"
#include "engine/world/World.h"

#include <memory>

namespace Korvel::Engine {
namespace {

struct OpenStore {
    std::unique_ptr<SettingsStore> store;
};

std::unique_ptr<SettingsStore>& Current() {
    return World::Current().Get<OpenStore>().store;
}

}  // namespace

void StoredSettings::Open(const std::filesystem::path& dataFolder) {
    Current().reset();  // one connection to the file at a time
    // An empty folder stays an empty path; joined with FILE_NAME it would name a file in the
    // working directory.
    Current() = std::make_unique<SettingsStore>(dataFolder.empty() ? dataFolder : dataFolder / FILE_NAME);
}

void StoredSettings::Close() {
    Current().reset();
}

SettingsStore& StoredSettings::Store() {
    auto& store = Current();
    if (store == nullptr) {
        Log::Warning(
            "<b>[StoredSettings]</b> Used before it was opened; settings of this run stay in memory only");
        store = std::make_unique<SettingsStore>(std::filesystem::path());
    }
    return *store;
}

}  // namespace Korvel::Engine
