/*
 * Reads and writes one stored-settings key, with no copy held here, so a read after SetName goes
 * back to the settings.
 */
#include "analytics/parameters/TileSetParameter.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::Analytics {

std::string TileSetParameter::Name() {
    return Engine::StoredSettings::GetString(CURRENT_TILE_SET_KEY, NO_TILE_SET);
}

void TileSetParameter::SetName(std::string_view name) {
    Engine::StoredSettings::SetString(CURRENT_TILE_SET_KEY, name);
    // Saves at once, without waiting for a later save of the settings.
    Engine::StoredSettings::Save();
}

}  // namespace Korvel::Analytics
