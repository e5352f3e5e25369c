/*
 * Ties the open settings store to a folder of its own. The destructor's body closes the store
 * before the folder, a member, is destroyed.
 */
#include "support/StoredSettingsFolder.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::Engine {

StoredSettingsFolder::StoredSettingsFolder(std::string_view prefix) : _folder(prefix) {
    StoredSettings::Open(_folder.Path());
}

StoredSettingsFolder::~StoredSettingsFolder() {
    StoredSettings::Close();
}

void StoredSettingsFolder::Restart() {
    StoredSettings::Close();
    StoredSettings::Open(_folder.Path());
}

}  // namespace Korvel::Engine
