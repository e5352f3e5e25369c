/*
 * Opens the tutorial popup unless a stored flag says it was shown, and reads the key of that flag.
 */
#include "game/features/BombTutorialFeature.h"

#include "engine/settings/StoredSettings.h"

#include <utility>

namespace Korvel::Game::Features {

Engine::Routine BombTutorialFeature::Append() {
    // A key that was never stored reads as 0. Features configured with the same key share one
    // flag.
    if (Engine::StoredSettings::GetInt(_prefsProperty, 0) != 0)
        co_return;
    Engine::StoredSettings::SetInt(_prefsProperty, 1);
    Engine::StoredSettings::Save();
    if (_tutorial)
        _tutorial->ShowPopup();
}

void BombTutorialFeature::Read(Engine::JsonReader& reader) {
    BaseFeature::Read(reader);
    std::string key;
    if (!reader.Optional(PREFS_PROPERTY_MEMBER, key))
        return;
    // An empty key is reported and the current one kept.
    if (key.empty())
        reader.Error(PREFS_PROPERTY_MEMBER, "the stored-settings key must not be empty");
    else
        _prefsProperty = std::move(key);
}

}  // namespace Korvel::Game::Features
