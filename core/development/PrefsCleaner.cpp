/*
 * Deletes every stored setting, then saves the now empty store.
 */
#include "core/development/PrefsCleaner.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::Core {

void PrefsCleaner::Clear() {
    Engine::StoredSettings::DeleteAll();
    Engine::StoredSettings::Save();
}

}  // namespace Korvel::Core
